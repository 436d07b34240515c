/*
 * Carries a campaign between a data folder and a single bundle file, one function for each
 * direction. Both load and check everything before writing, turn a std::runtime_error into one
 * line on standard error and return 1, or 0 when done. Import goes further in a fixed order: read
 * the bundle, check it, claim the folder, then replace the files.
 */
#include "app/campaign_transfer.hpp"

#include <iostream>
#include <stdexcept>
#include <string>

#include "engine/file_commit.hpp"
#include "engine/storage.hpp"
#include "engine/utc_time.hpp"
#include "game/backup/campaign_bundle.hpp"
#include "game/backup/campaign_transfer.hpp"

namespace fs = std::filesystem;

namespace app {
namespace {

int fail(const std::string& why) {
  std::cerr << "steelfront: " << why << '\n';
  return 1;
}

}  // namespace

int export_campaign(const fs::path& dir, const fs::path& file) {
  try {
    const game::CampaignFiles files = game::gather_campaign(dir);
    std::string why;
    // The bundle is stamped with the present time in UTC, so the stamp does not depend on the
    // machine's time zone.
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
  // Added to each failure that comes before the folder's files have been moved.
  const std::string unchanged = "; the campaign in " + dir.string() + " is unchanged";
  game::CampaignFiles files;
  try {
    // The size limit keeps a huge file given by mistake from being read into memory whole.
    const eng::FileRead got = eng::read_file(file, game::kMostBundleBytes);
    if (got.status != eng::FileRead::Status::Read)
      throw std::runtime_error(got.status == eng::FileRead::Status::Missing ? "it is not there"
                                                                            : got.why);
    files = game::read_bundle(got.bytes);
    game::check_campaign(files, "");
  } catch (const std::runtime_error& e) {
    return fail("cannot import " + file.string() + ": " + e.what() + unchanged);
  }
  // Another copy of the game playing from the folder would write over what is put there.
  eng::Storage storage(dir);
  if (!storage.claim(game::kCampaignFiles)) return fail(storage.not_claimed() + unchanged);
  game::Moves moves;
  try {
    moves = game::replace_campaign(storage, files);
  } catch (const game::CampaignKeptAside& e) {
    // Reported without the "unchanged" ending, which would not be true here: the message has to
    // speak for itself.
    return fail(e.what());
  } catch (const std::runtime_error& e) {
    return fail(e.what() + unchanged);
  }
  std::cout << "imported the campaign of " << file.string() << " into " << dir.string() << '\n';
  for (const auto& [from, to] : moves)
    std::cout << "  " << from.filename().string() << " that was there is kept as "
              << to.filename().string() << '\n';
  return 0;
}

}  // namespace app
