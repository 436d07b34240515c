#pragma once
// The game's own stand-ins for a platform's online services, for the desktop and the web:
// - game services: the player is signed in to a local profile from the start; a submitted
//   score goes on the local leaderboard (leaderboard.hpp) and "show leaderboards" opens the
//   game's own board screen over the game;
// - rewarded videos: a requested video is loaded about a second later, and showing it plays
//   the game's own short reel over the game, which reports opened and started at once, watched
//   when it has run to its end, then closed (closed alone when the player shuts it early).
// Results come, as a platform's would, through take_results; the times count the world's
// frames, so a session replays the same. Addresses and debug lines go to the platform's
// services underneath.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/services/leaderboard.hpp"

namespace game {

// The player's local date as YYYY-MM-DD.
using DateSource = std::function<std::string()>;

class LocalServices final : public eng::Services {
 public:
  // About a second from a request to its video being loaded.
  static constexpr int kLoadFrames = 30;

  // `profile`: the player's name on the board; empty gives "Commander".
  LocalServices(eng::World& world, eng::Services& platform, std::string profile, DateSource today);

  [[nodiscard]] bool signed_in() const override { return true; }
  void start_sign_in() override {}
  void submit_score(std::string_view leaderboard, double score) override;
  void show_leaderboards() override;

  void start_ads(std::string_view) override {}
  void load_rewarded(std::string_view unit) override;
  void show_rewarded() override;

  void open_url(std::string_view url) override { platform_.open_url(url); }
  void log(std::string_view line) override { platform_.log(line); }
  [[nodiscard]] std::vector<eng::ServiceResult> take_results() override;

  // ---- What the screens ask and tell ----
  [[nodiscard]] const std::string& profile() const { return profile_; }
  [[nodiscard]] const Board& board();
  // The run submitted last in this session when it did not make the board.
  [[nodiscard]] const std::optional<BoardRun>& latest_off_board() const { return off_board_; }
  // The reel ended: run to its end (watched) or closed early.
  void reel_ended(bool watched);
  // The board's file was replaced (a campaign loaded): read it again at its next use.
  void forget_board() {
    board_.reset();
    keep_off_file_ = false;
  }
  // How many reels were shown in this session (the reel picks its briefing by it).
  [[nodiscard]] int reels_shown() const { return reels_shown_; }

 private:
  Board& stored_board();
  void ad_result(eng::ServiceResult::Type type);
  void commit_board();

  eng::World& world_;
  eng::Services& platform_;
  std::string profile_;
  DateSource today_;
  std::optional<Board> board_;  // read at first use; then kept here and written at each change
  bool keep_off_file_ = false;  // a damaged file that could not be moved aside is never written
  bool write_failure_told_ = false;
  std::optional<BoardRun> off_board_;
  std::optional<std::uint64_t> numbered_run_;  // the game's run that run_number_ belongs to
  double run_number_ = 0;
  std::optional<std::uint64_t> load_due_;  // the frame a requested video loads on
  bool loaded_ = false;
  int reels_shown_ = 0;
  std::vector<eng::ServiceResult> pending_;
};

// The stand-ins serving this world, or null.
[[nodiscard]] LocalServices* local_services(eng::World& w);

}  // namespace game
