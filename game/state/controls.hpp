#pragma once
// The battle's actions and the keys and controller buttons that do them. The player may bind
// each action to a key and a button of his own; they are kept in controls.ini in the data
// folder, committed like the other files. The keys that steer the screens' focus stay fixed.
#include <array>
#include <string>
#include <string_view>

#include "engine/focus.hpp"
#include "engine/input.hpp"
#include "engine/keys.hpp"
#include "engine/storage.hpp"

namespace game {

inline constexpr const char* kControlsFile = "controls.ini";

enum class Action {
  Forward,
  Back,
  TurnLeft,
  TurnRight,
  Stop,
  TurretLeft,
  TurretRight,
  Cannon,
  MachineGun,
  Hatch,
  Truck,
  LeaveTank,
  Grenade,
  Pause,
};
inline constexpr int kActionCount = 14;

struct ActionInfo {
  std::string_view name;   // its key in controls.ini
  std::string_view label;  // as the controls page lists it
  int key;                 // the default key
  int button;              // the default controller button
};

inline constexpr std::array<ActionInfo, kActionCount> kActions{{
    {"forward", "Drive forward", eng::key::W, eng::key::ButtonUp},
    {"back", "Drive back", eng::key::S, eng::key::ButtonDown},
    {"turn_left", "Turn left", eng::key::A, eng::key::ButtonLeft},
    {"turn_right", "Turn right", eng::key::D, eng::key::ButtonRight},
    {"stop", "Stop", eng::key::Q, eng::key::ButtonLeftStick},
    {"turret_left", "Turret left", eng::key::Left, eng::key::ButtonLeftShoulder},
    {"turret_right", "Turret right", eng::key::Right, eng::key::ButtonRightShoulder},
    {"cannon", "Cannon", eng::key::Space, eng::key::ButtonA},
    {"machine_gun", "Machine gun", eng::key::M, eng::key::ButtonB},
    {"hatch", "Hatch", eng::key::O, eng::key::ButtonX},
    {"truck", "Supply truck", eng::key::T, eng::key::ButtonY},
    {"leave_tank", "Leave the tank", eng::key::E, eng::key::ButtonBack},
    {"grenade", "Grenade", eng::key::G, eng::key::ButtonRightStick},
    {"pause", "Pause", eng::key::P, eng::key::ButtonStart},
}};

// The code an action's handlers listen to: held while its key or its button is.
[[nodiscard]] constexpr int act(Action a) { return eng::key::kFirstBound + static_cast<int>(a); }

// The codes the screens listen to, each bound to fixed keys and buttons.
namespace nav {
inline constexpr int kUp = eng::key::kFirstBound + kActionCount;
inline constexpr int kDown = kUp + 1, kLeft = kUp + 2, kRight = kUp + 3;
inline constexpr int kPress = kUp + 4;     // Enter, Space, A: press the focused button
inline constexpr int kBack = kUp + 5;      // Esc, Backspace, B: back where a screen has a way back
inline constexpr int kPageUp = kUp + 6;    // Page Up, the left shoulder
inline constexpr int kPageDown = kUp + 7;  // Page Down, the right shoulder
}  // namespace nav

struct Controls {
  std::array<int, kActionCount> keys{};
  std::array<int, kActionCount> buttons{};
  friend bool operator==(const Controls&, const Controls&) = default;
};

[[nodiscard]] Controls default_controls();

// Binds `code` (a key, or a controller button) to `action`. Whichever action had it before
// takes the action's old key or button in exchange, so that no key does two things.
void bind_action(Controls& c, Action action, int code);

// What reading controls.ini found: the bindings, with the default for every line missing or
// damaged, and whether any was damaged (a line naming no key, a key that is no key, or one
// bound twice).
struct ControlsRead {
  Controls controls;
  bool damaged = false;
};
[[nodiscard]] ControlsRead read_controls(const eng::Storage& storage);
[[nodiscard]] bool write_controls(const Controls& c, const eng::Storage& storage);

// Binds every action and every screen code in `input` as `c` and the fixed keys say.
void apply_controls(const Controls& c, eng::Input& input);
// The focus's steering as apply_controls binds it.
[[nodiscard]] eng::Navigation navigation_keys();

// A key's or a button's name as the controls page and the on-screen keys show it.
[[nodiscard]] std::string shown_key_name(int code);

}  // namespace game
