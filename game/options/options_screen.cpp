/*
 * Shows the options as an overlay and applies each change as soon as it is made. open_options
 * freezes the scene and notes what it put to sleep; close_options wakes exactly those entities and
 * removes the screen. In between, every handler first asks other_page, and either hands the call
 * to that page's functions or works on the first page itself. The first page is driven by kRows:
 * drawing, taps and focus buttons walk the same table with the same box functions, so a control is
 * hit where it is drawn.
 */
#include "game/options/options_screen.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/keys.hpp"
#include "game/menu/leaderboard_button.hpp"
#include "game/options/campaign_page.hpp"
#include "game/options/controls_page.hpp"
#include "game/overlay/freeze.hpp"
#include "game/services/overlay_screen.hpp"
#include "game/state/asset_names.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/panel_look.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::Vec2;
using eng::World;

// One line of the screen: a volume (with its percent), a switch, or the difficulty.
struct Row {
  const char* label;
  // Exactly one of these three pointers is set in a row, and it decides the kind of control: the
  // handlers test for null to tell a volume, a switch and the difficulty apart.
  int Options::*percent;
  bool Options::*flag;
  Difficulty Options::*choice;
};

// A row's index gives both its height on the screen and its focus id, so reordering the table
// moves the line and its control together.
constexpr Row kRows[] = {
    {"music volume", &Options::music_percent, nullptr, nullptr},
    {"effects volume", &Options::effects_percent, nullptr, nullptr},
    {"mute", nullptr, &Options::mute, nullptr},
    {"fullscreen", nullptr, &Options::fullscreen, nullptr},
    {"pause when the window loses focus", nullptr, &Options::pause_on_focus_loss, nullptr},
    {"large text", nullptr, &Options::large_text, nullptr},
    {"vibration", nullptr, &Options::vibration, nullptr},
    {"hints in battle", nullptr, &Options::hints, nullptr},
    {"difficulty", nullptr, nullptr, &Options::difficulty},
};

// Where everything stands, in GUI units: nine rows and the buttons below them within the
// screen's 720, with room for large text, and the panel inside the narrowest screen (960).
constexpr Rect kPanel{240, 24, 1040, 696};
// The nine rows run from y 120 to 520 and the last box ends at 542, 30 units above the buttons at
// 572. A tenth row would reach 592 and run into them.
constexpr double kTitleY = 64, kLabelX = 280, kFirstRowY = 120, kRowStep = 50, kHalfBox = 22;
constexpr Rect kBack{560, 572, 720, 628};
constexpr Rect kControls{300, 572, 520, 628};
constexpr Rect kCampaign{760, 572, 980, 628};

double row_y(std::size_t row) { return kFirstRowY + kRowStep * static_cast<double>(row); }
Rect minus_box(double y) { return {644, y - kHalfBox, 700, y + kHalfBox}; }
Rect volume_bar(double y) { return {716, y - 10, 876, y + 10}; }
Rect plus_box(double y) { return {892, y - kHalfBox, 948, y + kHalfBox}; }
Rect switch_box(double y) { return {860, y - kHalfBox, 980, y + kHalfBox}; }
Rect choice_box(double y) { return {780, y - kHalfBox, 980, y + kHalfBox}; }
// The box a row's own control stands in: a volume's from its minus to its plus.
Rect control_box(const Row& row, double y) {
  // From the minus box's left edge at x 644 to the plus box's right edge at 948, with the bar in
  // between.
  if (row.percent) return minus_box(y).united(plus_box(y));
  return row.choice ? choice_box(y) : switch_box(y);
}

const char* difficulty_label(Difficulty d) {
  return d == Difficulty::Recruit ? "RECRUIT" : "STANDARD";
}

// The hints go through set_hints instead of a plain assignment; comparing the member pointers
// singles that switch out. The others are simply stored.
void set_flag(Options& o, bool Options::*flag, bool on) {
  if (flag == &Options::hints) return set_hints(o, on);
  o.*flag = on;
}

// Fullscreen as the window has it: F11 may have changed it since the options were set.
bool flag_now(World& w, const Row& row) {
  const eng::Window* window = w.window();
  // Without a window the stored option answers, as it does for the other switches.
  if (row.flag == &Options::fullscreen && window) return window->fullscreen();
  return state(w).options.*row.flag;
}

// Wakes exactly what the screen froze, so that a screen opened over another overlay (the
// pause) leaves that overlay's freeze as it was.
void close_options(World& w, Entity& self) {
  w.audio().play(sndButtonPress, false);
  std::vector<eng::Handle>& frozen = state(w).frozen_by_options;
  // The list holds handles, not pointers, because an entity may be gone by the time the screen
  // closes; get then gives null and it is skipped.
  for (const eng::Handle h : frozen)
    if (Entity* e = w.get(h)) w.activate(*e);
  frozen.clear();
  w.remove(self);
}

void set_percent(World& w, const Row& row, int percent) {
  // Callers pass the present value plus or minus a step unchecked: minus at 0 stays at 0, and plus
  // at 100 stays at 100.
  const int p = std::clamp(percent, 0, 100);
  change_options(w, [&](Options& o) { o.*row.percent = p; });
}

// The page shown beyond the first; null on the first.
const OptionsPage* other_page(Entity& self) {
  // The field holds a double, so it is cut to a whole number first. A number that names no page
  // leaves the switch and counts as the first page.
  switch (static_cast<OptionsPageId>(static_cast<int>(options_page(self)))) {
    case OptionsPageId::Controls:
      return &kControlsPage;
    case OptionsPageId::Campaign:
      return &kCampaignPage;
    case OptionsPageId::First:
      break;
  }
  return nullptr;
}

// Not for OptionsPageId::First: other_page gives null for it, and the result is used unchecked.
// The page field is set first because other_page reads it.
void open_page(World& w, Entity& self, OptionsPageId id) {
  w.audio().play(sndButtonPress, false);
  show_options_page(self, id);
  other_page(self)->open(w, self);
}

// A tap on a control changes its option at once and clicks; elsewhere on the screen it does
// nothing.
void options_tap(World& w, Entity& self) {
  if (const OptionsPage* page = other_page(self)) return page->tap(w, self);
  const Vec2 at = w.tap_point_gui();
  if (kBack.contains(at)) return close_options(w, self);
  if (kControls.contains(at)) return open_page(w, self, OptionsPageId::Controls);
  if (kCampaign.contains(at)) return open_page(w, self, OptionsPageId::Campaign);
  // A row that isn't hit goes on to the next; one that is hit falls through to the click and the
  // return below. One tap thus changes one option, and a tap on a label is silent.
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const double y = row_y(i);
    if (row.percent) {
      const int now = state(w).options.*row.percent;
      const Rect bar = volume_bar(y);
      if (minus_box(y).contains(at)) {
        set_percent(w, row, now - kVolumeStep);
      } else if (plus_box(y).contains(at)) {
        set_percent(w, row, now + kVolumeStep);
      } else if (bar.contains(at)) {
        // The bar is 160 units wide from x 716, so a tap at 780 is 64 along: a share of 0.4, or 40
        // percent. That is then rounded to the nearest multiple of kVolumeStep, which keeps the
        // bar on the same steps as the plus and minus buttons.
        const double share = (at.x - bar.left) / bar.width();
        set_percent(w, row, static_cast<int>(std::lround(share * 100 / kVolumeStep)) * kVolumeStep);
      } else {
        continue;
      }
    } else if (row.flag && switch_box(y).contains(at)) {
      // Flips what the screen shows, not the stored value. After F11 the two can differ for
      // fullscreen, and flipping the stored one could then ask for the state the window already
      // has.
      const bool on = !flag_now(w, row);
      change_options(w, [&](Options& o) { set_flag(o, row.flag, on); });
    } else if (row.choice && choice_box(y).contains(at)) {
      const Difficulty next = state(w).options.*row.choice == Difficulty::Standard
                                  ? Difficulty::Recruit
                                  : Difficulty::Standard;
      change_options(w, [&](Options& o) { o.*row.choice = next; });
    } else {
      continue;
    }
    w.audio().play(sndButtonPress, false);
    return;
  }
}

void options_draw(World& w, Entity& self) {
  if (const OptionsPage* page = other_page(self)) return page->draw(w, self);
  eng::Canvas& g = w.canvas();
  g.round_rect(kPanel, 24, eng::kBlack, kPanelAlpha, false);
  g.text({640, kTitleY}, "OPTIONS", eng::centred(eng::Font::F0, eng::kWhite));
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const double y = row_y(i);
    g.text({kLabelX, y}, row.label,
           {eng::Font::F1, eng::kWhite, 1, eng::HAlign::Left, eng::VAlign::Middle});
    if (row.percent) {
      const int percent = state(w).options.*row.percent;
      const Rect bar = volume_bar(y);
      draw_text_button(g, minus_box(y), "-", eng::kWhite);
      // Background, then fill, then outline, so that the fill doesn't cover the edge. At 40
      // percent the fill is 64 of the 160 units and ends at x 780, the point where a tap gives 40
      // again.
      g.rect(bar, eng::kDarkGrey, 1, false);
      g.rect({bar.left, bar.top, bar.left + bar.width() * percent / 100, bar.bottom}, eng::kGreen,
             1, false);
      g.rect(bar, eng::kSilver, 1, true);
      draw_text_button(g, plus_box(y), "+", eng::kWhite);
      g.text({994, y}, std::to_string(percent) + "%", eng::centred(eng::Font::F1, eng::kYellow));
    } else if (row.choice) {
      draw_text_button(g, choice_box(y), difficulty_label(state(w).options.*row.choice),
                       eng::kWhite);
    } else {
      const bool on = flag_now(w, row);
      draw_text_button(g, switch_box(y), on ? "ON" : "OFF", on ? eng::kGreen : eng::kSilver);
    }
  }
  draw_text_button(g, kControls, "CONTROLS", eng::kWhite);
  draw_text_button(g, kCampaign, "CAMPAIGN", eng::kWhite);
  draw_text_button(g, kBack, "BACK", eng::kWhite);
}

// The way back: a page's own, from the first page out.
void options_back(World& w, Entity& self) {
  // The other pages lead back to the first page, so the screen closes from there and one press
  // can't skip a level.
  if (const OptionsPage* page = other_page(self)) return page->back(w, self);
  close_options(w, self);
}

// Each line's control, then BACK; a volume is a slider that Left and Right move.
void options_buttons(World& w, Entity& self, std::vector<eng::FocusButton>& out) {
  if (const OptionsPage* page = other_page(self)) return page->buttons(w, self, out);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    const double y = row_y(i);
    eng::FocusButton b{control_box(row, y), static_cast<int>(i), i == 0};
    if (row.percent) {
      // A volume has no single action to press, so the press is an empty function and only the
      // adjustment changes it.
      b.press = [](World&, Entity&) {};
      // The lambda outlives this loop but may hold the row by reference, since kRows lasts as long
      // as the program; a local copy of the row would dangle. The percent is read anew at each
      // step, so it follows changes made by taps.
      b.adjust = [&row](World& w, Entity&, int step) {
        set_percent(w, row, state(w).options.*row.percent + step * kVolumeStep);
        w.audio().play(sndButtonPress, false);
      };
    }
    out.push_back(std::move(b));
  }
  // The rows take ids 0 to 8, BACK 9, CONTROLS 10 and CAMPAIGN 11. The controls page counts from
  // 100 and the campaign page from 200, so no id means two buttons.
  out.push_back({kControls, static_cast<int>(std::size(kRows)) + 1});
  out.push_back({kCampaign, static_cast<int>(std::size(kRows)) + 2});
  out.push_back({kBack, static_cast<int>(std::size(kRows))});
}

void options_button_tap(World& w, Entity&) {
  w.audio().play(sndButtonPress, false);
  open_options(w);
}

}  // namespace

void open_options(World& w) {
  // A second screen would overwrite the list of frozen entities, and the first one's could no
  // longer be woken.
  if (w.exists(oOptions)) return;
  // What was awake is noted before the freeze and compared with what is asleep after it; the
  // difference is this screen's own doing. Opened over a pause, the battle is already asleep and
  // never enters the list, so closing the options leaves it paused. The screen itself is created
  // after the count and stays out of it too.
  std::vector<eng::Handle> awake;
  w.for_each_entity([&](Entity& e) {
    if (e.active()) awake.push_back(e.handle());
  });
  Entity& screen = w.create(oOptions, 0, 0);
  freeze_behind(w, screen);
  std::vector<eng::Handle>& frozen = state(w).frozen_by_options;
  frozen.clear();
  for (const eng::Handle h : awake)
    if (Entity* e = w.get(h); e && !e->active()) frozen.push_back(h);
}

// The field values are what a newly created screen starts with: the first page, no question and no
// note. The listening field starts at -1 because 0 is already the first action.
void register_options_screen(World& w) {
  // Esc, Backspace (the phone's Back), the controller's B and the pause key close it as BACK
  // does.
  w.define(eng::Kind(oOptions)
               .depth(-10)
               .field(kOptionsPageField, 0.0)
               .field(kListeningField, -1.0)
               .field(kListenLeftField, 0.0)
               .field(kConfirmNewField, 0.0)
               .field(kCampaignNoteField, std::string())
               .on_tap_anywhere(options_tap)
               .on_update([](World& ww, Entity& e) {
                 // The first page has no work of its own each frame; its options change only
                 // through taps and the focus.
                 if (const OptionsPage* page = other_page(e)) page->update(ww, e);
               })
               .on_key_pressed(nav::kBack, options_back)
               .on_key_pressed(act(Action::Pause), options_back)
               .on_focus(options_buttons)
               .on_gui_draw(options_draw));
  w.define(eng::Kind(oOptionsButton)
               .sprite(sOptionsButton)
               .depth(-1)
               .on_tap(options_button_tap)
               .on_draw([](World& ww, Entity& e) { draw_panel_button(ww, e, "Options"); }));
}

}  // namespace game
