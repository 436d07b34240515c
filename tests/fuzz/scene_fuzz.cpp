// The scene loader on any bytes: a scene it accepts, or one clear error, never a crash.
#include <cstddef>
#include <cstdint>
#include <stdexcept>

#include "engine/scene.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::scratch().write("scene.json", data, size);
  try {
    const eng::SceneDef scene = eng::load_scene(file);
    (void)scene;
  } catch (const std::runtime_error&) {
    // A rejected scene: what the game reports at start-up.
  }
  return 0;
}
