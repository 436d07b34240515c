/*
 * Answers the game's service calls with a local board and a queue of results. The board is read
 * from disk at its first use; after that the copy in memory is the one changed, and an accepted
 * score writes it out whole. Video calls set flags and queue results, which reach the game only
 * through take_results, and that same call turns a due request into a loaded video.
 */
#include "game/services/local_services.hpp"

#include <iostream>
#include <utility>

#include "game/services/board_screen.hpp"
#include "game/services/reward_reel.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/game_state.hpp"

namespace game {
namespace {

using eng::ServiceResult;

constexpr std::size_t kProfileBytes = 24;

// A name that fits the board's line: printable, trimmed, cut on a whole UTF-8 character.
std::string profile_name(const std::string& raw) {
  std::string out;
  for (unsigned char ch : raw)
    if (ch >= 0x20 && ch != 0x7f) out.push_back(static_cast<char>(ch));
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  while (!out.empty() && out.back() == ' ') out.pop_back();
  if (out.size() > kProfileBytes) {
    // With a two-byte character in bytes 23 and 24, out[24] is a continuation byte, so the cut
    // steps back to 23 and drops the character whole. Reading out[cut] stays in range because the
    // name is longer than the limit.
    std::size_t cut = kProfileBytes;
    while (cut > 0 && (static_cast<unsigned char>(out[cut]) & 0xC0) == 0x80) --cut;
    out.resize(cut);
  }
  return out.empty() ? "Commander" : out;
}

}  // namespace

LocalServices::LocalServices(eng::World& world, eng::Services& platform, std::string profile,
                             DateSource today)
    : world_(world),
      platform_(platform),
      profile_(profile_name(profile)),
      today_(std::move(today)) {}

// ---- Game services ----

const Board& LocalServices::board() { return stored_board(); }

Board& LocalServices::stored_board() {
  if (board_) return *board_;
  const eng::Storage& storage = state(world_).storage;
  BoardRead read = read_board(storage);
  board_ = std::move(read.board);
  if (read.damaged) {
    // What could not be read stays on disk, out of the way, and the board goes on with the rest.
    const auto aside = set_board_aside(storage);
    if (aside.empty()) {
      // commit_board checks this first; without it the next score would write over the file that
      // could not be moved.
      keep_off_file_ = true;
      std::cerr << "steelfront: " << (storage.dir() / kBoardFile).string()
                << " could not be read whole nor moved aside; it is left as it is and the board is "
                   "not saved\n";
    } else {
      std::cerr << "steelfront: " << (storage.dir() / kBoardFile).string()
                << " could not be read whole; kept as " << aside.string() << '\n';
    }
  }
  return *board_;
}

void LocalServices::submit_score(std::string_view, double score) {
  // Only a run that scored something is worth a place (the title's button submits the 0 that
  // every start begins with).
  if (!(score > 0)) return;
  Board& b = stored_board();
  const GameState& g = state(world_);
  // A new run takes a number once: with next_number at 7 it gets 7 and leaves 8. Submitting again
  // in the same run keeps 7, which lets enter_run replace the earlier entry.
  if (numbered_run_ != g.run) {
    numbered_run_ = g.run;
    run_number_ = b.next_number;
    b.next_number += 1;
  }
  const Campaign& c = g.campaign;
  const BoardRun run{score,    c.level,    hull_title(c.body), turret_title(c.turret),
                     today_(), run_number_};
  b.newest = run_number_;
  off_board_.reset();
  if (!enter_run(b, run)) off_board_ = run;
  commit_board();
}

void LocalServices::commit_board() {
  if (keep_off_file_) return;
  const eng::Storage& storage = state(world_).storage;
  if (write_board(*board_, storage)) {
    write_failure_told_ = false;
    return;
  }
  if (write_failure_told_) return;
  // One message per streak of failures: the next successful write arms it again.
  write_failure_told_ = true;
  std::cerr << "steelfront: could not write " << (storage.dir() / kBoardFile).string()
            << "; the board is kept for this session\n";
}

void LocalServices::show_leaderboards() {
  if (!board_screen_open(world_)) open_board_screen(world_);
}

// ---- Rewarded videos ----

void LocalServices::ad_result(ServiceResult::Type type) {
  pending_.push_back(ServiceResult{ServiceResult::Source::Ads, type, 0});
}

void LocalServices::load_rewarded(std::string_view) {
  // One video at a time: a new request replaces what was loaded or on its way.
  loaded_ = false;
  load_due_ = world_.frame() + kLoadFrames;
}

void LocalServices::show_rewarded() {
  if (!loaded_) return;
  loaded_ = false;
  // Counted before the reel opens, since reel_create picks its tip from this count less one.
  ++reels_shown_;
  ad_result(ServiceResult::Type::VideoOpened);
  ad_result(ServiceResult::Type::VideoStarted);
  open_reward_reel(world_);
}

void LocalServices::reel_ended(bool watched) {
  // Watched is queued ahead of closed: the services entity pays on the first and clears its viewed
  // mark on the second.
  if (watched) ad_result(ServiceResult::Type::VideoWatched);
  ad_result(ServiceResult::Type::VideoClosed);
}

std::vector<ServiceResult> LocalServices::take_results() {
  // A late poll still loads the video: requested on frame 100 it is due on 130, and a first poll
  // on 133 finds it.
  if (load_due_ && world_.frame() >= *load_due_) {
    load_due_.reset();
    loaded_ = true;
    ad_result(ServiceResult::Type::VideoLoaded);
  }
  return std::exchange(pending_, {});
}

LocalServices* local_services(eng::World& w) { return state(w).local_services; }

}  // namespace game
