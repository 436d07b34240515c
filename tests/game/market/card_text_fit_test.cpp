// Every line a catalogue card prints fits the card, in the font it is drawn with; the card's
// class-letter icons stand above the lines (the market's own test), so a line has the card's
// whole width.
#include <gtest/gtest.h>

#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_session.hpp"
#include "engine/sdl/text_cache.hpp"
#include "game/state/catalogue.hpp"
#include "test_assets.hpp"

namespace {

TEST(CardTexts, EveryLineOfEveryCardFitsTheCard) {
  test::TestAssets assets{"cards"};
  eng::sdl::SdlSession session{test::offscreen_options(assets.dir)};
  eng::sdl::TextCache cache(session.renderer(), assets.dir / "fonts", 1);
  // Lines start 12 in from the card's left edge and keep as much from its right; the card's
  // box reaches 16 to the left of its 256 units and 40 to the right.
  constexpr int kRoom = 16 + 256 + 40 - 2 * 12;
  for (int id = 1; id <= game::kPartCount; ++id) {
    std::vector<std::string> lines;
    for (int page : {1, 2})
      for (const std::string& l : game::hull_card(game::hull_entry(id), page)) lines.push_back(l);
    for (const std::string& l : game::turret_card(game::turret_entry(id))) lines.push_back(l);
    for (const std::string& l : lines)
      EXPECT_LE(cache.line(eng::Font::F1, l).w, kRoom) << "part " << id << ": " << l;
  }
}

}  // namespace
