/*
 * Joins the state kept beside the world to the disk, the window, the sound and the input. Options
 * and controls change in memory first and are written afterwards, so a failed write costs the
 * player nothing during the run. Flags in the state keep a repeated failure from being reported
 * again.
 */
#include "game/state/game_state.hpp"

#include <filesystem>
#include <iostream>

#include "engine/file_commit.hpp"
#include "engine/offline_services.hpp"
#include "game/state/asset_names.hpp"

namespace game {

eng::Services& services(eng::World& w) {
  // Stateless, so one serves every world that was given none.
  static eng::OfflineServices offline;
  eng::Services* s = state(w).services;
  return s ? *s : offline;
}

namespace {

// A file that cannot be written is said with why and what the player keeps. A copy of the game
// that could not claim its folder said at start that it would not save.
void tell_failed_write(const eng::Storage& storage, const char* file, const char* kept) {
  if (!storage.not_claimed().empty()) return;
  std::cerr << "steelfront: could not write " << (storage.dir() / file).string() << " ("
            << storage.failure(file) << "); " << kept << '\n';
}

}  // namespace

void save_campaign(eng::World& w) {
  GameState& g = state(w);
  // The notice is updated last, so the test below still sees how the save before this one went.
  const bool saved = campaign_save(g.campaign, g.storage);
  // Said once for each run of failures, on standard error and on the screen.
  if (!saved && !g.save_notice.failing)
    tell_failed_write(g.storage, kSaveFile, "this run's progress is kept until a save succeeds");
  note_save(g.save_notice, saved, w.frame());
}

void mark_shot(eng::World& w, const eng::Entity& shooter) {
  std::vector<ShotMark>& marks = state(w).hud.shot_marks;
  const ShotMark mark{shooter.handle(), shooter.pos(), kShotMarkFrames};
  for (ShotMark& m : marks) {
    // A shooter already marked is refreshed in place: one with 10 frames left goes back to 45, at
    // its new position. This keeps one mark per shooter.
    if (m.shooter == mark.shooter) {
      m = mark;
      return;
    }
  }
  marks.push_back(mark);
}

void apply_options(eng::World& w) {
  const Options& o = state(w).options;
  w.audio().set_mix(audio_mix(o));
  // A world may have no window; the sound mix is set all the same.
  if (eng::Window* window = w.window()) {
    window->set_fullscreen(o.fullscreen);
    window->set_text_scale(text_scale(o));
  }
}

void vibrate(eng::World& w, double strength, int milliseconds) {
  eng::Window* window = w.window();
  if (window && state(w).options.vibration) window->vibrate(strength, milliseconds);
}

void keep_options(eng::World& w, const std::function<void(Options&)>& change) {
  GameState& g = state(w);
  // The change runs on each copy separately, so a value the command line set for this run does not
  // reach options.ini. `change` must therefore bear being called twice.
  change(g.options);
  change(g.saved_options);
  if (!save_options(g.saved_options, g.storage) && !g.options_failure_told) {
    g.options_failure_told = true;
    tell_failed_write(g.storage, kOptionsFile, "the options hold until the game ends");
  }
}

void change_options(eng::World& w, const std::function<void(Options&)>& change) {
  keep_options(w, change);
  apply_options(w);
}

void load_controls(eng::World& w) {
  GameState& g = state(w);
  const ControlsRead read = read_controls(g.storage);
  g.controls = read.controls;
  apply_controls(g.controls, w.input());
  w.set_navigation(navigation_keys());
  // A copy that did not claim the folder leaves the damaged file untouched, though it plays with
  // the repaired bindings.
  if (!read.damaged || !g.storage.not_claimed().empty()) return;
  const std::filesystem::path file = g.storage.dir() / kControlsFile;
  // A fresh name each time, so an earlier damaged file set aside is not replaced.
  const std::filesystem::path aside = eng::unused_name(file.string() + ".damaged");
  std::error_code ec;
  std::filesystem::copy_file(file, aside, ec);
  std::cerr << "steelfront: " << file.string() << " could not be read whole; "
            << (ec ? std::string("the keys it could not name are the defaults")
                   : "kept as " + aside.string() +
                         ", and the keys it could not name are the defaults")
            << '\n';
  // Rewritten only once the copy exists; otherwise the player's own lines would be lost with the
  // damaged file.
  if (!ec && !write_controls(g.controls, g.storage)) {
    // The flag is shared with change_controls, which then stays silent about later failures.
    g.controls_failure_told = true;
    tell_failed_write(g.storage, kControlsFile, "the controls hold until the game ends");
  }
}

void change_controls(eng::World& w, const Controls& controls) {
  GameState& g = state(w);
  g.controls = controls;
  // Bound before the write, so the new keys work even if it fails.
  apply_controls(g.controls, w.input());
  if (!write_controls(g.controls, g.storage) && !g.controls_failure_told) {
    g.controls_failure_told = true;
    tell_failed_write(g.storage, kControlsFile, "the controls hold until the game ends");
  }
}

void start_up(eng::World& w) {
  // Music already playing is left to run on, so a return to start-up does not restart it.
  if (!w.audio().playing(sndTitleMusic)) w.audio().play(sndTitleMusic, true);
  campaign_load(campaign(w), state(w).storage);
  ++state(w).run;
}

}  // namespace game
