#pragma once
// oPause: the battle's pause screen, over the battle held still under it. P (also the
// controller's Start and the HUD's pause key) or RESUME goes on; OPTIONS opens the options
// over it; SAVE AND QUIT TO TITLE, R, Esc and Backspace save the campaign and restart, as they
// do in battle. While it is up nothing of the battle moves or counts, and its loops (the
// engine, the music) hold where they are until it resumes.
#include "engine/world.hpp"

namespace game {

void register_pause(eng::World& w);

// Pauses the battle, and writes the campaign: a game left paused may never come back (a phone
// ends apps in the background). Does nothing while the battle is paused already.
void pause_battle(eng::World& w);
[[nodiscard]] bool battle_paused(eng::World& w);

// When the window has lost focus this frame (minimised, or the app sent to the background):
// pauses the battle if `may_pause` and the player's options ask for it, and writes the campaign
// either way.
void keep_battle_on_focus_loss(eng::World& w, bool may_pause);

}  // namespace game
