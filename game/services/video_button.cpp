#include "game/services/video_button.hpp"

#include "game/services/services_entity.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/kinds.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;

void video_tap(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  if (!video_loaded(w)) return;
  set_video_reward(w, VideoReward::Funds);
  show_rewarded_video(w);
  // Hidden at once: the video may pause the market before the button's next update.
  self.visible = video_loaded(w);
}

void video_draw(World& w, Entity& e) {
  w.draw_self(e);
  w.canvas().sprite({w.sprite(sWarFunds), 0, {e.x(), e.y() + 64}});
  w.canvas().text({e.x(), e.y() + 80}, "+25",
                  {eng::Font::F2, eng::kGreen, 1, eng::HAlign::Center, eng::VAlign::Top});
}

}  // namespace

void register_video_button(World& w) {
  // Taps reach it while hidden too: with no video loaded they only sound.
  w.define(eng::Kind(oVideo)
               .sprite(sVideo)
               .depth(-1)
               .on_update([](World& ww, Entity& e) { e.visible = video_loaded(ww); })
               .on_tap(video_tap)
               .on_draw(video_draw));
}

}  // namespace game
