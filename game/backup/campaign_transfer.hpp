#pragma once
// A campaign carried out of its data folder and into another, whole or not at all: each file
// is checked by the game's own readers before anything is written, and the campaign a load
// replaces is kept aside, never lost.
#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage.hpp"
#include "game/backup/campaign_bundle.hpp"

namespace game {

// The campaign's files in `dir` (those there; the save must be), each checked. Throws
// std::runtime_error saying what is wrong.
[[nodiscard]] CampaignFiles gather_campaign(const std::filesystem::path& dir);

// Checks each file with the game's own readers, on copies in a folder of their own (reading a
// damaged file in the data folder would move it aside). Throws std::runtime_error naming the
// file (with `where` after its name) and what is wrong with it.
void check_campaign(const CampaignFiles& files, const std::string& where);

// A load that failed half way, with the campaign before it kept aside, not where it was.
struct CampaignKeptAside : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Puts `files` in the place of the campaign in `storage`'s folder, which the storage must have
// claimed: the files there are moved aside first (returned), and put back if one of the new
// ones cannot be written. Throws std::runtime_error saying what failed (the campaign there
// unchanged), or CampaignKeptAside when it could not be put back, saying where it is.
Moves replace_campaign(const eng::Storage& storage, const CampaignFiles& files);

}  // namespace game
