#include "app/run.hpp"

#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "app/local_profile.hpp"
#include "engine/dump.hpp"
#include "engine/file_commit.hpp"
#include "engine/frame_pacer.hpp"
#include "engine/offline_services.hpp"
#include "engine/script.hpp"
#include "engine/sdl/program_dir.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_services.hpp"
#include "engine/sdl/user_data_dir.hpp"
#include "engine/silent.hpp"
#include "game/campaign_json.hpp"
#include "game/game.hpp"
#include "game/services/local_services.hpp"
#include "game/sounds/sound_bank.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

// The assets of the game as installed (PREFIX/bin/steelfront with PREFIX/share/steelfront) and
// of the build tree, which has the same layout; --assets comes first.
fs::path find_assets(const Options& o) {
  if (o.assets) return *o.assets;
  const auto program = eng::sdl::program_dir();
  if (!program) throw std::runtime_error("cannot tell where the game is installed; give --assets DIR");
  const fs::path installed = (*program / ".." / "share" / "steelfront").lexically_normal();
  if (fs::exists(installed / "sprites.json")) return installed;
  throw std::runtime_error("no assets in " + installed.string() + "; give --assets DIR");
}

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// A script's error, with the script it is in.
std::runtime_error script_failure(const Options& o, const eng::ScriptError& e) {
  return std::runtime_error(o.script->string() + ": " + e.what());
}

// The player's options as options.ini holds them and as this run uses them.
struct PlayerOptions {
  game::Options saved, in_use;
};

// One run of the game on a world whose back-ends are ready: start-up, frames, and the files
// the options ask for on the way out. The options carry the seed already chosen.
class Session {
 public:
  Session(const Options& o, const fs::path& assets, eng::World& world, eng::Services& services,
          std::optional<eng::Script> script, const PlayerOptions& player_options)
      : o_(o), world_(world), state_{game::Campaign{}, eng::Storage(*o.data_dir)} {
    state_.services = &services;
    if (!state_.storage.claim())
      std::cerr << "steelfront: another copy of the game is using " << o.data_dir->string()
                << "; progress of this copy will not be saved\n";
    state_.saved_options = player_options.saved;
    state_.options = player_options.in_use;
    if (script) player_.emplace(std::move(*script));
    const std::uint64_t seed = o.seed.value_or(0);
    world_.rng().reseed(seed);
    game::register_game(world_, assets, state_);
    // Where no platform serves (the desktop, the web), the game's own stand-ins do, unless the
    // command line or the settings turn them off.
    if (!o.offline && state_.settings.local_services) {
      local_.emplace(world_, services, system_user_name(), local_date);
      state_.services = &*local_;
      state_.local_services = &*local_;
    }
    if (player_) {
      try {
        player_->validate(world_);
      } catch (const eng::ScriptError& e) {
        throw script_failure(o, e);
      }
    }
    if (o.record) {
      record_.open(*o.record, std::ios::trunc);
      if (!record_) throw std::runtime_error("cannot write the recording " + o.record->string());
    }
    world_.start();
    if (o.scene) world_.enter_scene_now(*o.scene);
    if (o.record) {
      // Start-up has read the save: the recording starts from the same one.
      recorder_.emplace(record_, seed, eng::SessionStart{o.scene, state_.storage.last_read(game::kSaveFile)});
      world_.input().set_listener([this](const eng::InputEvent& e) { recorder_->record(world_.frame(), e); });
    }
  }

  [[nodiscard]] bool finished() const {
    return world_.ended() || world_.input().quit_requested() || (o_.frames && world_.frame() >= *o_.frames);
  }
  // Whether the frame about to run is the last one the options allow.
  [[nodiscard]] bool last_allowed_frame() const { return o_.frames && world_.frame() + 1 >= *o_.frames; }

  void step(bool draw) {
    if (player_) player_->feed(world_);
    world_.step(draw);
  }

  void finish() {
    if (o_.dump) {
      auto doc = eng::dump_world(world_);
      doc["campaign"] = game::campaign_json(state_.campaign);
      doc["options"] = game::options_json(state_.options);
      // A hand-edited save may hold bytes that are not UTF-8: they show as U+FFFD.
      const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
      std::ofstream out(*o_.dump, std::ios::trunc);
      out << text << '\n';
      if (!out) throw std::runtime_error("cannot write the dump " + o_.dump->string());
    }
  }

 private:
  const Options& o_;
  eng::World& world_;
  game::GameState state_;
  std::optional<game::LocalServices> local_;
  std::optional<eng::ScriptPlayer> player_;
  std::ofstream record_;
  std::optional<eng::ScriptRecorder> recorder_;
};

std::optional<eng::Script> read_script(const Options& o) {
  if (!o.script) return std::nullopt;
  try {
    return eng::load_script(*o.script);
  } catch (const eng::ScriptError& e) {
    throw script_failure(o, e);
  }
}

std::uint64_t choose_seed(const Options& o, const std::optional<eng::Script>& script) {
  if (o.seed) return *o.seed;
  if (script && script->seed) return *script->seed;
  return clock_seed();
}

int run_headless(const Options& o, const fs::path& assets, const eng::SpriteCatalog& sprites,
                 std::optional<eng::Script> script, const PlayerOptions& player_options) {
  eng::SilentAudio audio;
  eng::NoEffects effects;
  eng::World world(eng::Platform{nullptr, nullptr, &audio, &effects, &sprites});
  eng::OfflineServices services(o.verbose);
  Options seeded = o;
  seeded.seed = choose_seed(o, script);
  Session session(seeded, assets, world, services, std::move(script), player_options);
  while (!session.finished()) session.step(false);
  session.finish();
  return 0;
}

int run_window(const Options& o, const fs::path& assets, const eng::SpriteCatalog& sprites,
               std::optional<eng::Script> script, const PlayerOptions& player_options) {
  eng::sdl::Options so;
  so.assets = assets;
  so.fullscreen = player_options.in_use.fullscreen;
  so.renderer = o.software ? "software" : "";
  so.offscreen = o.offscreen;
  eng::sdl::SdlPlatform sdl(so, sprites, game::make_sound_bank());
  eng::World world(sdl.platform());
  eng::sdl::SdlServices services(o.verbose);
  Options seeded = o;
  seeded.seed = choose_seed(o, script);
  Session session(seeded, assets, world, services, std::move(script), player_options);
  eng::FramePacer pacer;
  while (!session.finished()) {
    if (!sdl.pump(world.input())) {
      // The window was closed: one more frame takes in the quit, so a recording ends with it.
      session.step(false);
      break;
    }
    // Offscreen nobody watches: run as fast as possible and draw every frame.
    const int due = sdl.offscreen() ? 1 : pacer.frames_due(sdl.now());
    for (int i = 0; i < due && !session.finished(); ++i) {
      session.step(i == due - 1 || session.last_allowed_frame());
    }
    if (due == 0) sdl.sleep(pacer.seconds_to_next());
  }
  session.finish();
  if (o.screenshot && !sdl.screenshot(*o.screenshot))
    throw std::runtime_error("cannot write the screenshot " + o.screenshot->string());
  return 0;
}

// A fresh folder for a replay's save, removed with everything in it when the replay ends.
class ReplayFolder {
 public:
  ReplayFolder() {
    std::error_code ec;
    std::string name = (fs::temp_directory_path(ec) / "steelfront-replay-XXXXXX").string();
    if (ec || !::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for the replay's save");
    path_ = name;
  }
  ~ReplayFolder() {
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  ReplayFolder(const ReplayFolder&) = delete;
  ReplayFolder& operator=(const ReplayFolder&) = delete;
  [[nodiscard]] const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Puts a recording's save in `dir` for the replay. A folder that holds another save already is
// left alone: the replay stops rather than write over someone's progress.
fs::path place_recorded_save(const fs::path& dir, const std::string& save, const fs::path& script) {
  const fs::path file = dir / game::kSaveFile;
  const eng::FileRead there = eng::read_file(file);
  if (there.status == eng::FileRead::Status::Read && there.bytes == save) return dir;
  if (there.status != eng::FileRead::Status::Missing)
    throw std::runtime_error(file.string() + " is not the save " + script.string() +
                             " started from; replay it without --data-dir, or with an empty folder");
  const eng::Storage folder(dir);
  if (!folder.commit(game::kSaveFile, save))
    throw std::runtime_error("cannot place the replay's save: " + folder.failure(game::kSaveFile));
  return dir;
}

}  // namespace

int run(const Options& o) {
  const fs::path assets = find_assets(o);
  const auto sprites = eng::SpriteCatalog::load(assets / "sprites.json");
  auto script = read_script(o);
  Options resolved = o;
  if (!resolved.scene && script && script->scene) resolved.scene = script->scene;
  // A recording replays from the save it started from, never from the player's own.
  std::optional<ReplayFolder> replay;
  if (script && script->save) {
    if (!resolved.data_dir) replay.emplace();
    resolved.data_dir = place_recorded_save(replay ? replay->path() : *resolved.data_dir, *script->save,
                                            *o.script);
  }
  if (!resolved.data_dir) resolved.data_dir = eng::sdl::user_data_dir();
  PlayerOptions player_options;
  player_options.saved = game::load_options(eng::Storage(*resolved.data_dir));
  player_options.in_use = game::with_overrides(player_options.saved, {o.mute, o.windowed, o.fullscreen});
  return o.headless ? run_headless(resolved, assets, sprites, std::move(script), player_options)
                    : run_window(resolved, assets, sprites, std::move(script), player_options);
}

}  // namespace app
