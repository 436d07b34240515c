/*
 * Turns SDL's queue into calls on the game's Input. Each pump first asks for a GUI width that fits
 * the window, unless the width is pinned, then fixes the width points are placed in and drains the
 * queue. Every event goes through handle, which passes keys, focus changes and controllers to
 * their own methods and deals with the mouse, fingers and quitting itself. What must outlast one
 * event is kept between calls: swallowed keys, the held mouse button, open pads, stick positions
 * and whether the window has had focus.
 */
#include "engine/sdl/event_pump.hpp"

#include <algorithm>

#include "engine/sdl/key_map.hpp"
#include "engine/sdl/letterbox.hpp"
#include "engine/sdl/sdl_window.hpp"

namespace eng::sdl {
namespace {

// Stick directions are held as sources after the buttons.
constexpr int kStickSource = SDL_CONTROLLER_BUTTON_MAX;

bool is_fullscreen_key(const SDL_KeyboardEvent& e) {
  const SDL_Scancode sc = e.keysym.scancode;
  return sc == SDL_SCANCODE_F11 ||
         ((sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) && (e.keysym.mod & KMOD_ALT));
}

}  // namespace

bool EventPump::pump(Input& input) {
  if (gui_follows_window_) {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    const int fit = fitting_gui_width(w, h);
    // Compared with the width last asked for, so a window that keeps its shape sends one resize,
    // not one a frame; the starting -1 makes the first pump ask.
    if (fit != asked_gui_w_) {
      asked_gui_w_ = fit;
      input.resize(fit);
    }
  }
  // Points go where the frame on the screen shows them.
  gui_w_ = input.screen_width();
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e, input);
  // Nothing resets closed_, so every pump after a quit returns false too.
  return !closed_;
}

void EventPump::rumble(double strength, int milliseconds) {
  // Strength 0.5 gives 32767 on the heavy motor and 20479 on the light one. Clamping keeps the
  // product within 16 bits, and a negative duration becomes 0 rather than wrapping to a huge
  // unsigned one.
  const double s = std::clamp(strength, 0.0, 1.0);
  // The heavy motor carries the strength; the light one adds a little bite.
  const auto low = static_cast<Uint16>(s * 0xFFFF), high = static_cast<Uint16>(s * 0x9FFF);
  for (auto& [id, pad] : controllers_)
    SDL_GameControllerRumble(pad.get(), low, high, static_cast<Uint32>(std::max(0, milliseconds)));
}

Vec2 EventPump::gui_point(double x, double y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return window_to_gui({x, y}, letterbox(w, h, gui_w_));
}

// SDL gives a finger's place as a fraction of the window: x 0.5 in a window 800 wide is 400, which
// gui_point then converts as it does a mouse position.
Vec2 EventPump::finger_point(const SDL_TouchFingerEvent& f) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return gui_point(f.x * w, f.y * h);
}

void EventPump::toggle_fullscreen() { set_fullscreen(window_, !is_fullscreen(window_)); }

void EventPump::key(const SDL_KeyboardEvent& e, Input& input) {
  const SDL_Scancode sc = e.keysym.scancode;
  if (e.type == SDL_KEYDOWN) {
    // Tested before the full-screen keys, so holding F11 down switches once, not back and forth.
    if (e.repeat) return;
    if (is_fullscreen_key(e)) {
      // The release is recognised by its scancode alone: Alt may be up before Enter is, and the
      // key would no longer look like a full-screen one.
      swallowed_.insert(sc);
      toggle_fullscreen();
      return;
    }
    if (auto code = key_for_scancode(sc)) input.key_down(*code);
    return;
  }
  if (swallowed_.erase(sc) > 0) return;
  if (auto code = key_for_scancode(sc)) input.key_up(*code);
}

void EventPump::controller(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      // Here `which` is a device index, but in the other controller events it is the instance id,
      // so pads are filed under the id looked up below.
      ControllerPtr pad(SDL_GameControllerOpen(e.cdevice.which));
      if (!pad) return;
      const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad.get()));
      controllers_[id] = std::move(pad);
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED:
      pad_keys_.release_pad(e.cdevice.which, input);
      controllers_.erase(e.cdevice.which);
      sticks_.erase(e.cdevice.which);
      return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const auto button = static_cast<SDL_GameControllerButton>(e.cbutton.button);
      if (auto code = key_for_button(button))
        pad_keys_.hold(e.cbutton.which, button, *code, e.type == SDL_CONTROLLERBUTTONDOWN, input);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      // An axis event carries one axis, so the other's last value is kept here; a pad's first
      // event starts from 0, 0. Each motion then restates all four directions, so a stick flung
      // from left to right drops one and holds the other.
      auto& [x, y] = sticks_[e.caxis.which];
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
        x = e.caxis.value;
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
        y = e.caxis.value;
      else
        return;
      const std::array<bool, 4> held = stick_keys(x, y);
      for (std::size_t i = 0; i < held.size(); ++i)
        pad_keys_.hold(e.caxis.which, kStickSource + static_cast<int>(i), kStickCodes[i], held[i],
                       input);
      return;
    }
    default:
      return;
  }
}

// Focus is read from the window's flags, so a window focused already counts without waiting for an
// event.
EventPump::EventPump(SDL_Window* window, bool gui_follows_window)
    : window_(window),
      gui_follows_window_(gui_follows_window),
      had_focus_((SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS) != 0) {}

void EventPump::lose_focus(Input& input) const {
  if (had_focus_) input.focus(false);
}

void EventPump::gain_focus(Input& input) {
  had_focus_ = true;
  input.focus(true);
}

void EventPump::window_event(const SDL_WindowEvent& e, Input& input) {
  switch (e.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
      lose_focus(input);
      return;
    case SDL_WINDOWEVENT_HIDDEN:
#ifndef __EMSCRIPTEN__
      // A page tells the game itself when it is hidden, at once: SDL's word would come only
      // once the page is shown again, and leave the game thinking it has no attention.
      lose_focus(input);
#endif
      return;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      gain_focus(input);
      return;
    default:
      return;
  }
}

void EventPump::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_QUIT:
      closed_ = true;
      input.quit();
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      key(e.key, input);
      return;
    case SDL_MOUSEBUTTONDOWN:
      // SDL also reports touches as mouse events; without this test a finger would tap twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      {
        const Vec2 p = gui_point(e.button.x, e.button.y);
        mouse_held_ = true;
        input.finger_down(kMouseFinger, p);
        input.tap(p);
      }
      return;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
      // A release whose press was never taken sends no finger_up.
      if (mouse_held_) input.finger_up(kMouseFinger);
      mouse_held_ = false;
      return;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      {
        const Vec2 p = gui_point(e.motion.x, e.motion.y);
        input.point(p);
        if (mouse_held_) input.finger_move(kMouseFinger, p);
      }
      return;
    // A finger is also the pointer, so that what it touches shows as hovered.
    case SDL_FINGERDOWN: {
      const Vec2 p = finger_point(e.tfinger);
      input.point(p);
      input.finger_down(e.tfinger.fingerId, p);
      input.tap(p);
      return;
    }
    case SDL_FINGERMOTION: {
      const Vec2 p = finger_point(e.tfinger);
      input.point(p);
      input.finger_move(e.tfinger.fingerId, p);
      return;
    }
    case SDL_FINGERUP:
      input.finger_up(e.tfinger.fingerId);
      return;
    case SDL_WINDOWEVENT:
      window_event(e.window, input);
      return;
    // A phone sends the app to the background without a window event.
    case SDL_APP_WILLENTERBACKGROUND:
      input.focus(false);
      return;
    case SDL_APP_DIDENTERFOREGROUND:
      gain_focus(input);
      return;
    default:
      controller(e, input);
      return;
  }
}

}  // namespace eng::sdl
