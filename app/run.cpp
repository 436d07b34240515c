#include "app/run.hpp"

#include <chrono>
#include <stdexcept>

#include "app/export_sounds.hpp"
#include "app/session.hpp"
#include "app/window_run.hpp"
#include "engine/file_commit.hpp"
#include "engine/offline_services.hpp"
#include "engine/script.hpp"
#include "engine/sdl/program_dir.hpp"
#include "engine/sdl/user_data_dir.hpp"
#include "engine/silent.hpp"
#include "engine/temp_folder.hpp"
#include "game/game.hpp"
#ifdef __EMSCRIPTEN__
#include "app/browser_loop.hpp"
#endif

namespace fs = std::filesystem;

namespace app {
namespace {

// The assets of the game beside its program: PREFIX/bin/steelfront with PREFIX/share/steelfront
// (a prefix, the tarball and the build tree, which has the same layout), or /usr/games/steelfront
// with /usr/share/games/steelfront (the Debian package); --assets comes first.
fs::path find_assets(const Options& o) {
  if (o.assets) return *o.assets;
  const auto program = eng::sdl::program_dir();
  if (!program)
    throw std::runtime_error("cannot tell where the game is installed; give --assets DIR");
  const fs::path share = (*program / ".." / "share").lexically_normal();
  for (const fs::path& dir : {share / "steelfront", share / "games" / "steelfront"})
    if (fs::exists(dir / "sprites.json")) return dir;
  throw std::runtime_error("no assets in " + (share / "steelfront").string() + " or " +
                           (share / "games" / "steelfront").string() + "; give --assets DIR");
}

std::uint64_t clock_seed() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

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
  Options seeded = o;
  seeded.seed = choose_seed(o, script);
#ifdef __EMSCRIPTEN__
  // The browser's frame callback runs the game from then on.
  return run_in_browser(std::move(seeded), assets, sprites, std::move(script), player_options);
#else
  WindowRun game(seeded, assets, sprites, std::move(script), player_options);
  while (game.tick()) game.wait_for_next_frame();
  game.finish();
  return 0;
#endif
}

// A recording replays with the settings of the game's that it was made with, whatever the data
// folder's options.ini says; like --mute, they hold for this run and are not written to the file.
void take_recorded_options(const Options& o, const eng::Script& script, game::Options& in_use) {
  for (const eng::ScriptOption& opt : script.options)
    if (!game::set_session_option(in_use, opt.key, opt.value))
      throw script_failure(o, eng::ScriptError(opt.line, "unknown option '" + opt.key + "'"));
}

// Puts a recording's save in `dir` for the replay. A folder that holds another save already is
// left alone: the replay stops rather than write over someone's progress.
fs::path place_recorded_save(const fs::path& dir, const std::string& save, const fs::path& script) {
  const fs::path file = dir / game::kSaveFile;
  const eng::FileRead there = eng::read_file(file);
  if (there.status == eng::FileRead::Status::Read && there.bytes == save) return dir;
  if (there.status != eng::FileRead::Status::Missing)
    throw std::runtime_error(
        file.string() + " is not the save " + script.string() +
        " started from; replay it without --data-dir, or with an empty folder");
  const eng::Storage folder(dir);
  if (!folder.commit(game::kSaveFile, save))
    throw std::runtime_error("cannot place the replay's save: " + folder.failure(game::kSaveFile));
  return dir;
}

}  // namespace

int run(const Options& o) {
  if (o.export_sounds) return export_sounds(*o.export_sounds);
  const fs::path assets = find_assets(o);
  const auto sprites = eng::SpriteCatalog::load(assets / "sprites.json");
  auto script = read_script(o);
  Options resolved = o;
  if (!resolved.scene && script && script->scene) resolved.scene = script->scene;
  // A recording replays from the save it started from, never from the player's own.
  std::optional<eng::TempFolder> replay;
  if (script && script->save) {
    if (!resolved.data_dir) replay.emplace("the replay's save");
    resolved.data_dir =
        place_recorded_save(replay ? replay->path() : *resolved.data_dir, *script->save, *o.script);
  }
  if (!resolved.data_dir) resolved.data_dir = eng::sdl::user_data_dir();
  PlayerOptions player_options;
  player_options.saved = game::load_options(eng::Storage(*resolved.data_dir));
  player_options.in_use =
      game::with_overrides(player_options.saved, {o.mute, o.windowed, o.fullscreen});
  if (script) take_recorded_options(o, *script, player_options.in_use);
#ifdef __EMSCRIPTEN__
  // A page runs on after this returns; its files live in memory and go with the page.
  if (replay && !o.headless) replay->keep();
#endif
  return o.headless ? run_headless(resolved, assets, sprites, std::move(script), player_options)
                    : run_window(resolved, assets, sprites, std::move(script), player_options);
}

}  // namespace app
