#pragma once
// What the end of a level shows of the run so far: its score, the enemies it destroyed and the
// war funds and stars it earned; on Game Over also one tip toward the next run.
#include <string>

#include "engine/world.hpp"

namespace game {

// The tips of a Game Over. One is chosen by the first of these rules that holds:
//  1. FreeVideo: the war funds buy nothing in the supply shop and the market's free video can
//     be offered (one is loaded): it pays war funds.
//  2. Truck: the run called no supply truck while trucks were there to call.
//  3. MachineGun: soldiers did more than half of the damage, or the machine gun never fired.
//  4. Shop: otherwise; the armor is gone, and the supply shop sells more.
enum class LossTip { Shop, Truck, MachineGun, FreeVideo };
[[nodiscard]] LossTip choose_loss_tip(eng::World& w);
// Its words, naming the truck's key as the player now plays (a key, a controller's button, or
// the on-screen key).
[[nodiscard]] std::string loss_tip_text(eng::World& w, LossTip tip);

// The run's figures in a panel centred on `x` below `top`, and the tip's words under them when
// there is one.
void draw_run_summary(eng::World& w, double x, double top, const std::string& tip);

}  // namespace game
