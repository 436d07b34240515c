/*
 * Draws the title's small panel buttons and defines the leaderboard one, whose tap goes straight
 * to submit_score.
 */
#include "game/menu/leaderboard_button.hpp"

#include "game/services/score_submission.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

}  // namespace

void draw_panel_button(World& w, const Entity& e, std::string_view label) {
  const double x = e.x(), y = e.y();
  // Drawn first to lie behind the sprite. It reaches 80 units down but 60 up, leaving 32 units for
  // the label, whose top is at y + 48.
  w.canvas().round_rect({x - 80, y - 60, x + 80, y + 80}, 12, eng::kBlack, 0.5, false);
  w.draw_self(e);
  w.canvas().text({x, y + 48}, label,
                  {eng::Font::F2, eng::kWhite, 1, eng::HAlign::Center, eng::VAlign::Top});
}

void register_leaderboard_button(World& w) {
  // Not signed in, a tap does nothing at all: no sound, no message.
  w.define(eng::Kind(obj_leaderboard)
               .sprite(sLeaderboard)
               .depth(-1)
               .on_tap([](World& ww, Entity&) { submit_score(ww); })
               .on_draw([](World& ww, Entity& e) { draw_panel_button(ww, e, "Leaderboard"); }));
}

}  // namespace game
