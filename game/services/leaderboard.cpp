#include "game/services/leaderboard.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/file_commit.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kHead = "board";
constexpr double kMissing = std::numeric_limits<double>::quiet_NaN();

std::string run_section(std::size_t i) { return "run" + std::to_string(i + 1); }

enum class FileState { Missing, Text, Padded, Unreadable };

// What lies at the board's place: nothing, text, text with zero bytes in it (what a power cut
// can leave), or something that cannot be read as text (another kind of file, a read error).
FileState file_state(const fs::path& file) {
  std::error_code ec;
  const fs::file_status st = fs::status(file, ec);
  if (st.type() == fs::file_type::not_found) return FileState::Missing;
  if (ec || st.type() != fs::file_type::regular) return FileState::Unreadable;
  std::ifstream in(file, std::ios::binary);
  if (!in) return FileState::Unreadable;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FileState::Unreadable;
  return bytes.find('\0') == std::string::npos ? FileState::Text : FileState::Padded;
}

bool file_has_text(const fs::path& file) {
  std::error_code ec;
  return fs::is_regular_file(file, ec) && fs::file_size(file, ec) > 0;
}

}  // namespace

bool enter_run(Board& board, const BoardRun& run) {
  auto& runs = board.runs;
  const auto same = std::find_if(runs.begin(), runs.end(),
                                 [&](const BoardRun& r) { return r.number == run.number; });
  if (same != runs.end()) {
    if (same->score > run.score) return true;
    runs.erase(same);
  }
  const auto place = std::find_if(runs.begin(), runs.end(),
                                  [&](const BoardRun& r) { return r.score < run.score; });
  const auto at = runs.insert(place, run);
  const bool kept = static_cast<std::size_t>(at - runs.begin()) < kBoardSize;
  if (runs.size() > kBoardSize) runs.resize(kBoardSize);
  return kept;
}

BoardRead read_board(const eng::Storage& storage) {
  BoardRead out;
  const fs::path file = storage.dir() / kBoardFile;
  const FileState found = file_state(file);
  // What cannot be read is not opened at all; of a padded file the storage reads what it can.
  out.damaged = found == FileState::Unreadable || found == FileState::Padded;
  if (found == FileState::Unreadable) return out;
  const eng::IniFile ini = storage.open(kBoardFile);
  Board& b = out.board;
  const double next = ini.read_real(kHead, "next", kMissing);
  const double newest = ini.read_real(kHead, "newest", kMissing);
  const double count = ini.read_real(kHead, "runs", kMissing);
  // Every commit writes the head; a file with text but no head is not one of ours whole.
  if (std::isnan(next) || std::isnan(newest) || std::isnan(count))
    out.damaged = out.damaged || file_has_text(file);
  b.next_number = std::isnan(next) ? 1 : next;
  b.newest = std::isnan(newest) ? 0 : newest;
  // Compared as reals first: a hand-edited count may be any number at all.
  const std::size_t sections =
      std::isnan(count) || count < 0 || count > static_cast<double>(kBoardSize)
          ? kBoardSize
          : static_cast<std::size_t>(count);
  for (std::size_t i = 0; i < sections; ++i) {
    const std::string s = run_section(i);
    BoardRun r;
    r.score = ini.read_real(s, "score", kMissing);
    r.level = ini.read_real(s, "level", kMissing);
    r.number = ini.read_real(s, "number", kMissing);
    r.hull = ini.read_string(s, "hull", "");
    r.turret = ini.read_string(s, "turret", "");
    r.date = ini.read_string(s, "date", "");
    const bool absent = std::isnan(r.score) && std::isnan(r.level) && std::isnan(r.number) &&
                        r.hull.empty() && r.turret.empty() && r.date.empty();
    if (absent) continue;  // the head's count tells whether it should be there
    // A run without its score is lost; one without another of its values was cut short, and
    // is kept with what it has.
    if (std::isnan(r.score)) {
      out.damaged = true;
      continue;
    }
    if (std::isnan(r.level) || std::isnan(r.number) || r.date.empty()) out.damaged = true;
    if (std::isnan(r.level)) r.level = 0;
    if (std::isnan(r.number)) r.number = 0;
    b.runs.push_back(std::move(r));
  }
  if (!std::isnan(count) &&
      static_cast<double>(b.runs.size()) < std::min(count, static_cast<double>(kBoardSize)))
    out.damaged = true;
  // A hand-edited file may be out of order; equal scores keep the file's order.
  std::stable_sort(b.runs.begin(), b.runs.end(),
                   [](const BoardRun& x, const BoardRun& y) { return x.score > y.score; });
  for (const BoardRun& r : b.runs) b.next_number = std::max(b.next_number, r.number + 1);
  return out;
}

bool write_board(const Board& board, const eng::Storage& storage) {
  eng::IniFile ini = storage.open(kBoardFile);
  ini.write_real(kHead, "next", board.next_number);
  ini.write_real(kHead, "newest", board.newest);
  ini.write_real(kHead, "runs", static_cast<double>(board.runs.size()));
  for (std::size_t i = 0; i < board.runs.size(); ++i) {
    const BoardRun& r = board.runs[i];
    const std::string s = run_section(i);
    ini.write_real(s, "score", r.score);
    ini.write_real(s, "level", r.level);
    ini.write_string(s, "hull", r.hull);
    ini.write_string(s, "turret", r.turret);
    ini.write_string(s, "date", r.date);
    ini.write_real(s, "number", r.number);
  }
  return ini.close();
}

fs::path set_board_aside(const eng::Storage& storage) {
  const fs::path file = storage.dir() / kBoardFile;
  const fs::path aside = eng::unused_name(file.string() + ".damaged");
  std::error_code ec;
  fs::rename(file, aside, ec);
  return ec ? fs::path() : aside;
}

}  // namespace game
