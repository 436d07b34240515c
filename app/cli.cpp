// The command line (CLI11 is slow to compile: it stays in this one file).
#include <CLI/CLI.hpp>
#include <charconv>
#include <iostream>
#include <tuple>
#include <utility>

#include "app/options.hpp"
#include "steelfront/version.hpp"

namespace app {
namespace {

// A whole number from 0 to 2^64 - 1 in plain digits: no sign, nothing around it.
std::optional<std::uint64_t> whole_number(const std::string& text) {
  // from_chars stops quietly at the first character it cannot use, so the text is checked to be
  // digits throughout beforehand. Leading zeros pass: "007" gives 7.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  std::uint64_t v = 0;
  const auto res = std::from_chars(text.data(), text.data() + text.size(), v);
  // Digits alone can still be too large: 18446744073709551616, one past the largest value, comes
  // back as result_out_of_range and gives no number.
  if (res.ec != std::errc{} || res.ptr != text.data() + text.size()) return std::nullopt;
  return v;
}

// What --help says after the options: where the campaign lives and what each file holds.
constexpr const char* kDataFolder =
    "The data folder (--data-dir, by default ~/.local/share/Tarnwick/Steelfront/ on Linux, or\n"
    "$XDG_DATA_HOME/Tarnwick/Steelfront/ when XDG_DATA_HOME is set; the site's own storage in a\n"
    "browser) holds:\n"
    "  savedata.ini     the campaign: war funds, stars, spins, supplies, the tank, the level\n"
    "                   reached and the high score\n"
    "  leaderboard.ini  the best ten runs played on this machine\n"
    "  options.ini      what the options screen sets: volumes, mute, fullscreen, pausing\n"
    "  controls.ini     the keys and controller buttons of the battle's actions\n"
    "  steelfront.lock  held by the copy of the game that uses the folder\n"
    "--export FILE and --import FILE carry the campaign's files in one file to another folder or\n"
    "machine; files the game once could not read, and the campaign an import replaced, are kept\n"
    "beside them under dated names.";

}  // namespace

// Works in three stages: declare the options, let CLI11 parse, then check and copy the values.
// Flags are bound straight to `out`, while options with a value go to local strings first, so that
// an option not given leaves its optional empty. An empty result tells main to go on; 0 follows
// --help or --version, and 2 any error. After an error `out` may be partly filled, and main
// returns without using it.
std::optional<int> parse_command_line(int argc, char** argv, Options& out) {
  CLI::App cli{"Steelfront: a top-down tank battle game.", "steelfront"};
  cli.footer(kDataFolder);
  cli.set_version_flag("--version", std::string("steelfront ") + steelfront::kVersion);
  cli.add_flag("--headless", out.headless,
               "No window and no sound device; run as fast as possible");
  cli.add_flag("--offscreen", out.offscreen,
               "Render without showing a window (screenshots without a display)");
  auto* o_full = cli.add_flag("--fullscreen", out.fullscreen,
                              "Start in fullscreen (F11 or Alt+Enter toggles)");
  // Giving both is a parse error, so later code never has to choose between --windowed and
  // --fullscreen.
  cli.add_flag("--windowed", out.windowed,
               "Start in a window, whatever the options say (this run only)")
      ->excludes(o_full);
  cli.add_flag("--mute", out.mute, "No sound this run, whatever the options say");
  cli.add_flag("--software", out.software, "Use the software renderer");
  cli.add_flag("--offline", out.offline,
               "Play without the game's own leaderboard and rewarded reel: nobody is signed in and "
               "no video loads");
  cli.add_flag("--verbose", out.verbose, "Write the services' debug lines to standard error");
  // Plain values for CLI11, moved into the optionals when given. Numbers are read as text and
  // checked here: CLI11 would wrap -1 round to the largest number.
  std::string seed, frames, view_width;
  std::string data_dir, assets, scene, script, dump, record, screenshot, sounds_dir, export_to,
      import_from;
  // The pointers returned for these options are kept because count() is what later tells an option
  // that was given from one left out; the string alone cannot, being empty at first in either
  // case.
  auto* o_seed =
      cli.add_option("--seed", seed, "Seed the game's generator with N instead of the clock");
  auto* o_data = cli.add_option(
      "--data-dir", data_dir,
      "Folder of the campaign and the player's settings (default: the per-user data folder)");
  // The folder is checked while parsing, so a wrong path ends in the ParseError branch below and
  // not during start-up.
  auto* o_assets = cli.add_option("--assets", assets,
                                  "Folder of the game's assets (default: ../share/steelfront or "
                                  "../share/games/steelfront beside the program)")
                       ->check(CLI::ExistingDirectory);
  auto* o_frames = cli.add_option("--frames", frames, "Stop after N frames");
  auto* o_width = cli.add_option(
      "--view-width", view_width,
      "Play with a GUI N units wide (960 to 1680) by 720, whatever the window's shape");
  auto* o_scene =
      cli.add_option("--scene", scene, "After start-up, enter scene NAME instead of the title");
  auto* o_script =
      cli.add_option("--script", script, "Feed input from FILE (FRAME VERB ARGS per line)")
          ->check(CLI::ExistingFile);
  auto* o_dump = cli.add_option("--dump", dump, "On exit, write the game's state as JSON to FILE");
  auto* o_record = cli.add_option(
      "--record", record, "Write the seed and every input event to FILE, replayable with --script");
  auto* o_shot = cli.add_option("--screenshot", screenshot,
                                "After the last frame, write what the window shows as a PNG");
  auto* o_sounds = cli.add_option("--export-sounds", sounds_dir,
                                  "Write every sound the game makes to DIR as NAME.wav, named as "
                                  "the files in assets/sounds/ that replace them, and stop");
  auto* o_export = cli.add_option(
      "--export", export_to,
      "Write the campaign of the data folder (its save, board and options) to FILE, then stop");
  // main looks at export_to first and returns from there, so without this exclusion an --import
  // given beside --export would be dropped without a word.
  auto* o_import =
      cli.add_option("--import", import_from,
                     "Check the campaign in FILE (from --export), move the data folder's own "
                     "aside under dated names, put FILE's in its place, then stop")
          ->excludes(o_export);
  try {
    // CLI11 reports --help and --version by throwing too, with types derived from ParseError.
    // Their handlers must stay above the general one, or asking for help would print an error and
    // return 2.
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::cout << cli.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    std::cout << cli.version() << '\n';
    return 0;
  } catch (const CLI::ParseError& e) {
    // One clear line: what was wrong.
    std::cerr << "steelfront: " << e.what() << " (see --help)\n";
    return 2;
  }
  // The tuples hold pointers, so copying them in the loop still reads the local strings and writes
  // into `out`. A new numeric option with the full 64-bit range needs only another tuple here.
  for (auto [option, text, target] :
       {std::tuple{o_seed, &seed, &out.seed}, std::tuple{o_frames, &frames, &out.frames}}) {
    // Skipping keeps the optional empty, which differs from zero: without --seed, the seed comes
    // from the script or the clock, while --seed 0 is used as 0. Likewise --frames 0 means the
    // session is finished before its first step.
    if (!option->count()) continue;
    *target = whole_number(*text);
    if (!*target) {
      std::cerr << "steelfront: " << option->get_name() << " '" << *text
                << "' is not a whole number from 0 to 18446744073709551615 (see --help)\n";
      return 2;
    }
  }
  // An empty name would silently mean the current folder, or a file without a name.
  for (auto [option, text] : {std::pair{o_data, &data_dir}, std::pair{o_script, &script},
                              std::pair{o_dump, &dump}, std::pair{o_record, &record},
                              std::pair{o_shot, &screenshot}, std::pair{o_sounds, &sounds_dir},
                              std::pair{o_export, &export_to}, std::pair{o_import, &import_from}}) {
    // Only options that were given are tested, since the string of one left out is empty as well.
    if (option->count() && text->empty()) {
      std::cerr << "steelfront: " << option->get_name()
                << " needs a name, not an empty one (see --help)\n";
      return 2;
    }
  }
  if (o_width->count()) {
    const auto n = whole_number(view_width);
    // The range is tested on the 64-bit value, before the cast to int. Cast first, 4294968576
    // (2^32 + 1280) would usually turn into 1280 and pass. Both ends are allowed: 960 and 1680 are
    // accepted, 959 and 1681 refused.
    if (!n || *n < 960 || *n > 1680) {
      std::cerr << "steelfront: --view-width '" << view_width
                << "' is not a whole number from 960 to 1680 (see --help)\n";
      return 2;
    }
    out.view_width = static_cast<int>(*n);
  }
  // Copied only when given, because run and main treat an empty optional as leave to use their own
  // choice: the per-user data folder, the assets beside the program, or the scene named in the
  // script.
  if (o_data->count()) out.data_dir = data_dir;
  if (o_assets->count()) out.assets = assets;
  if (o_scene->count()) out.scene = scene;
  if (o_script->count()) out.script = script;
  if (o_dump->count()) out.dump = dump;
  if (o_record->count()) out.record = record;
  if (o_shot->count()) out.screenshot = screenshot;
  if (o_sounds->count()) out.export_sounds = sounds_dir;
  if (o_export->count()) out.export_to = export_to;
  if (o_import->count()) out.import_from = import_from;
  // Tested after the parse, as it concerns two options that are each valid alone: a headless run
  // is built without a window, so there would be no picture to write.
  if (out.headless && out.screenshot) {
    std::cerr << "steelfront: --screenshot needs a window; use --offscreen instead of --headless\n";
    return 2;
  }
  return std::nullopt;
}

}  // namespace app
