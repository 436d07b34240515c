#pragma once
// The local leaderboard: the best ten runs of this machine's player, kept in the data folder
// beside the save and committed the same way.
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage.hpp"

namespace game {

inline constexpr const char* kBoardFile = "leaderboard.ini";
inline constexpr std::size_t kBoardSize = 10;

// One run as it stood when its score was submitted.
struct BoardRun {
  double score = 0;
  double level = 0;          // levels won
  std::string hull, turret;  // the tank's catalogue titles
  std::string date;          // the player's local date, YYYY-MM-DD
  double number = 0;         // which run: a later submission of the same run replaces it
  friend bool operator==(const BoardRun&, const BoardRun&) = default;
};

// The best runs, best first; a score equal to a kept one stands after it.
struct Board {
  std::vector<BoardRun> runs;
  double next_number = 1;  // the number the next new run gets
  double newest = 0;       // the run submitted last (0: none yet)
};

// Puts `run` in its place: the entry of the same run number goes (unless it scored more), the
// run goes after every kept run with at least its score, and the board keeps its best ten.
// Returns whether the run is on the board.
bool enter_run(Board& board, const BoardRun& run);

struct BoardRead {
  Board board;
  // The file exists but could not be read whole (unreadable, cut short, garbled): what it
  // held is not to be written over.
  bool damaged = false;
};
// Reads what is readable of the board file; a missing file is an empty board.
[[nodiscard]] BoardRead read_board(const eng::Storage& storage);

// Writes the whole board and commits the file as the save is committed. False when it failed;
// the file on disk is then the previous one.
[[nodiscard]] bool write_board(const Board& board, const eng::Storage& storage);

// Moves a damaged board file aside, to leaderboard.ini.damaged (or .damaged-2, -3 ...), which
// the game never writes or removes. The path it went to, or empty when it could not be moved.
[[nodiscard]] std::filesystem::path set_board_aside(const eng::Storage& storage);

}  // namespace game
