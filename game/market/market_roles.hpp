#pragma once
#include <string>
#include <vector>

namespace game {

// What the market's and the garage's cards and buttons are for (see game/state/roles.hpp).

// The six catalogue cards, hull row first, left to right; each card's slot button takes its
// card's role, and a slot button may also be the BEGIN button or a tab label.
enum class SlotRole {
  HullLeft,
  HullMiddle,
  HullRight,
  TurretLeft,
  TurretMiddle,
  TurretRight,
  Begin,
  TabStandard,
  TabDeluxe,
  TabPremium,
};
inline constexpr int kCardRoles = 6;
inline const std::vector<std::string> kSlotRoleNames = {
    "hull-left",    "hull-middle", "hull-right",   "turret-left", "turret-middle",
    "turret-right", "begin",       "tab-standard", "tab-deluxe",  "tab-premium"};
inline std::vector<std::string> card_role_names() {
  return {kSlotRoleNames.begin(), kSlotRoleNames.begin() + kCardRoles};
}

// The catalogue's page arrows.
enum class PageArrowRole { Up, Down };
inline const std::vector<std::string> kPageArrowRoleNames = {"up", "down"};

// The garage's six parking bays, upper row first, left to right.
inline const std::vector<std::string> kBayRoleNames = {"bay-1", "bay-2", "bay-3",
                                                       "bay-4", "bay-5", "bay-6"};

}  // namespace game
