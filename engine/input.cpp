/*
 * Queues key, finger and window events and turns them, once per latch(), into the state of one
 * frame. latch() replays the queue in order of arrival; keys and touch keys go through hold(),
 * which counts what holds each code down, and emit() records the resulting event and passes it to
 * the listener. derive_bound() then works out the bound codes from their source keys, leaving out
 * swallowed ones. Touch keys are registered and removed at once, but a press or release they cause
 * waits for latch().
 */
#include "engine/input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/draw.hpp"

namespace eng {

int clamp_gui_width(double width) {
  // NaN has to be caught first, since neither clamping nor rounding gives it a usable value.
  if (std::isnan(width)) return static_cast<int>(kGuiWidth);
  return static_cast<int>(std::lround(std::clamp(width, kGuiMinWidth, kGuiMaxWidth)));
}

// Codes are queued unchecked; latch() tests them before using them as an index.
void Input::key_down(int code) { queue_.push_back({Raw::Kind::KeyDown, code}); }
void Input::key_up(int code) { queue_.push_back({Raw::Kind::KeyUp, code}); }
void Input::tap(Vec2 gui) { queue_.push_back({Raw::Kind::Tap, 0, 0, gui}); }
void Input::point(Vec2 gui) { queue_.push_back({Raw::Kind::Point, 0, 0, gui}); }
void Input::quit() { queue_.push_back({Raw::Kind::Quit}); }
void Input::focus(bool gained) { queue_.push_back({Raw::Kind::Focus, gained ? 1 : 0}); }
void Input::finger_down(long long id, Vec2 gui) {
  queue_.push_back({Raw::Kind::FingerDown, 0, id, gui});
}
void Input::finger_move(long long id, Vec2 gui) {
  queue_.push_back({Raw::Kind::FingerMove, 0, id, gui});
}
void Input::finger_up(long long id) { queue_.push_back({Raw::Kind::FingerUp, 0, id}); }
void Input::set_least_width(int width) { least_width_ = clamp_gui_width(width); }
void Input::resize(int width) { queue_.push_back({Raw::Kind::Width, clamp_gui_width(width)}); }

// Injected events join the same queue as live ones, so latch() applies the same rules to them,
// such as ignoring a Down for a key already down.
void Input::inject(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Down:
      key_down(e.code);
      break;
    case InputEvent::Type::Up:
      key_up(e.code);
      break;
    case InputEvent::Type::Tap:
      tap(e.at);
      break;
    case InputEvent::Type::Point:
      point(e.at);
      break;
    case InputEvent::Type::Quit:
      quit();
      break;
    case InputEvent::Type::Focus:
      focus(e.code != 0);
      break;
    case InputEvent::Type::Width:
      resize(e.code);
      break;
  }
}

// The area is stored unshifted and placed() moves it when asked, so a new screen width needs no
// update here. Handles count up and are not reused after a removal.
int Input::add_touch_key(const Rect& gui, int code, KeyAnchor anchor) {
  const int handle = next_touch_handle_++;
  touch_keys_.emplace(handle, TouchKey{gui, code, anchor, false});
  return handle;
}

// On a screen 100 units wider than kGuiWidth the margin is 50: left keys move by -50, right keys
// by +50, others stay.
double anchor_shift(KeyAnchor anchor, double width) {
  const double margin = (width - kGuiWidth) / 2;
  return anchor == KeyAnchor::Left ? -margin : anchor == KeyAnchor::Right ? margin : 0;
}

Rect Input::placed(const TouchKey& k) const {
  return k.gui.translated(anchor_shift(k.anchor, screen_width()), 0);
}

Rect Input::touch_key_area(int handle) const {
  auto it = touch_keys_.find(handle);
  // An unknown handle gives an empty box, which contains no point.
  return it == touch_keys_.end() ? Rect{} : placed(it->second);
}

std::vector<Input::TouchKeyNow> Input::touch_keys() const {
  std::vector<TouchKeyNow> out;
  for (const auto& [handle, k] : touch_keys_) out.push_back({k.code, placed(k)});
  return out;
}

bool Input::touch_key_held(int handle) const {
  auto it = touch_keys_.find(handle);
  return it != touch_keys_.end() && it->second.held;
}

void Input::remove_touch_key(int handle) {
  auto it = touch_keys_.find(handle);
  if (it == touch_keys_.end()) return;
  // The key it held lets go at the next frame, like a lifted finger.
  if (it->second.held) {
    // Not a KeyUp, because latch() would ignore that for a key the keyboard does not hold, or else
    // end the keyboard's own hold. The code travels along since the touch key itself is erased
    // below.
    queue_.push_back({Raw::Kind::TouchKeyGone, it->second.code});
    --touch_keys_held_;
  }
  touch_keys_.erase(it);
}

void Input::clear_touch_keys() {
  while (!touch_keys_.empty()) remove_touch_key(touch_keys_.begin()->first);
}

// The state is updated before the listener is called, so a listener that reads it already sees the
// event.
void Input::emit(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Down:
      pressed_[e.code] = true;
      break;
    case InputEvent::Type::Up:
      released_[e.code] = true;
      break;
    case InputEvent::Type::Tap:
      taps_.push_back(e.at);
      break;
    case InputEvent::Type::Point:
      pointer_ = e.at;
      break;
    case InputEvent::Type::Quit:
      quit_ = true;
      break;
    case InputEvent::Type::Focus:
      focused_ = e.code != 0;
      (focused_ ? focus_gained_ : focus_lost_) = true;
      break;
    case InputEvent::Type::Width:
      gui_width_ = e.code;
      break;
  }
  if (listener_) listener_(e);
}

// Counts holders, so only the first press and the last release are reported. With a keyboard key
// and a touch key on one code the count goes 1, 2, 1, 0: Down at the first step, Up at the last.
void Input::hold(int code, bool on) {
  if (!valid(code)) return;
  int& n = hold_count_[code];
  if (on) {
    if (n++ == 0) emit({InputEvent::Type::Down, code});
  } else if (n > 0) {
    if (--n == 0) emit({InputEvent::Type::Up, code});
  }
}

void Input::refresh_touch_keys() {
  // Without a finger down nothing can be touched, and nothing was if no key is held.
  if (fingers_.empty() && touch_keys_held_ == 0) return;
  for (auto& [handle, k] : touch_keys_) {
    bool touched = false;
    const Rect area = placed(k);
    for (const auto& [id, at] : fingers_) touched = touched || area.contains(at);
    // Only a change reaches hold(), so a touch key adds at most one to the count, however many
    // fingers rest on it.
    if (touched != k.held) {
      k.held = touched;
      touch_keys_held_ += touched ? 1 : -1;
      hold(k.code, touched);
    }
  }
}

void Input::latch() {
  pressed_.reset();
  released_.reset();
  taps_.clear();
  focus_lost_ = focus_gained_ = false;
  // Taken out before the replay, so events a listener queues meanwhile wait for the next latch()
  // and do not disturb the loop.
  auto queue = std::move(queue_);
  queue_.clear();
  for (const Raw& r : queue) {
    switch (r.kind) {
      case Raw::Kind::KeyDown:
        keyboard_in_use_ = true;
        controller_in_use_ = is_button(r.code);
        // Repeated Downs stop here; otherwise one KeyUp could not bring the count back to zero.
        if (valid(r.code) && !keyboard_[r.code]) {
          keyboard_[r.code] = true;
          hold(r.code, true);
        }
        break;
      case Raw::Kind::KeyUp:
        if (valid(r.code) && keyboard_[r.code]) {
          keyboard_[r.code] = false;
          hold(r.code, false);
        }
        break;
      case Raw::Kind::TouchKeyGone:
        hold(r.code, false);
        break;
      case Raw::Kind::Tap:
        emit({InputEvent::Type::Tap, 0, r.at});
        break;
      case Raw::Kind::Point:
        emit({InputEvent::Type::Point, 0, r.at});
        break;
      case Raw::Kind::Quit:
        emit({InputEvent::Type::Quit});
        break;
      // Only changes count: a window both minimised and unfocused lost focus once.
      case Raw::Kind::Focus:
        if ((r.code != 0) != focused_) emit({InputEvent::Type::Focus, r.code});
        break;
      case Raw::Kind::FingerDown:
        keyboard_in_use_ = false;
        [[fallthrough]];
      case Raw::Kind::FingerMove:
        fingers_[r.finger] = r.at;
        // Refreshed at every finger event, not once at the end, so a finger that lands and lifts
        // within one frame still presses its key.
        refresh_touch_keys();
        break;
      case Raw::Kind::FingerUp:
        fingers_.erase(r.finger);
        refresh_touch_keys();
        break;
      case Raw::Kind::Width:
        if (r.code != gui_width_) emit({InputEvent::Type::Width, r.code});
        break;
    }
  }
  // Keys registered since the last frame under a resting finger, and keys moved under one by
  // the screen's new width.
  refresh_touch_keys();
  // A key pressed and released within one frame still counts as held for that frame.
  for (int c = 1; c < key::kCount; ++c) held_[c] = hold_count_[c] > 0 || pressed_[c];
  // A swallowed key is free again once let go.
  for (int c = 1; c < key::kCount; ++c)
    if (swallowed_[c] && hold_count_[c] == 0 && !pressed_[c]) swallowed_[c] = false;
  // Kept so that derive_bound() can run again within the frame, after swallow(), from unmixed
  // values.
  raw_held_ = held_;
  raw_pressed_ = pressed_;
  raw_released_ = released_;
  derive_bound();
}

void Input::derive_bound() {
  for (int b = 0; b < key::kBoundCount; ++b) {
    const int code = key::kFirstBound + b;
    held_[code] = raw_held_[code];
    pressed_[code] = raw_pressed_[code];
    released_[code] = raw_released_[code];
    // With two sources for one bound code, letting go of one while the other is down is no
    // release. A source pressed and released within the frame has a count of 0, so both marks
    // stand.
    bool still_held = hold_count_[code] > 0;
    for (int source : bindings_[b]) {
      if (swallowed_[source]) continue;
      held_[code] = held_[code] || held_[source];
      pressed_[code] = pressed_[code] || pressed_[source];
      released_[code] = released_[code] || released_[source];
      still_held = still_held || hold_count_[source] > 0;
    }
    // Let go only when nothing holds it any more.
    if (still_held) released_[code] = false;
  }
}

// Works at once, within the current frame, and also affects other bound codes that share the
// source. The source's own state stays as it is.
void Input::swallow(int bound) {
  for (int source : sources(bound))
    if (held_[source]) swallowed_[source] = true;
  derive_bound();
}

std::vector<int> Input::pressed_keys() const {
  std::vector<int> out;
  // Stops before the bound codes, so only the keys themselves are listed, swallowed ones included.
  for (int c = 1; c < key::kFirstBound; ++c)
    if (raw_pressed_[c]) out.push_back(c);
  return out;
}

void Input::bind(int bound, std::vector<int> sources) {
  if (!is_bound(bound)) return;
  // A bound code may not be a source of another, so the result of derive_bound() does not depend
  // on the order it goes through them.
  std::erase_if(sources, [](int c) { return !valid(c) || is_bound(c); });
  bindings_[static_cast<std::size_t>(bound - key::kFirstBound)] = std::move(sources);
}

const std::vector<int>& Input::sources(int bound) const {
  // Shared empty list, so that the returned reference stays valid for a code that is not bound.
  static const std::vector<int> kNone;
  return is_bound(bound) ? bindings_[static_cast<std::size_t>(bound - key::kFirstBound)] : kNone;
}

}  // namespace eng
