#pragma once
#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "engine/geometry.hpp"
#include "engine/keys.hpp"

namespace eng {

// One event of the game's input as a frame sees it: what scripts replay and recordings write.
struct InputEvent {
  enum class Type { Down, Up, Tap, Point, Quit, Focus, Width };
  Type type = Type::Down;
  int code = 0;  // Down, Up; Focus: 1 gained, 0 lost; Width: the GUI's width
  Vec2 at;       // Tap, Point: GUI units
  friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

// Which side of the screen an on-screen key keeps its place to, as the GUI's width changes:
// the middle 1280 units, or the left or right edge (a key registered at x on a 1280-wide
// screen stands as far from that edge on any other).
enum class KeyAnchor { Middle, Left, Right };

// How far what keeps to `anchor` stands from where it stands on a 1280-wide screen, on a screen
// `width` GUI units wide: the margin beside the middle 1280 units, to the left or the right.
[[nodiscard]] double anchor_shift(KeyAnchor anchor, double width);

// The GUI width a GUI point's x is taken at, the whole units from kGuiMinWidth to kGuiMaxWidth
// (see draw.hpp); other widths are brought into that span.
[[nodiscard]] int clamp_gui_width(double width);

// Keys, taps and the pointer. The platform (or a script) feeds events between frames; latch()
// turns everything fed since the last latch into this frame's state. A key is held while any
// source holds it: the keyboard, or a finger on one of the on-screen keys.
class Input {
 public:
  // Keyboard (and scripts): one source, so a repeated down changes nothing.
  void key_down(int code);
  void key_up(int code);
  void tap(Vec2 gui);
  void point(Vec2 gui);  // the pointer moved (hover or drag)
  void quit();
  // The window gained or lost the player's attention: focus, minimised and restored, the app
  // sent to the background and back on a phone.
  void focus(bool gained);
  // Fingers (the held mouse button is one): they hold the on-screen keys under them.
  void finger_down(long long id, Vec2 gui);
  void finger_move(long long id, Vec2 gui);
  void finger_up(long long id);
  // The screen's shape changed: the GUI becomes `width` units wide from the next frame. Part
  // of the game's input, since what the wider view shows is part of the game.
  void resize(int width);
  // Feeds a logical event as a script line gives it.
  void inject(const InputEvent& e);

  // On-screen keys: a GUI rectangle that holds `code` while touched, placed as on a 1280-wide
  // screen and moved with `anchor` at other widths. Kept until removed or cleared (the game's
  // restart clears them).
  int add_touch_key(const Rect& gui, int code, KeyAnchor anchor = KeyAnchor::Middle);
  void remove_touch_key(int handle);
  void clear_touch_keys();
  [[nodiscard]] std::size_t touch_key_count() const { return touch_keys_.size(); }
  // Where the key of `handle` stands now, in GUI units; empty when there is none.
  [[nodiscard]] Rect touch_key_area(int handle) const;
  // Whether a finger holds the key of `handle`.
  [[nodiscard]] bool touch_key_held(int handle) const;
  // Every on-screen key as it stands now, in the order registered.
  struct TouchKeyNow {
    int code;
    Rect area;
  };
  [[nodiscard]] std::vector<TouchKeyNow> touch_keys() const;

  // Called at the start of each frame.
  void latch();

  [[nodiscard]] bool held(int code) const {
    return valid(code) && held_[code] && !swallowed_[code];
  }
  [[nodiscard]] bool pressed(int code) const {
    return valid(code) && pressed_[code] && !swallowed_[code];
  }
  [[nodiscard]] bool released(int code) const { return valid(code) && released_[code]; }
  [[nodiscard]] bool any_released() const { return released_.any(); }
  // The keys and buttons that went down this frame, in code order, swallowed or not (a key
  // being chosen for a binding).
  [[nodiscard]] std::vector<int> pressed_keys() const;
  [[nodiscard]] const std::vector<Vec2>& taps() const { return taps_; }
  [[nodiscard]] std::optional<Vec2> pointer() const { return pointer_; }
  [[nodiscard]] bool quit_requested() const { return quit_; }
  // Whether the window has the player's attention; whether it lost or regained it this frame.
  [[nodiscard]] bool has_focus() const { return focused_; }
  [[nodiscard]] bool focus_lost() const { return focus_lost_; }
  [[nodiscard]] bool focus_gained() const { return focus_gained_; }
  // Whether the player is using the keyboard (or a controller): since a key last went down,
  // no finger has touched the screen.
  [[nodiscard]] bool keyboard_in_use() const { return keyboard_in_use_; }
  // Whether that key was a controller's button.
  [[nodiscard]] bool controller_in_use() const { return keyboard_in_use_ && controller_in_use_; }

  // A bound code (key::kFirstBound on) is held while any of `sources` is, or while something
  // holds the code itself (an on-screen key); it is pressed when one of them is pressed and
  // released when the last lets go. Binding again replaces the sources.
  void bind(int bound, std::vector<int> sources);
  [[nodiscard]] const std::vector<int>& sources(int bound) const;
  // The keys holding `bound` now did their work (they pressed a button): until each is let go,
  // neither it nor anything bound to it reads as held or pressed, from this frame on.
  void swallow(int bound);
  // The GUI's width as the screen's shape gives it (kGuiWidth until a resize says otherwise).
  [[nodiscard]] int gui_width() const { return gui_width_; }
  // The width the screen shows the GUI at: the screen's own, or the least that the scene in
  // view needs, letterboxed on a narrower screen. The on-screen keys stand where it puts them.
  [[nodiscard]] int screen_width() const { return std::max(gui_width_, least_width_); }
  // The scene needs at least `width` units (kGuiMinWidth for any).
  void set_least_width(int width);

  // Receives every logical event as it is latched, in order (the recorder).
  void set_listener(std::function<void(const InputEvent&)> fn) { listener_ = std::move(fn); }

 private:
  struct TouchKey {
    Rect gui;  // at a width of 1280
    int code;
    KeyAnchor anchor;
    bool held;
  };
  struct Raw {
    enum class Kind {
      KeyDown,
      KeyUp,
      TouchKeyGone,
      Tap,
      Point,
      Quit,
      Focus,
      FingerDown,
      FingerMove,
      FingerUp,
      Width
    };
    Kind kind;
    int code = 0;
    long long finger = 0;
    Vec2 at;
  };
  static bool valid(int code) { return code > 0 && code < key::kCount; }
  void emit(const InputEvent& e);
  void hold(int code, bool on);
  void refresh_touch_keys();
  void derive_bound();
  [[nodiscard]] Rect placed(const TouchKey& k) const;

  std::vector<Raw> queue_;
  std::map<int, TouchKey> touch_keys_;
  int touch_keys_held_ = 0;  // of touch_keys_, those a finger holds
  int next_touch_handle_ = 1;
  std::map<long long, Vec2> fingers_;
  std::array<int, key::kCount> hold_count_{};
  std::bitset<key::kCount> keyboard_{};
  std::bitset<key::kCount> held_{}, pressed_{}, released_{};
  std::bitset<key::kCount> raw_held_{}, raw_pressed_{}, raw_released_{};  // before binding
  std::bitset<key::kCount> swallowed_{};
  std::vector<Vec2> taps_;
  std::optional<Vec2> pointer_;
  bool quit_ = false;
  bool focused_ = true, focus_lost_ = false, focus_gained_ = false;
  int gui_width_ = 1280;
  bool keyboard_in_use_ = false, controller_in_use_ = false;
  std::array<std::vector<int>, key::kBoundCount> bindings_{};
  int least_width_ = 960;
  std::function<void(const InputEvent&)> listener_;
};

}  // namespace eng
