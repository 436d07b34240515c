#include "game/battle/pause.hpp"

#include <array>

#include "engine/keys.hpp"
#include "game/battle/controller.hpp"
#include "game/options/options_screen.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::World;
namespace key = eng::key;

// GUI units: wide enough for the labels in large text.
constexpr Rect kPanel{360, 150, 920, 570};

void click(World& w) { w.audio().play(sndButtonPress, false); }

void pause_create(World& w, Entity&) {
  w.audio().hold_loops();
  save_campaign(w);
}

void resume(World& w, Entity& self) {
  click(w);
  w.audio().release_loops();
  w.remove(self);
}

void show_options(World& w, Entity&) {
  click(w);
  open_options(w);
}

// As R does in battle; the restart waits for the screen to be gone.
void save_and_quit(World& w, Entity& self) {
  click(w);
  // This way out does not pass through resume, so it has to undo the hold from pause_create
  // itself.
  w.audio().release_loops();
  w.remove(self);
  save_and_restart(w);
}

struct Button {
  const char* label;
  Rect rect;
  void (*act)(World&, Entity&);
};

constexpr std::array<Button, 3> kButtons{{
    {"RESUME", {390, 250, 890, 310}, resume},
    {"OPTIONS", {390, 330, 890, 390}, show_options},
    {"SAVE AND QUIT TO TITLE", {390, 410, 890, 470}, save_and_quit},
}};

void pause_tap(World& w, Entity& self) {
  for (const Button& b : kButtons) {
    // The rects are 20 units apart, so a tap at y 320, between RESUME and OPTIONS, does nothing.
    // Returning at once matters because the handler may have removed self.
    if (b.rect.contains(w.tap_point_gui())) return b.act(w, self);
  }
}

void pause_draw(World& w, Entity&) {
  eng::Canvas& g = w.canvas();
  dim_screen(g, 0.45);
  g.round_rect(kPanel, 24, eng::kBlack, kPanelAlpha, false);
  g.text({640, 200}, "PAUSED", eng::centred(eng::Font::F0, eng::kYellow));
  for (const Button& b : kButtons) draw_text_button(g, b.rect, b.label, eng::kWhite, eng::Font::F0);
  const char* keys =
      w.input().controller_in_use() ? "Start or B resumes" : "P resumes, R saves and quits";
  g.text({640, 522}, keys, eng::centred(eng::Font::F2, eng::kSilver));
}

// RESUME is the first focus; Enter or A presses the focused button.
void pause_buttons(World&, Entity&, std::vector<eng::FocusButton>& out) {
  for (std::size_t i = 0; i < kButtons.size(); ++i)
    out.push_back({kButtons[i].rect, static_cast<int>(i), i == 0});
}

}  // namespace

void register_pause(World& w) {
  eng::Kind k = overlay_kind(oPause, pause_create);
  // The pause key (P, the controller's Start) resumes, and so does B, the controller's way
  // back; R, Esc and Backspace save and quit, as they do in battle.
  k.on_key_pressed(act(Action::Pause), resume)
      .on_key_pressed(eng::key::ButtonB, resume)
      .on_tap_anywhere(pause_tap)
      .on_focus(pause_buttons)
      .on_gui_draw(pause_draw);
  for (int code : {key::R, key::Esc, key::Backspace}) k.on_key_pressed(code, save_and_quit);
  w.define(std::move(k));
}

void pause_battle(World& w) {
  if (!battle_paused(w)) w.create(oPause, eng::kGuiWidth / 2, eng::kGuiHeight / 2);
}

// The options screen over the pause deactivates it: it still counts.
bool battle_paused(World& w) {
  bool found = false;
  w.for_each(oPause, [&](Entity&) { found = true; });
  return found;
}

void keep_battle_on_focus_loss(World& w, bool may_pause) {
  if (!w.input().focus_lost()) return;
  // Pausing saves through pause_create, so only the other branch saves directly. The offers pass
  // false and get the save without a pause screen on top.
  if (may_pause && state(w).options.pause_on_focus_loss) {
    pause_battle(w);
  } else {
    save_campaign(w);
  }
}

}  // namespace game
