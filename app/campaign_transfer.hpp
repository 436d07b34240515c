#pragma once
// The command line's --export and --import: a campaign carried in one file (see
// game/backup/campaign_bundle.hpp) out of a data folder and into another.
#include <filesystem>

namespace app {

// Writes the campaign of data folder `dir` to `file`, after checking that each of its files
// reads whole. Returns the exit status (0 done, 1 not done); says why on standard error.
int export_campaign(const std::filesystem::path& dir, const std::filesystem::path& file);

// Checks every file `file` carries as the game reads it, moves the campaign of `dir` aside
// (NAME.old-YYYYMMDD-HHMMSS, never removed) and puts the carried files in its place. Anything
// wrong with `file` leaves `dir` as it was. Returns the exit status as export_campaign does.
int import_campaign(const std::filesystem::path& dir, const std::filesystem::path& file);

}  // namespace app
