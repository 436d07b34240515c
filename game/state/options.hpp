#pragma once
// What the player sets on the options screen. Kept in options.ini in the data folder, beside
// the save and never in it, committed the same way.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio.hpp"
#include "engine/storage.hpp"

namespace game {

inline constexpr const char* kOptionsFile = "options.ini";
// The volumes move in tenths.
inline constexpr int kVolumeStep = 10;

// How hard the battles are. Standard plays by the game's rules as they stand; Recruit is meant
// for a new player and changes no rule yet.
enum class Difficulty { Standard, Recruit };
[[nodiscard]] std::string_view difficulty_name(Difficulty d);

// The hints a new player is shown in battle, one for each thing he learns to do, in the order
// they come. Each goes for good once the player has done what it teaches.
enum class Hint { Drive, Turret, Cannon, MachineGun, Truck, LeaveTank };
inline constexpr int kHintCount = 6;
// Their names in options.ini's list of the hints done.
inline constexpr std::array<std::string_view, kHintCount> kHintNames{
    "drive", "turret", "cannon", "machine_gun", "truck", "leave_tank"};
using HintsDone = std::array<bool, kHintCount>;

struct Options {
  int music_percent = 100;  // 0 to 100, in volume steps
  int effects_percent = 100;
  bool mute = false;
  bool fullscreen = false;
  bool pause_on_focus_loss = true;
  bool large_text = false;  // every text a quarter larger
  bool vibration = true;    // hits, the cannon and a lost tank are felt
  bool hints = true;        // the battle's hints until their actions are done
  HintsDone hints_done{};   // the hints whose actions the player has done
  Difficulty difficulty = Difficulty::Standard;
  friend bool operator==(const Options&, const Options&) = default;
};

// Turns the hints on or off; turned on again, they start afresh, as for a new player.
void set_hints(Options& o, bool on);
[[nodiscard]] bool all_hints_done(const Options& o);

// Command-line switches that hold for one run and are never written to the file.
struct RunOverrides {
  bool mute = false;
  bool windowed = false;
  bool fullscreen = false;
};

// Reads options.ini. A missing or damaged file reads as the defaults; a damaged or
// out-of-range value as its default.
[[nodiscard]] Options load_options(const eng::Storage& storage);
// Writes every option; false when the file could not be committed (the old one is kept).
[[nodiscard]] bool save_options(const Options& options, const eng::Storage& storage);
// The options as one run uses them.
[[nodiscard]] Options with_overrides(Options options, const RunOverrides& overrides);
// The options a session's course depends on (the rules, the battle's hints), one line each as
// options.ini writes them: a recording carries them, so that its replay plays as it did.
struct OptionLine {
  std::string key, value;
};
[[nodiscard]] std::vector<OptionLine> session_options(const Options& o);
// Sets one of those from its text; a value the file would not take reads as its default.
// False when `key` is none of them.
[[nodiscard]] bool set_session_option(Options& o, std::string_view key, std::string_view value);
// The volumes the audio back-end plays at.
[[nodiscard]] eng::Mix audio_mix(const Options& options);
// How much larger than made the texts are drawn.
inline constexpr double kLargeTextScale = 1.25;
[[nodiscard]] inline double text_scale(const Options& o) {
  return o.large_text ? kLargeTextScale : 1;
}

}  // namespace game
