/*
 * Picks the font folder: one file of kFonts missing, or a failed check, rejects the assets' own
 * folder whole.
 */
#include "engine/sdl/font_dir.hpp"

#include <system_error>

#include "engine/sdl/text_cache.hpp"

namespace eng::sdl {

std::filesystem::path font_dir(const std::filesystem::path& assets) {
  const std::filesystem::path own = assets / "fonts";
  std::error_code ec;
  for (const FontSpec& f : kFonts)
    if (!std::filesystem::exists(own / f.file, ec)) return SF_SYSTEM_FONT_DIR;
  return own;
}

}  // namespace eng::sdl
