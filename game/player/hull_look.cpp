#include "game/player/hull_look.hpp"

#include <array>

namespace game {
namespace {

constexpr std::array<HullLook, 22> kLooks{{
    {"sTank1", 0, true, nullptr, 1},  // 0: none bought
    {"sTank1", 0, true, nullptr, 1},
    {"sTank2", 0, false, nullptr, 3},
    {"sTank3", 0, false, nullptr, 3},
    {"sTank1", 1, true, nullptr, 1},
    {"sTank2", 1, false, nullptr, 3},
    {"sTank3", 1, false, nullptr, 3},
    {"sTank1", 2, true, nullptr, 1},
    {"sTank2", 2, false, nullptr, 3},
    {"sTank3", 2, false, nullptr, 3},
    {"sFatBoy", 2, true, "sTracks_fatboy", 3},
    {"sHavoc", 2, false, nullptr, 3},
    {"sHellRaiser", 2, false, "sTracks_hellraiser", 9},
    {"sThundrake", 0, false, "sTracks_fatboy", 3},
    {"sTheBeast", 0, false, "sTracks_thebeast", 9},
    {"sTankX", 0, true, "sTracks_tankx", 3},
    {"sScorpion", 0, false, nullptr, 3},
    {"sGrimReaper", 0, false, nullptr, 3},
    {"sWidowmaker", 0, true, "sTracks_widowmaker", 3},
    {"sTheButcher", 0, false, nullptr, 3},
    {"sDoomsday", 0, false, nullptr, 3},
    {"sAftermath", 0, false, nullptr, 3},
}};

}  // namespace

const HullLook& hull_look(double body) {
  const int id = static_cast<int>(body);
  return kLooks[id >= 0 && id < static_cast<int>(kLooks.size()) ? id : 0];
}

std::span<const HullLook> hull_looks() { return kLooks; }

}  // namespace game
