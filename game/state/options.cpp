#include "game/state/options.hpp"

#include <cmath>

namespace game {
namespace {

constexpr const char* kSection = "options";

// A volume on the file is a whole number of steps from 0 to 100; anything else is damage.
int read_percent(const eng::IniFile& f, const char* key, int fallback) {
  const double v = f.read_real(kSection, key, fallback);
  if (!(v >= 0 && v <= 100)) return fallback;
  return static_cast<int>(std::lround(v / kVolumeStep)) * kVolumeStep;
}

// Only 0 and 1 are switches.
bool read_switch(const eng::IniFile& f, const char* key, bool fallback) {
  const double v = f.read_real(kSection, key, fallback ? 1 : 0);
  if (v == 0) return false;
  if (v == 1) return true;
  return fallback;
}

}  // namespace

Options load_options(const eng::Storage& storage) {
  const eng::IniFile f = storage.open(kOptionsFile);
  const Options d;
  Options o;
  o.music_percent = read_percent(f, "music_volume", d.music_percent);
  o.effects_percent = read_percent(f, "effects_volume", d.effects_percent);
  o.mute = read_switch(f, "mute", d.mute);
  o.fullscreen = read_switch(f, "fullscreen", d.fullscreen);
  o.pause_on_focus_loss = read_switch(f, "pause_on_focus_loss", d.pause_on_focus_loss);
  o.large_text = read_switch(f, "large_text", d.large_text);
  o.vibration = read_switch(f, "vibration", d.vibration);
  return o;
}

bool save_options(const Options& o, const eng::Storage& storage) {
  eng::IniFile f = storage.open(kOptionsFile);
  f.write_real(kSection, "music_volume", o.music_percent);
  f.write_real(kSection, "effects_volume", o.effects_percent);
  f.write_real(kSection, "mute", o.mute ? 1 : 0);
  f.write_real(kSection, "fullscreen", o.fullscreen ? 1 : 0);
  f.write_real(kSection, "pause_on_focus_loss", o.pause_on_focus_loss ? 1 : 0);
  f.write_real(kSection, "large_text", o.large_text ? 1 : 0);
  f.write_real(kSection, "vibration", o.vibration ? 1 : 0);
  return f.close();
}

Options with_overrides(Options o, const RunOverrides& r) {
  if (r.mute) o.mute = true;
  if (r.fullscreen) o.fullscreen = true;
  if (r.windowed) o.fullscreen = false;
  return o;
}

eng::Mix audio_mix(const Options& o) {
  return {o.music_percent / 100.0, o.effects_percent / 100.0, o.mute};
}

}  // namespace game
