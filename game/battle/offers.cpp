#include "game/battle/offers.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "engine/keys.hpp"
#include "game/battle/level_banners.hpp"
#include "game/battle/pause.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/services/score_submission.hpp"
#include "game/services/services_entity.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"
#include "game/ui/text_wrap.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::World;
using namespace eng::literals;
namespace key = eng::key;

// The twins differ only in what they offer.
struct Offer {
  GameKind kind;
  VideoReward reward;
  int icon_frame;  // of sGui_Icons
  const char* reward_label;
  const char* message;
};

constexpr std::array<Offer, 2> kOffers{{
    {oOutOfFuel, VideoReward::Fuel, 0, "+15",
     "Your tank has ran out of FUEL! Do you wish\nto watch a short video to get more FUEL now\n"
     "and continue? Pressing NO will restart the\ngame."},
    {oOutOfAmmo, VideoReward::Shells, 3, "+10",
     "Your tank has ran out of AMMO! Do you wish\nto watch a short video to get more AMMO now\n"
     "and continue? Pressing NO will restart the\ngame."},
}};

// The on-screen Y and N keys lie over the drawn buttons, 64 units square.
eng::Rect key_rect(const Entity& e, double left) {
  return {e.x() + left, e.y() + 32, e.x() + left + 64, e.y() + 96};
}

void offer_create(World& w, Entity& self, const Offer& offer) {
  // The offer is read alone: the briefing goes.
  close_briefing(w);
  w.audio().stop_all();
  w.deactivate_all_except(&self);
  keep_services_running(w);
  self.set_pos(eng::kGuiWidth / 2, eng::kGuiHeight / 2);
  self.depth = -9;
  self.num("opened"_f) = static_cast<double>(w.frame());
  set_video_reward(w, offer.reward);
  self.num("yes_key"_f) = w.input().add_touch_key(key_rect(self, -224), key::Y);
  self.num("no_key"_f) = w.input().add_touch_key(key_rect(self, 160), key::N);
}

// YES: the video if one is loaded (its reward comes later, while the battle runs), and the
// battle resumes at once. The controller culls the scenery again on its next frame.
void offer_yes(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  show_rewarded_video(w);
  w.activate_all();
  w.input().remove_touch_key(static_cast<int>(self.num("yes_key"_f)));
  w.input().remove_touch_key(static_cast<int>(self.num("no_key"_f)));
  w.remove(self);
}

void offer_no(World& w, Entity&) {
  w.audio().play(sndButtonPress, false);
  save_campaign(w);
  submit_score(w);
  w.restart_game();
}

// The keys and buttons that answer take no press in the offer's first half second: the cannon
// and the machine gun share buttons with YES and NO, and a shot meant for the battle must not
// answer a question the player has not read (NO restarts the game).
constexpr double kDeafFrames = 15;

eng::Handler answer(void (*act_on)(World&, Entity&)) {
  return [act_on](World& w, Entity& self) {
    if (static_cast<double>(w.frame()) - self.num("opened"_f) >= kDeafFrames) act_on(w, self);
  };
}

// YES first, then NO, as the buttons are drawn.
void offer_buttons(World&, Entity& self, std::vector<eng::FocusButton>& out) {
  out.push_back({key_rect(self, -224), 0, true, answer(offer_yes)});
  out.push_back({key_rect(self, 160), 1, false, answer(offer_no)});
}

// Which key answers, beside each button, once the keyboard or a controller is in use.
void answer_keys_draw(World& w, double x, double y) {
  if (!w.input().keyboard_in_use()) return;
  const bool pad = w.input().controller_in_use();
  const auto style = eng::centred(eng::Font::F2, eng::kYellow);
  w.canvas().text({x - 258, y + 64}, pad ? "A" : "Y", style);
  w.canvas().text({x + 258, y + 64}, pad ? "B" : "N", style);
}

constexpr double kHalfWidth = 300, kFade = 0.6;

// The message in lines that fill the panel, its words kept.
std::string offer_text(const Offer& offer, double text_scale) {
  std::string flowing = offer.message;
  std::replace(flowing.begin(), flowing.end(), '\n', ' ');
  return wrap_words(flowing, static_cast<std::size_t>(44 / text_scale));
}

void offer_draw(World& w, Entity& e, const Offer& offer) {
  eng::Canvas& g = w.canvas();
  const double x = e.x(), y = e.y();
  // The panel reaches past the YES and NO buttons on every side, so that they sit inside it,
  // and is wide enough for the message in four lines at a size a phone can read.
  // The frozen battle fades behind it, with whatever was shown over it (the briefing).
  dim_screen(g, kFade);
  // Large text takes a line more, above.
  const double k = text_scale(state(w).options), taller = (k - 1) * 200;
  g.round_rect({x - kHalfWidth, y - 96 - taller, x + kHalfWidth, y + 112}, 16, eng::kBlack,
               kPanelAlpha, false);
  g.text({x - kHalfWidth + 28, y - 84 - taller}, offer_text(offer, k),
         {eng::Font::F2, eng::kWhite});
  g.sprite({w.sprite(sGui_Icons), static_cast<double>(offer.icon_frame), {x - 16, y + 64}});
  g.text({x + 16, y + 64}, offer.reward_label, eng::centred(eng::Font::F2, eng::kYellow));
  const eng::SpriteId button = w.sprite("s64x64_2");
  g.sprite({button, 0, {x - 192, y + 64}});
  g.text({x - 192, y + 64}, "YES", eng::centred(eng::Font::F0, eng::kBlack));
  g.sprite({button, 1, {x + 192, y + 64}});
  g.text({x + 192, y + 64}, "NO", eng::centred(eng::Font::F0, eng::kBlack));
  answer_keys_draw(w, x, y);
}

}  // namespace

void register_offers(World& w) {
  for (const Offer& offer : kOffers) {
    w.define(eng::Kind(offer.kind)
                 .field("yes_key", 0.0)
                 .field("no_key", 0.0)
                 .field("opened", 0.0)
                 .on_create([&offer](World& ww, Entity& e) { offer_create(ww, e, offer); })
                 // The battle is frozen already, but its progress is still to be kept.
                 .on_update([](World& ww, Entity&) { keep_battle_on_focus_loss(ww, false); })
                 .on_key_pressed(key::Y, answer(offer_yes))
                 .on_key_pressed(key::N, answer(offer_no))
                 .on_key_pressed(nav::kBack, answer(offer_no))
                 .on_focus(offer_buttons)
                 .on_gui_draw([&offer](World& ww, Entity& e) { offer_draw(ww, e, offer); }));
  }
}

}  // namespace game
