// The sprite list on any bytes: a catalogue it accepts, or one clear error, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "engine/sprites.hpp"
#include "fuzz_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::scratch().write("sprites.json", data, size);
  try {
    const eng::SpriteCatalog cat = eng::SpriteCatalog::load(file);
    // What the runtime relies on for every sprite it accepts: cells to cut and frames to show.
    for (eng::SpriteId id = 0; id < cat.size(); ++id) {
      const eng::SpriteInfo& s = cat.info(id);
      if (s.cell_w <= 0 || s.cell_h <= 0 || s.frames <= 0) std::abort();
      if (cat.find(s.name) != id) std::abort();
    }
  } catch (const std::runtime_error&) {
    // A rejected list: what the game reports at start-up.
  }
  return 0;
}
