// steelfront_bot: plays the first battle of fresh campaigns as a careful new player would and
// says how often it wins. See the README's section on the bot.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/bot/attempt.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kUsage =
    "usage: steelfront_bot [--seeds N] [--first-seed N] [--attempts N] [--battle-minutes N]\n"
    "                      [--difficulty standard|recruit] [--record DIR] [--assets DIR]\n"
    "                      [--trace]\n";

struct Args {
  int seeds = 10;
  std::uint64_t first_seed = 1;
  int attempts = 8;
  int battle_minutes = 15;
  std::string difficulty = "standard";
  game::Difficulty level = game::Difficulty::Standard;
  std::optional<fs::path> record;
  fs::path assets = SF_BOT_ASSETS;
  bool trace = false;
};

// Parses text as a whole number and throws, naming the option, when any of it is left over or the
// value is below `least`.
long long whole_number(const std::string& option, const std::string& text, long long least) {
  std::size_t used = 0;
  long long n = 0;
  try {
    n = std::stoll(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  // stoll stops at the first character it can't use: "12x" gives used 2 against a size of 3 and is
  // refused. A failed or out-of-range conversion leaves used at 0, which no text but an empty one
  // matches, hence the separate test for empty.
  if (used != text.size() || text.empty() || n < least)
    throw std::invalid_argument(option + " takes a whole number of at least " +
                                std::to_string(least) + ", not \"" + text + "\"");
  return n;
}

Args parse(int argc, char** argv) {
  Args a;
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--help") {
      // Ends the program at once, so options after --help are never looked at.
      std::cout << kUsage;
      std::exit(0);
    }
    if (opt == "--trace") {
      a.trace = true;
      continue;
    }
    // Options without a value must be handled above this line, since from here on the next
    // argument is consumed whatever it looks like.
    if (i + 1 >= argc) throw std::invalid_argument(opt + " needs a value\n" + kUsage);
    const std::string value = argv[++i];
    if (opt == "--seeds")
      a.seeds = static_cast<int>(whole_number(opt, value, 1));
    else if (opt == "--first-seed")
      a.first_seed = static_cast<std::uint64_t>(whole_number(opt, value, 0));
    else if (opt == "--attempts")
      a.attempts = static_cast<int>(whole_number(opt, value, 1));
    else if (opt == "--battle-minutes")
      a.battle_minutes = static_cast<int>(whole_number(opt, value, 1));
    else if (opt == "--difficulty")
      a.difficulty = value;
    else if (opt == "--record")
      a.record = value;
    else if (opt == "--assets")
      a.assets = value;
    else
      throw std::invalid_argument("unknown option " + opt + "\n" + kUsage);
  }
  // Matched after the loop, so the last --difficulty given decides, and the default name goes
  // through the same lookup.
  bool known = false;
  for (const game::Difficulty d : {game::Difficulty::Standard, game::Difficulty::Recruit})
    if (game::difficulty_name(d) == a.difficulty) {
      a.level = d;
      known = true;
    }
  if (!known)
    throw std::invalid_argument("--difficulty takes standard or recruit, not \"" + a.difficulty +
                                "\"");
  return a;
}

// Takes a copy because it sorts. An odd count gives the middle value, an even one the mean of the
// middle two: 1, 2, 4, 9 gives 3. An empty list gives 0.
double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Whole values lose their decimal: 3 prints as "3", 2.5 as "2.5".
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, v == static_cast<long long>(v) ? "%.0f" : "%.1f", v);
  return text;
}

const char* outcome_text(bot::Outcome o) {
  switch (o) {
    case bot::Outcome::Won:
      return "won";
    case bot::Outcome::Lost:
      return "lost";
    case bot::Outcome::GaveUp:
      return "given up";
  }
  return "";
}

}  // namespace

// Exits with 2 for bad arguments, 1 when play throws and 0 once the summary is out, however few
// seeds were won.
int main(int argc, char** argv) {
  Args args;
  try {
    args = parse(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "steelfront_bot: " << e.what() << '\n';
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  if (args.record) fs::create_directories(*args.record);
  // first_wins gets one entry per seed that was won, all_kills one per attempt over all seeds.
  std::vector<double> first_wins, all_kills;
  std::map<std::string, bot::DamageTaken> damage;
  std::map<std::string, int> shells;
  std::uint64_t frames = 0;
  int attempts_played = 0;
  try {
    for (int n = 0; n < args.seeds; ++n) {
      const std::uint64_t seed = args.first_seed + static_cast<std::uint64_t>(n);
      // A fresh campaign: an empty data folder of its own.
      const fs::path dir =
          fs::temp_directory_path() /
          ("steelfront-bot-" + std::to_string(::getpid()) + "-seed-" + std::to_string(seed));
      // The process id in the name keeps runs side by side apart; clearing first removes what an
      // earlier process with the same id may have left.
      fs::remove_all(dir);
      fs::create_directories(dir);
      std::vector<double> kills;
      int won_at = 0;
      // Attempts at one seed share the data folder, which is emptied between seeds but not between
      // attempts. The first win ends the seed.
      for (int a = 1; a <= args.attempts && !won_at; ++a) {
        bot::AttemptSetup setup;
        setup.assets = args.assets;
        setup.data_dir = dir;
        setup.difficulty = args.level;
        // Seed 3, attempt 2 gives 3002 for the game and 23759 for the bot. Game seeds stay
        // distinct across campaigns up to 1000 attempts each; beyond that they run into the next
        // seed's.
        setup.game_seed = seed * 1000 + static_cast<std::uint64_t>(a);
        setup.bot_seed = seed * 7919 + static_cast<std::uint64_t>(a);
        if (args.trace) setup.trace = &std::cerr;
        // Minutes to frames at 30 a second: the default 15 gives 27000.
        setup.battle_frames_most = static_cast<std::uint64_t>(args.battle_minutes) * 60 * 30;
        if (args.record)
          setup.record = *args.record /
                         ("seed" + std::to_string(seed) + "-attempt" + std::to_string(a) + ".txt");
        const bot::AttemptResult r = bot::play_attempt(setup);
        ++attempts_played;
        frames += r.frames;
        kills.push_back(r.kills);
        all_kills.push_back(r.kills);
        std::cout << "seed " << seed << " attempt " << a << ": " << outcome_text(r.outcome)
                  << " after " << number(r.battle_frames / 30.0) << " s of battle, "
                  << number(r.kills) << " enemies killed, turret " << r.turret << std::endl;
        // Attempts count from 1, which leaves 0 free to mean no win yet.
        if (r.outcome == bot::Outcome::Won) won_at = a;
        // This n is a shell count and hides the seed index of the outer loop.
        for (const auto& [end, n] : r.shells) shells[end] += n;
        for (const auto& [kind, d] : r.damage) {
          bot::DamageTaken& sum = damage[kind];
          sum.armor += d.armor;
          sum.hits += d.hits;
          sum.from_off_screen += d.from_off_screen;
        }
      }
      fs::remove_all(dir);
      std::cout << "seed " << seed << ": "
                << (won_at ? "first win at attempt " + std::to_string(won_at)
                           : "no win in " + std::to_string(args.attempts) + " attempts")
                << ", median kills per attempt " << number(median(kills)) << std::endl;
      // Seeds without a win stay out of the median: wins at attempts 2 and 4 and one seed lost
      // report 3, beside "2 of 3".
      if (won_at) first_wins.push_back(won_at);
    }
  } catch (const std::exception& e) {
    std::cerr << "steelfront_bot: " << e.what() << '\n';
    return 1;
  }
  // Real time for the whole run, printed next to the game time worked out from frames.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << "summary (" << args.difficulty << "): " << first_wins.size() << " of " << args.seeds
            << " seeds won within " << args.attempts << " attempts"
            << (first_wins.empty()
                    ? std::string()
                    : ", median attempts to a first win " + number(median(first_wins)))
            << "; median kills per attempt " << number(median(all_kills)) << " over "
            << attempts_played << " attempts; " << number(frames / 30.0 / 60) << " min of play in "
            << number(seconds) << " s" << std::endl;
  std::cout << "shells fired:";
  // The maps are ordered by key, so the entries here and in the armor line come in the same order
  // from run to run.
  for (const auto& [end, n] : shells) std::cout << ' ' << n << " into " << end << ';';
  std::cout << std::endl;
  std::cout << "armor lost to:";
  for (const auto& [kind, d] : damage)
    std::cout << ' ' << kind << ' ' << number(d.armor) << " (" << d.hits << " hits, "
              << number(d.from_off_screen) << " fired from off the screen);";
  std::cout << std::endl;
  return 0;
}
