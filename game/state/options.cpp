/*
 * Reads, writes and adjusts the player's options, held in a plain Options value. Volumes and four
 * switches go through the file as numbers, while the options that shape a session go as text
 * through one table of write and read functions. Loading, saving, session_options and
 * set_session_option walk that same table, so a recording and the file hold the same text. Values
 * that cannot be used fall back to the initialisers of a fresh Options.
 */
#include "game/state/options.hpp"

#include <algorithm>
#include <cmath>

#include "engine/reals.hpp"

namespace game {
namespace {

constexpr const char* kSection = "options";

// A volume on the file is a whole number of steps from 0 to 100; anything else is damage.
int read_percent(const eng::IniFile& f, const char* key, int fallback) {
  const double v = f.read_real(kSection, key, fallback);
  // The test is negated so that a NaN, which fails both comparisons, also takes the fallback.
  if (!(v >= 0 && v <= 100)) return fallback;
  // The range check comes first, so the rounding cannot leave 0 to 100: 47 gives 4.7, then 5, then
  // 50, and 45 rounds up to 50 too.
  return static_cast<int>(std::lround(v / kVolumeStep)) * kVolumeStep;
}

// Only 0 and 1 are switches.
bool switch_value(double v, bool fallback) {
  if (v == 0) return false;
  if (v == 1) return true;
  return fallback;
}

bool read_switch(const eng::IniFile& f, const char* key, bool fallback) {
  return switch_value(f.read_real(kSection, key, fallback ? 1 : 0), fallback);
}

// A difficulty must be listed here to be read back; one that is missing would read as Standard.
constexpr std::array<Difficulty, 2> kDifficulties{Difficulty::Standard, Difficulty::Recruit};

// The words between blanks or commas of a list.
std::vector<std::string_view> list_words(std::string_view text) {
  // The words are views into `text`, which must outlive them.
  std::vector<std::string_view> out;
  auto apart = [](char c) { return c == ' ' || c == '\t' || c == ','; };
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && apart(text[i])) ++i;
    const std::size_t start = i;
    while (i < text.size() && !apart(text[i])) ++i;
    if (i > start) out.push_back(text.substr(start, i - start));
  }
  return out;
}

// The options of session_options: how each is written on the file and read back from it.
struct SessionOption {
  const char* key;
  std::string (*write)(const Options&);
  void (*read)(Options&, std::string_view);
};

constexpr SessionOption kSessionOptions[] = {
    // Large text moves the briefing and the HUD's band, and with the band the camera.
    {"large_text", [](const Options& o) { return std::string(o.large_text ? "1" : "0"); },
     [](Options& o, std::string_view text) {
       // Text that is no number becomes -1, which switch_value turns into the default as it does 2
       // or 0.5.
       double v = -1;
       o.large_text = switch_value(eng::read_real(text, v) ? v : -1, Options{}.large_text);
     }},
    {"hints", [](const Options& o) { return std::string(o.hints ? "1" : "0"); },
     [](Options& o, std::string_view text) {
       double v = -1;
       o.hints = switch_value(eng::read_real(text, v) ? v : -1, Options{}.hints);
     }},
    // The names of the hints done, in their order; a name that is no hint's is passed over.
    {"hints_done",
     [](const Options& o) {
       std::string out;
       for (int i = 0; i < kHintCount; ++i)
         if (o.hints_done[i]) out += (out.empty() ? "" : " ") + std::string(kHintNames[i]);
       return out;
     },
     [](Options& o, std::string_view text) {
       // Cleared first, so the list replaces the hints done rather than adding to them: "drive
       // cannon" sets entries 0 and 2 alone.
       o.hints_done = {};
       for (const std::string_view word : list_words(text)) {
         const auto* at = std::find(kHintNames.begin(), kHintNames.end(), word);
         if (at != kHintNames.end()) o.hints_done[at - kHintNames.begin()] = true;
       }
     }},
    // An unknown difficulty reads as Standard.
    {"difficulty", [](const Options& o) { return std::string(difficulty_name(o.difficulty)); },
     [](Options& o, std::string_view text) {
       o.difficulty = Difficulty::Standard;
       for (const Difficulty d : kDifficulties)
         if (difficulty_name(d) == text) o.difficulty = d;
     }},
};

}  // namespace

std::string_view difficulty_name(Difficulty d) {
  return d == Difficulty::Recruit ? "recruit" : "standard";
}

void set_hints(Options& o, bool on) {
  // Progress is cleared on the change from off to on; a call with the hints already on keeps what
  // was done.
  if (on && !o.hints) o.hints_done = {};
  o.hints = on;
}

bool all_hints_done(const Options& o) {
  return std::all_of(o.hints_done.begin(), o.hints_done.end(), [](bool done) { return done; });
}

Options load_options(const eng::Storage& storage) {
  const eng::IniFile f = storage.open(kOptionsFile);
  const Options d;
  Options o;
  o.music_percent = read_percent(f, "music_volume", d.music_percent);
  o.effects_percent = read_percent(f, "effects_volume", d.effects_percent);
  o.mute = read_switch(f, "mute", d.mute);
  o.fullscreen = read_switch(f, "fullscreen", d.fullscreen);
  o.pause_on_focus_loss = read_switch(f, "pause_on_focus_loss", d.pause_on_focus_loss);
  o.vibration = read_switch(f, "vibration", d.vibration);
  // A key the file lacks leaves the initial value in `o`; one that is there goes to its reader
  // even when its text is empty.
  for (const SessionOption& s : kSessionOptions)
    if (f.has(kSection, s.key)) s.read(o, f.read_string(kSection, s.key, ""));
  return o;
}

bool save_options(const Options& o, const eng::Storage& storage) {
  eng::IniFile f = storage.open(kOptionsFile);
  f.write_real(kSection, "music_volume", o.music_percent);
  f.write_real(kSection, "effects_volume", o.effects_percent);
  f.write_real(kSection, "mute", o.mute ? 1 : 0);
  f.write_real(kSection, "fullscreen", o.fullscreen ? 1 : 0);
  f.write_real(kSection, "pause_on_focus_loss", o.pause_on_focus_loss ? 1 : 0);
  f.write_real(kSection, "vibration", o.vibration ? 1 : 0);
  for (const SessionOption& s : kSessionOptions) f.write_string(kSection, s.key, s.write(o));
  return f.close();
}

std::vector<OptionLine> session_options(const Options& o) {
  std::vector<OptionLine> out;
  for (const SessionOption& s : kSessionOptions) out.push_back({s.key, s.write(o)});
  return out;
}

// True means that the key is known, not that the value was good.
bool set_session_option(Options& o, std::string_view key, std::string_view value) {
  for (const SessionOption& s : kSessionOptions) {
    if (key != s.key) continue;
    s.read(o, value);
    return true;
  }
  return false;
}

Options with_overrides(Options o, const RunOverrides& r) {
  if (r.mute) o.mute = true;
  if (r.fullscreen) o.fullscreen = true;
  // Tested after fullscreen, so windowed wins when a run asks for both.
  if (r.windowed) o.fullscreen = false;
  return o;
}

eng::Mix audio_mix(const Options& o) {
  // Dividing by 100.0 keeps the fraction: 70 gives 0.7, where whole numbers would give 0.
  return {o.music_percent / 100.0, o.effects_percent / 100.0, o.mute};
}

}  // namespace game
