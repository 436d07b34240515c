/*
 * Carries a campaign between a data folder and texts in memory. Gathering checks what it read
 * before returning it; the check stages the texts in a temporary folder and runs the game's
 * readers there. Replacing does not check the texts itself.
 */
#include "game/backup/campaign_transfer.hpp"

#include <stdexcept>

#include "engine/file_commit.hpp"
#include "engine/temp_folder.hpp"

namespace fs = std::filesystem;

namespace game {

CampaignFiles gather_campaign(const fs::path& dir) {
  CampaignFiles files;
  for (std::string_view name : kCampaignFiles) {
    eng::FileRead got = eng::read_file(dir / name, kMostBundleBytes);
    if (got.status == eng::FileRead::Status::Missing) continue;
    // A file that exists but cannot be read stops the export rather than being left out of it.
    if (got.status != eng::FileRead::Status::Read)
      throw std::runtime_error("cannot read " + (dir / name).string() + ": " + got.why);
    files[std::string(name)] = std::move(got.bytes);
  }
  if (!files.contains(kSaveFile))
    throw std::runtime_error("no campaign to export: " + (dir / kSaveFile).string() +
                             " is not there");
  check_campaign(files, " in " + dir.string());
  return files;
}

void check_campaign(const CampaignFiles& files, const std::string& where) {
  const eng::TempFolder staged("checking the campaign");
  for (const auto& [name, text] : files) {
    std::string why;
    if (!eng::commit_file(staged.path() / name, text, &why))
      throw std::runtime_error("cannot check " + name + ": " + why);
  }
  const eng::Storage storage(staged.path());
  for (const auto& [name, text] : files) {
    if (const std::string why = campaign_file_problem(storage, name); !why.empty())
      throw std::runtime_error(name + where + " does not read whole: " + why);
  }
}

Moves replace_campaign(const eng::Storage& storage, const CampaignFiles& files) {
  const fs::path& dir = storage.dir();
  // Campaign files that `files` lacks are moved aside too, so old options do not mix with a new
  // save.
  Moves moves = set_campaign_aside(dir);
  for (const auto& [name, text] : files) {
    if (storage.commit(name, text)) continue;
    const std::string why = "cannot write " + (dir / name).string() + ": " + storage.failure(name);
    // Frees the names before the old files return. This covers names not yet written as well:
    // removing a missing file is no error.
    for (const auto& [written, _] : files) {
      std::error_code ec;
      fs::remove(dir / written, ec);
    }
    if (put_back(moves)) throw std::runtime_error(why);
    std::string kept;
    for (const auto& [from, to] : moves) kept += " " + to.string();
    throw CampaignKeptAside(why + "; the campaign that was there is kept as" + kept);
  }
  return moves;
}

}  // namespace game
