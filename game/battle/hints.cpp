#include "game/battle/hints.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "game/battle/touch_keys.hpp"
#include "game/state/game_state.hpp"
#include "game/state/kinds.hpp"
#include "game/ui/text_wrap.hpp"

namespace game {
namespace {

using eng::Entity;
using eng::Rect;
using eng::Vec2;
using eng::World;
using namespace eng::literals;

// A hint stays up this long unless its action is done first; the next follows this much later,
// once the briefing has gone.
constexpr int kShowFrames = 240, kGapFrames = 45;
enum HintTimer { kShowTimer, kGapTimer };

// Each hint: the actions that do what it teaches, and its words on the on-screen keys and
// for a key or a button, where each `{}` is the name of the next action's key or button.
struct HintWords {
  std::array<Action, 4> actions;
  std::size_t count;
  const char* touch;
  const char* bound;
};

constexpr std::array<HintWords, kHintCount> kHints{{
    {{Action::Forward, Action::Back, Action::TurnLeft, Action::TurnRight},
     4,
     "Drive with the left pad: up and down move the tank, left and right turn it",
     "Drive with {} and {}, turn with {} and {}"},
    {{Action::TurretLeft, Action::TurretRight},
     2,
     "Turn the turret with the top left and top right keys of the right pad",
     "Turn the turret with {} and {}"},
    {{Action::Cannon},
     1,
     "Fire the cannon with the top middle key of the right pad",
     "Fire the cannon with {}"},
    {{Action::MachineGun},
     1,
     "Against soldiers, fire the machine gun: the bottom middle key of the right pad",
     "Against soldiers, fire the machine gun with {}"},
    {{Action::Truck},
     1,
     "Short of supplies? The bottom left key of the right pad calls a supply truck",
     "Short of supplies? {} calls a supply truck"},
    {{Action::LeaveTank},
     1,
     "The top right key, above the right pad, leaves the tank; walk back in to board it",
     "{} leaves the tank; walk back into it to board it"},
}};

enum class Scheme { Touch, Keys, Buttons };

Scheme scheme(World& w) {
  if (w.input().controller_in_use()) return Scheme::Buttons;
  return w.input().keyboard_in_use() ? Scheme::Keys : Scheme::Touch;
}

std::string words(World& w, const HintWords& h) {
  const Scheme s = scheme(w);
  if (s == Scheme::Touch) return h.touch;
  const Controls& c = state(w).controls;
  std::string out = h.bound;
  for (std::size_t i = 0; i < h.count; ++i) {
    const auto a = static_cast<std::size_t>(h.actions[i]);
    const std::size_t at = out.find("{}");
    out.replace(at, 2, shown_key_name(s == Scheme::Buttons ? c.buttons[a] : c.keys[a]));
  }
  return out;
}

const HintsDone& done(World& w) { return state(w).options.hints_done; }

bool acted(World& w, const HintWords& h) {
  for (std::size_t i = 0; i < h.count; ++i)
    if (w.input().held(act(h.actions[i]))) return true;
  return false;
}

int showing(const Entity& self) { return static_cast<int>(self.num("hint"_f)); }

void next_after_gap(Entity& self) {
  self.num("hint"_f) = -1;
  self.arm(kShowTimer, -1);
  self.arm(kGapTimer, kGapFrames);
}

// What the player does counts whether or not its hint is up: he needs no hint for it then.
void hints_update(World& w, Entity& self) {
  if (!state(w).options.hints) return w.remove(self);
  for (int i = 0; i < kHintCount; ++i) {
    if (done(w)[i] || !acted(w, kHints[i])) continue;
    keep_options(w, [i](Options& o) { o.hints_done[i] = true; });
    if (showing(self) == i) next_after_gap(self);
  }
  if (all_hints_done(state(w).options)) w.remove(self);
}

// The briefing, the victory or the Game Over: the middle of the screen is theirs.
bool banner_up(World& w) {
  return w.exists(oNewLevel) || w.exists(oNextLevel) || w.exists(oGameOver);
}

// The next hint neither done nor shown in this battle; none while a banner is up.
void hints_gap(World& w, Entity& self) {
  if (banner_up(w)) {
    self.arm(kGapTimer, kGapFrames);
    return;
  }
  const int shown = static_cast<int>(self.num("shown"_f));
  for (int i = 0; i < kHintCount; ++i) {
    if (done(w)[i] || (shown & (1 << i))) continue;
    self.num("hint"_f) = i;
    self.arm(kShowTimer, kShowFrames);
    return;
  }
  w.remove(self);
}

// Its time is up: it comes again in a later battle, until its action is done.
void hints_time_up(World&, Entity& self) {
  self.num("shown"_f) = static_cast<int>(self.num("shown"_f)) | (1 << showing(self));
  next_after_gap(self);
}

// Where the hint goes: just under the HUD band, or else just above the keys in the bottom
// corners, whichever keeps clear of the tank and of the crewman who left it.
constexpr double kMostWidth = 900, kScreenMargin = 40, kPadding = 24, kBandGap = 12;
constexpr double kCharWidth = 14, kLineHeight = 30, kClearance = 56;
constexpr eng::Color kRing = eng::kYellow;

Rect hint_box(World& w, double width, double height) {
  const double k = text_scale(state(w).options);
  const Entity* controller = w.first(oController);
  const double band = (controller ? controller->y() : 0) + 64 * k;
  double pads = eng::kGuiHeight;
  for (const Rect& p : touch_pad_areas(w)) pads = std::min(pads, p.top);
  const double left = eng::kGuiWidth / 2 - width / 2;
  // Below any key in the band that reaches past it (the pause key's touch area).
  double top = band + kBandGap;
  for (const eng::Input::TouchKeyNow& key : w.input().touch_keys())
    if (key.area.top < band && key.area.bottom > band && key.area.left < left + width &&
        key.area.right > left)
      top = std::max(top, key.area.bottom + kBandGap);
  const std::array<Rect, 2> places{{
      {left, top, left + width, top + height},
      {left, pads - kBandGap - height, left + width, pads - kBandGap},
  }};
  std::vector<Vec2> keep_clear;
  for (const GameKind kind : {oTank1, oPlayerSoldier})
    if (const Entity* e = w.first(kind)) keep_clear.push_back(w.scene_to_gui(e->pos()));
  auto clear = [&](const Rect& r) {
    for (const Vec2 p : keep_clear)
      if (p.x > r.left - kClearance && p.x < r.right + kClearance && p.y > r.top - kClearance &&
          p.y < r.bottom + kClearance)
        return false;
    return true;
  };
  return clear(places[0]) || !clear(places[1]) ? places[0] : places[1];
}

void hints_draw(World& w, Entity& self) {
  const int i = showing(self);
  if (i < 0 || banner_up(w)) return;
  const double k = text_scale(state(w).options);
  const double room = std::min(kMostWidth, w.gui_screen().width() - 2 * kScreenMargin);
  const auto chars = static_cast<std::size_t>((room - 2 * kPadding) / (kCharWidth * k));
  const std::string text = wrap_words(words(w, kHints[i]), chars);
  // As wide as its longest line at its widest.
  std::size_t longest = 0, lines = 0;
  for (std::size_t from = 0; from <= text.size(); ++lines) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    longest = std::max(longest, end - from);
    from = end + 1;
  }
  const double width = std::min(room, static_cast<double>(longest) * kCharWidth * k + 2 * kPadding);
  const Rect box = hint_box(w, width, static_cast<double>(lines) * kLineHeight * k + kPadding);
  eng::Canvas& g = w.canvas();
  g.round_rect(box, 16, eng::kBlack, 0.75, false);
  g.round_rect(box, 16, kRing, 0.8, true);
  g.text({(box.left + box.right) / 2, (box.top + box.bottom) / 2}, text,
         eng::centred(eng::Font::F3, eng::kWhite));
  if (scheme(w) != Scheme::Touch) return;
  // On the screen's keys, the keys it names glow, a beat a second.
  const double beat = 0.5 + 0.5 * std::sin(static_cast<double>(w.frame()) * std::numbers::pi / 15);
  for (std::size_t a = 0; a < kHints[i].count; ++a) {
    const Rect key = touch_key_face(w, kHints[i].actions[a]);
    if (key.empty()) continue;
    g.round_rect({key.left - 3, key.top - 3, key.right + 3, key.bottom + 3}, 20, kRing,
                 0.4 + 0.6 * beat, true);
  }
}

}  // namespace

void begin_hints(World& w) {
  const Options& o = state(w).options;
  if (o.hints && !all_hints_done(o)) w.create(oHint, 0, 0, 0.0);
}

void register_hints(World& w) {
  w.define(eng::Kind(oHint)
               .shown_field("hint", -1.0)
               .shown_field("shown", 0.0)
               .on_create([](World&, Entity& e) { e.arm(kGapTimer, kGapFrames); })
               .on_update(hints_update)
               .on_timer(kGapTimer, hints_gap)
               .on_timer(kShowTimer, hints_time_up)
               .on_gui_draw(hints_draw));
}

}  // namespace game
