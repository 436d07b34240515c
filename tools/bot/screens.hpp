#pragma once
// The bot outside the fighting: the title's START, the market (the tank, shells, armor and a
// better turret when it can pay, through the market's own buttons), BEGIN, the briefing's
// ENGAGE and the offers of a battle. It taps at a human's pace, one button at a time.
#include <cstdint>

#include "tools/bot/hands.hpp"
#include "tools/bot/sight.hpp"

namespace bot {

class Screens {
 public:
  // Whether it acted on what the screen shows; false in a battle under way.
  bool act(const Sight& seen, std::uint64_t now, Hands& hands);
  // The turret it chose, once the battle begins (0 before).
  [[nodiscard]] int turret_chosen() const { return turret_chosen_; }

 private:
  bool market(const Sight& seen, Hands& hands);
  bool catalogue(const Sight& seen, Hands& hands);
  bool shop(const Sight& seen, Hands& hands);
  void tap_on(const Sight& seen, const Seen& button, Hands& hands);

  std::uint64_t last_act_ = 0;
  std::uint64_t offer_since_ = 0;
  bool shop_visited_ = false;
  bool shop_done_ = false;
  int turret_chosen_ = 0;
  double armor_bought_ = 0;
};

}  // namespace bot
