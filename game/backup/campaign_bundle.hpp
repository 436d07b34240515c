#pragma once
// The campaign's files carried in one file, to back a campaign up or move it to another
// machine. A JSON object, its texts whole:
//   {"format": "steelfront-campaign", "version": 1, "exported": "2027-01-04T16:30:08Z",
//    "files": {"savedata.ini": "[save1]\nwarfunds = 640\n...", "options.ini": "...", ...}}
// A later game that changes the layout raises the version; a game refuses a version it does
// not know.
#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage.hpp"
#include "game/services/leaderboard.hpp"
#include "game/state/controls.hpp"
#include "game/state/options.hpp"
#include "game/state/save_file.hpp"

namespace game {

// The files of a campaign, each carried when the data folder holds it.
inline constexpr std::string_view kCampaignFiles[] = {kSaveFile, kBoardFile, kOptionsFile,
                                                      kControlsFile};
inline constexpr int kBundleVersion = 1;
// Far beyond any file the game writes: a bundle is read whole.
inline constexpr std::size_t kMostBundleBytes = 8u << 20;

using CampaignFiles = std::map<std::string, std::string, std::less<>>;

// The bundle of `files` (by name), exported at `when` (UTC, as 2027-01-04T16:30:08Z). Throws
// std::runtime_error naming a file whose text is not UTF-8, which JSON cannot carry as it is.
[[nodiscard]] std::string write_bundle(const CampaignFiles& files, std::string_view when);

// The files a bundle carries. Throws std::runtime_error saying what is wrong: not a bundle
// (not JSON, cut short), a version this game does not know, a file that is not one of the
// campaign's or not text, no save.
[[nodiscard]] CampaignFiles read_bundle(std::string_view text);

// Why file `name` of `storage` would not read whole with the game's own reader of it (the
// save's, the board's, the INI reader's for the others); empty when it reads whole.
[[nodiscard]] std::string campaign_file_problem(const eng::Storage& storage, std::string_view name);

// Moves the campaign's files in `dir` aside, each to NAME.old-YYYYMMDD-HHMMSS (UTC; -2, -3 ...
// when that is taken), which the game never reads, writes or removes. Returns each move (from,
// to). When one cannot be moved, those moved go back and std::runtime_error says why.
using Moves = std::vector<std::pair<std::filesystem::path, std::filesystem::path>>;
[[nodiscard]] Moves set_campaign_aside(const std::filesystem::path& dir);
// The same for the files `names` of `dir` alone.
[[nodiscard]] Moves set_files_aside(const std::filesystem::path& dir,
                                    std::span<const std::string_view> names);
// Puts back what set_campaign_aside moved; false when one of them could not go back.
[[nodiscard]] bool put_back(const Moves& moves);

}  // namespace game
