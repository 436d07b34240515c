#pragma once
// The options' campaign page: where the campaign is kept, how to carry it to another machine,
// and NEW CAMPAIGN, which asks first, keeps the current save aside
// (savedata.ini.old-YYYYMMDD-HHMMSS, never removed) and starts again from a fresh campaign.
// The board, the options and the controls stay as they are. Where the window hands files to
// the player and back (a browser page), SAVE A COPY hands him the campaign as one file (what
// --export writes) and LOAD A CAMPAIGN takes one back: checked whole first, the campaign it
// replaces kept aside, and refused with the reason, nothing changed, when it is not whole.
#include "game/options/options_page.hpp"

namespace game {

// Fields the options screen gives its entity for the page: whether it asks to confirm a new
// campaign, and what the last load said.
inline constexpr const char* kConfirmNewField = "confirm_new";
inline constexpr const char* kCampaignNoteField = "campaign_note";

extern const OptionsPage kCampaignPage;

// Keeps the save aside and starts a fresh campaign at once (the game restarts on the title).
// False, with the campaign as it was, when the save could not be moved aside.
bool start_new_campaign(eng::World& w);

}  // namespace game
