#pragma once

namespace eng {

// Settings of the steering step: the most the heading may turn away from the straight line in
// one step, the increment between the headings tried, how many steps ahead must be clear, and
// whether a blocked entity turns on the spot. The straight line is tried first, then ever
// wider turns, first to the side of the entity's last step (see World::steer_step).
struct SteerSettings {
  double max_turn = 30;
  double turn_increment = 10;
  int look_ahead = 3;
  bool turn_on_spot = true;
};

struct StepResult {
  bool moved = false;
  bool reached = false;  // the goal was within one step and the entity now stands on it
  double direction = 0;  // the heading of the step (or of the turn on the spot)
};

}  // namespace eng
