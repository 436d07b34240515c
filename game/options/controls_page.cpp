#include "game/options/controls_page.hpp"

#include <string>

#include "engine/reals.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/controls.hpp"
#include "game/state/game_state.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::World;

// Two columns of seven actions, each a label, its key and its button, in GUI units.
// Within the narrowest screen's 960 units.
constexpr Rect kPanel{164, 48, 1116, 672};
constexpr int kPerColumn = 7;
constexpr double kFirstRowY = 200, kRowStep = 52;
constexpr double kColumnLeft[] = {180, 648};
constexpr Rect kReset{380, 600, 660, 652};
constexpr Rect kBack{700, 600, 900, 652};
// How long an action waits for its key before it gives up, in frames.
constexpr double kListenFrames = 5 * 30;

double column_left(int action) { return kColumnLeft[action / kPerColumn]; }
double row_y(int action) { return kFirstRowY + kRowStep * (action % kPerColumn); }
Rect key_box(int action) {
  const double x = column_left(action), y = row_y(action);
  return {x + 224, y - 22, x + 332, y + 22};
}
Rect button_box(int action) {
  const double x = column_left(action), y = row_y(action);
  return {x + 340, y - 22, x + 462, y + 22};
}
Rect row_box(int action) { return key_box(action).united(button_box(action)); }

double& listening(Entity& options) { return options.num(eng::field_key(kListeningField)); }
int waiting(Entity& options) { return static_cast<int>(listening(options)); }
// The page's buttons are told apart from the options page's by their ids.
constexpr int kFirstId = 100;

void click(World& w) { w.audio().play(sndButtonPress, false); }

void listen(World& w, Entity& options, int action) {
  click(w);
  listening(options) = action;
  options.num(eng::field_key(kListenLeftField)) = kListenFrames;
}

void stop_listening(Entity& options) { listening(options) = -1; }

void reset(World& w, Entity& options) {
  click(w);
  stop_listening(options);
  change_controls(w, default_controls());
}

// An action waiting for its key takes the way back's keys too (Esc gives up waiting).
void back(World& w, Entity& options) {
  if (waiting(options) >= 0) return;
  click(w);
  show_options_page(options, OptionsPageId::First);
}

// A key or a controller button the player may give an action; Esc stays the way out.
bool bindable(int code) {
  return code != eng::key::Esc && code != eng::key::Shift &&
         (code < eng::key::kFirstButton || eng::is_button(code));
}

void open(World&, Entity& options) { stop_listening(options); }

void update(World& w, Entity& options) {
  const int action = waiting(options);
  if (action < 0) return;
  // Not the key that chose the action, in the frame it chose it.
  double& left = options.num(eng::field_key(kListenLeftField));
  if (eng::real_eq(left--, kListenFrames)) return;
  if (left <= 0) return stop_listening(options);
  for (int code : w.input().pressed_keys()) {
    if (code == eng::key::Esc) {
      click(w);
      return stop_listening(options);
    }
    if (!bindable(code)) continue;
    Controls c = state(w).controls;
    bind_action(c, static_cast<Action>(action), code);
    change_controls(w, c);
    click(w);
    return stop_listening(options);
  }
}

void tap(World& w, Entity& options) {
  const eng::Vec2 at = w.tap_point_gui();
  if (kBack.contains(at)) return back(w, options);
  if (kReset.contains(at)) return reset(w, options);
  for (int a = 0; a < kActionCount; ++a)
    if (row_box(a).contains(at)) return listen(w, options, a);
  // A tap elsewhere gives up waiting.
  if (waiting(options) >= 0) stop_listening(options);
}

void buttons(World&, Entity& options, std::vector<eng::FocusButton>& out) {
  const int action = waiting(options);
  // While an action waits, the arrows and Tab are keys to give it, not steps of the focus.
  if (action >= 0) {
    eng::FocusButton only{row_box(action), kFirstId + action};
    only.press = [](World&, Entity&) {};
    only.adjust = [](World&, Entity&, int) {};
    out.push_back(std::move(only));
    return;
  }
  for (int a = 0; a < kActionCount; ++a) out.push_back({row_box(a), kFirstId + a, a == 0});
  out.push_back({kReset, kFirstId + kActionCount});
  out.push_back({kBack, kFirstId + kActionCount + 1});
}

void draw(World& w, Entity& options) {
  eng::Canvas& g = w.canvas();
  g.round_rect(kPanel, 24, eng::kBlack, kPanelAlpha, false);
  g.text({640, 84}, "CONTROLS", eng::centred(eng::Font::F0, eng::kWhite));
  g.text({640, 124}, "Choose an action, then press its new key or controller button.",
         eng::centred(eng::Font::F2, eng::kSilver));
  const Controls& c = state(w).controls;
  const int action = waiting(options);
  const auto head = eng::centred(eng::Font::F2, eng::kSilver);
  for (double x : kColumnLeft) {
    g.text({x + 278, 156}, "KEY", head);
    g.text({x + 401, 156}, "BUTTON", head);
  }
  for (int a = 0; a < kActionCount; ++a) {
    const auto i = static_cast<std::size_t>(a);
    g.text({column_left(a), row_y(a)}, std::string(kActions[i].label),
           {eng::Font::F2, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
    const bool waits = a == action;
    draw_text_button(g, key_box(a), waits ? "..." : shown_key_name(c.keys[i]),
                     waits ? eng::kYellow : eng::kWhite, eng::Font::F2);
    draw_text_button(g, button_box(a), waits ? "..." : shown_key_name(c.buttons[i]),
                     waits ? eng::kYellow : eng::kWhite, eng::Font::F2);
  }
  if (action >= 0) {
    g.text({640, 566},
           "Press the new key or button for " +
               std::string(kActions[static_cast<std::size_t>(action)].label) + " (Esc: keep it)",
           eng::centred(eng::Font::F2, eng::kYellow));
  }
  draw_text_button(g, kReset, "Reset to defaults", eng::kWhite, eng::Font::F2);
  draw_text_button(g, kBack, "BACK", eng::kWhite);
}

}  // namespace

const OptionsPage kControlsPage{open, draw, tap, buttons, back, update};

}  // namespace game
