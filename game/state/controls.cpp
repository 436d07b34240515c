/*
 * Turns the lines of controls.ini into one key and one controller button per action, keeps each
 * list free of repeats, and hands the result to the input layer. Reading starts from the defaults
 * and repairs what the file leaves missing or damaged. Rebinding swaps codes, so a list without
 * repeats stays without them. Applying maps both devices onto the codes that the battle and the
 * screens listen to.
 */
#include "game/state/controls.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr const char* kKeys = "keys";
constexpr const char* kButtons = "buttons";

// What a binding may be: a key of the keyboard, or one of the controller's buttons.
bool is_key(int code) { return code > 0 && code < eng::key::kFirstButton; }

// One section's bindings: each line's key or button, the default where it is missing, names
// nothing of its kind, or repeats one an earlier line took.
bool read_section(const eng::IniFile& f, const char* section, bool buttons,
                  std::array<int, kActionCount>& out) {
  bool damaged = false;
  // Marks the actions whose own line still counts; the last loop gives a default to the rest.
  std::array<bool, kActionCount> read{};
  for (int i = 0; i < kActionCount; ++i) {
    const std::string_view action = kActions[i].name;
    // A missing line is not damage: the action goes on to its default.
    if (!f.has(section, action)) continue;
    const std::string name = f.read_string(section, action, "");
    const auto code = buttons ? eng::button_from_name(name) : eng::key_from_name(name);
    // A name of the wrong device is refused too, such as a button in the keys section.
    if (!code || (buttons ? !eng::is_button(*code) : !is_key(*code))) {
      damaged = true;
      continue;
    }
    out[i] = *code;
    read[i] = true;
  }
  // A key bound twice keeps the first line's action; the other goes back to its default,
  // unless that too is taken, when it takes whichever default no line holds.
  for (int i = 0; i < kActionCount; ++i) {
    for (int j = 0; j < i; ++j) {
      if (out[j] != out[i] || !read[i]) continue;
      damaged = true;
      read[i] = false;
      break;
    }
  }
  for (int i = 0; i < kActionCount; ++i) {
    // An action with a line that counts is never moved, so the player's choices win over defaults.
    if (read[i]) continue;
    const int fallback = buttons ? kActions[i].button : kActions[i].key;
    auto taken = [&](int code) {
      for (int j = 0; j < kActionCount; ++j)
        if (j != i && out[j] == code) return true;
      return false;
    };
    out[i] = fallback;
    if (!taken(fallback)) continue;
    // Its default is another's now: it takes the default of the one that holds it.
    for (int j = 0; j < kActionCount; ++j) {
      const int other = buttons ? kActions[j].button : kActions[j].key;
      // With "forward" on S and no line for "back", back's default S is taken, W is the first
      // default nobody holds, and back gets W. One is always free: the 14 defaults differ and the
      // other actions hold at most 13 of them.
      if (!taken(other)) {
        out[i] = other;
        break;
      }
    }
  }
  return damaged;
}

}  // namespace

Controls default_controls() {
  Controls c;
  for (int i = 0; i < kActionCount; ++i) {
    c.keys[i] = kActions[i].key;
    c.buttons[i] = kActions[i].button;
  }
  return c;
}

void bind_action(Controls& c, Action action, int code) {
  auto& list = eng::is_button(code) ? c.buttons : c.keys;
  const auto i = static_cast<std::size_t>(action);
  // The old code is still in list[i] here, so the new one may be stored only after the loop. From
  // the defaults, binding Back to W gives Forward S.
  for (int& other : list)
    if (other == code) other = list[i];
  list[i] = code;
}

ControlsRead read_controls(const eng::Storage& storage) {
  const eng::IniFile f = storage.open(kControlsFile);
  ControlsRead r;
  r.controls = default_controls();
  r.damaged = read_section(f, kKeys, false, r.controls.keys);
  // The section is read before the `||` looks at the earlier result; the other way round, damaged
  // keys would leave the buttons unread.
  r.damaged = read_section(f, kButtons, true, r.controls.buttons) || r.damaged;
  return r;
}

bool write_controls(const Controls& c, const eng::Storage& storage) {
  eng::IniFile f = storage.open(kControlsFile);
  for (int i = 0; i < kActionCount; ++i) {
    f.write_string(kKeys, kActions[i].name, eng::key_name(c.keys[i]));
    f.write_string(kButtons, kActions[i].name, eng::button_name(c.buttons[i]));
  }
  return f.close();
}

void apply_controls(const Controls& c, eng::Input& input) {
  namespace key = eng::key;
  // An action and a screen code may share a key, as Space does for the cannon and kPress by
  // default, because each has its own bound code.
  for (int i = 0; i < kActionCount; ++i)
    input.bind(act(static_cast<Action>(i)), {c.keys[i], c.buttons[i]});
  input.bind(nav::kUp, {key::Up, key::ButtonUp});
  input.bind(nav::kDown, {key::Down, key::ButtonDown});
  input.bind(nav::kLeft, {key::Left, key::ButtonLeft});
  input.bind(nav::kRight, {key::Right, key::ButtonRight});
  input.bind(nav::kPress, {key::Enter, key::Space, key::ButtonA});
  input.bind(nav::kBack, {key::Esc, key::Backspace, key::ButtonB});
  input.bind(nav::kPageUp, {key::PageUp, key::ButtonLeftShoulder});
  input.bind(nav::kPageDown, {key::PageDown, key::ButtonRightShoulder});
}

eng::Navigation navigation_keys() {
  // Apart from Tab and Shift these are bound codes, so they answer only once apply_controls has
  // bound them.
  return {nav::kUp,      nav::kDown,      nav::kLeft, nav::kRight,
          eng::key::Tab, eng::key::Shift, nav::kPress};
}

std::string shown_key_name(int code) {
  if (eng::is_button(code)) {
    static constexpr std::pair<int, std::string_view> kShown[] = {
        {eng::key::ButtonA, "A"},
        {eng::key::ButtonB, "B"},
        {eng::key::ButtonX, "X"},
        {eng::key::ButtonY, "Y"},
        {eng::key::ButtonBack, "Back"},
        {eng::key::ButtonStart, "Start"},
        {eng::key::ButtonLeftStick, "L3"},
        {eng::key::ButtonRightStick, "R3"},
        {eng::key::ButtonLeftShoulder, "LB"},
        {eng::key::ButtonRightShoulder, "RB"},
        {eng::key::ButtonUp, "D-pad \u2191"},
        {eng::key::ButtonDown, "D-pad \u2193"},
        {eng::key::ButtonLeft, "D-pad \u2190"},
        {eng::key::ButtonRight, "D-pad \u2192"},
    };
    // A button without an entry falls through to the engine's own name.
    for (const auto& [c, name] : kShown)
      if (c == code) return std::string(name);
    return eng::button_name(code);
  }
  if (code == eng::key::Left) return "\u2190";
  if (code == eng::key::Right) return "\u2192";
  if (code == eng::key::Up) return "\u2191";
  if (code == eng::key::Down) return "\u2193";
  return eng::key_name(code);
}

}  // namespace game
