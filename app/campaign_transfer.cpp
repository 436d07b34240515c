#include "app/campaign_transfer.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

#include "app/temp_folder.hpp"
#include "engine/file_commit.hpp"
#include "engine/storage.hpp"
#include "engine/utc_time.hpp"
#include "game/backup/campaign_bundle.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

// Checks each file with the game's own readers, on copies in a folder of their own: reading a
// damaged file in the data folder would move it aside.
void check_files(const game::CampaignFiles& files, const std::string& where) {
  const TempFolder staged("checking the campaign");
  for (const auto& [name, text] : files) {
    std::string why;
    if (!eng::commit_file(staged.path() / name, text, &why))
      throw std::runtime_error("cannot check " + name + ": " + why);
  }
  const eng::Storage storage(staged.path());
  for (const auto& [name, text] : files) {
    if (const std::string why = game::campaign_file_problem(storage, name); !why.empty())
      throw std::runtime_error(name + where + " does not read whole: " + why);
  }
}

int fail(const std::string& why) {
  std::cerr << "steelfront: " << why << '\n';
  return 1;
}

}  // namespace

int export_campaign(const fs::path& dir, const fs::path& file) {
  try {
    game::CampaignFiles files;
    for (std::string_view name : game::kCampaignFiles) {
      eng::FileRead got = eng::read_file(dir / name, game::kMostBundleBytes);
      if (got.status == eng::FileRead::Status::Missing) continue;
      if (got.status != eng::FileRead::Status::Read)
        throw std::runtime_error("cannot read " + (dir / name).string() + ": " + got.why);
      files[std::string(name)] = std::move(got.bytes);
    }
    if (!files.contains(game::kSaveFile))
      throw std::runtime_error("no campaign to export: " + (dir / game::kSaveFile).string() +
                               " is not there");
    check_files(files, " in " + dir.string());
    std::string why;
    if (!eng::commit_file(file, game::write_bundle(files, eng::utc_now("%Y-%m-%dT%H:%M:%SZ")),
                          &why))
      throw std::runtime_error("cannot write " + file.string() + ": " + why);
    std::cout << "exported the campaign of " << dir.string() << " to " << file.string() << '\n';
    return 0;
  } catch (const std::runtime_error& e) {
    return fail(std::string(e.what()) + "; nothing was exported");
  }
}

int import_campaign(const fs::path& dir, const fs::path& file) {
  const std::string unchanged = "; the campaign in " + dir.string() + " is unchanged";
  game::CampaignFiles files;
  try {
    const eng::FileRead got = eng::read_file(file, game::kMostBundleBytes);
    if (got.status != eng::FileRead::Status::Read)
      throw std::runtime_error(got.status == eng::FileRead::Status::Missing ? "it is not there"
                                                                            : got.why);
    files = game::read_bundle(got.bytes);
    check_files(files, "");
  } catch (const std::runtime_error& e) {
    return fail("cannot import " + file.string() + ": " + e.what() + unchanged);
  }
  // Another copy of the game playing from the folder would write over what is put there.
  eng::Storage storage(dir);
  if (!storage.claim(game::kCampaignFiles)) return fail(storage.not_claimed() + unchanged);
  game::Moves moves;
  try {
    moves = game::set_campaign_aside(dir);
  } catch (const std::runtime_error& e) {
    return fail(e.what() + unchanged);
  }
  for (const auto& [name, text] : files) {
    if (storage.commit(name, text)) continue;
    const std::string why = "cannot write " + (dir / name).string() + ": " + storage.failure(name);
    for (const auto& [written, _] : files) {
      std::error_code ec;
      fs::remove(dir / written, ec);
    }
    if (game::put_back(moves)) return fail(why + unchanged);
    std::string kept;
    for (const auto& [from, to] : moves) kept += " " + to.string();
    return fail(why + "; the campaign that was there is kept as" + kept);
  }
  std::cout << "imported the campaign of " << file.string() << " into " << dir.string() << '\n';
  for (const auto& [from, to] : moves)
    std::cout << "  " << from.filename().string() << " that was there is kept as "
              << to.filename().string() << '\n';
  return 0;
}

}  // namespace app
