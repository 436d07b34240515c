#pragma once
// A controller SDL makes itself (a virtual joystick): plugged in and out while the game runs,
// its buttons and its left stick moved as a player's hands would move them. SDL reads it at
// each pump, as it reads a real one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace test {

class VirtualPad {
 public:
  // The standard layout: SDL's own button order, which SDL maps by itself as a game
  // controller. A bare joystick has as many buttons and axes but no layout SDL knows: only a
  // mapping makes it a controller.
  enum class Layout { Standard, Bare };

  // An offscreen window never has the keyboard's focus, and SDL drops a controller's input to
  // a program whose windows have none.
  explicit VirtualPad(Layout layout = Layout::Standard) : layout_(layout) {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }
  ~VirtualPad() { unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  // Needs SDL's joystick subsystem running (the game's session starts it).
  void plug_in() {
    ASSERT_EQ(joystick_, nullptr);
    const SDL_VirtualJoystickDesc desc = description(layout_);
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(index, 0) << SDL_GetError();
    // Held open here too, to set its buttons; the game opens it on its own.
    joystick_ = SDL_JoystickOpen(index);
    ASSERT_NE(joystick_, nullptr) << SDL_GetError();
  }
  void unplug() {
    if (!joystick_) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
  }
  [[nodiscard]] bool plugged_in() const { return joystick_ != nullptr; }

  // The joystick's own button `index` (SDL's order: A, B, X, Y, Back, Guide, Start ...).
  void hold(SDL_GameControllerButton index, bool down = true) {
    ASSERT_EQ(SDL_JoystickSetVirtualButton(joystick_, index, down ? 1 : 0), 0) << SDL_GetError();
  }
  void release(SDL_GameControllerButton index) { hold(index, false); }
  // The left stick, from -32768 to 32767 each way (y grows downward).
  void stick(int x, int y) {
    ASSERT_EQ(
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, static_cast<Sint16>(x)),
        0);
    ASSERT_EQ(
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, static_cast<Sint16>(y)),
        0);
  }

  // The GUID SDL gives a pad of the layout, as a mapping's line begins: found by plugging one
  // in on a joystick subsystem of its own, before the game starts SDL's.
  static std::string guid(Layout layout) {
    EXPECT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    const SDL_VirtualJoystickDesc desc = description(layout);
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    char text[33] = {};
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), text, sizeof text);
    SDL_JoystickDetachVirtual(index);
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    return text;
  }

 private:
  static SDL_VirtualJoystickDesc description(Layout layout) {
    SDL_VirtualJoystickDesc d{};
    d.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    d.type =
        layout == Layout::Standard ? SDL_JOYSTICK_TYPE_GAMECONTROLLER : SDL_JOYSTICK_TYPE_UNKNOWN;
    d.naxes = SDL_CONTROLLER_AXIS_MAX;
    d.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    d.name = layout == Layout::Standard ? "Test Pad" : "Test Joystick";
    // pid.codes' identifiers for testing. Without any, SDL 2.26 puts the name where they would
    // stand in the GUID, and no mapping by GUID ever matches the pad.
    d.vendor_id = 0x1209;
    d.product_id = layout == Layout::Standard ? 0x0001 : 0x0002;
    return d;
  }

  Layout layout_;
  SDL_Joystick* joystick_ = nullptr;
};

}  // namespace test
