/*
 * Builds the HullLook for a hull id by joining the catalogue's entry and battle picture with the
 * track marks held in a table here.
 */
#include "game/player/hull_look.hpp"

#include <array>

#include "game/state/asset_names.hpp"
#include "game/state/catalogue.hpp"

namespace game {
namespace {

struct Marks {
  const char* sprite;
  int spacing;
};

// By hull id 1 to 21: the heavy hulls press their own marks, further apart.
constexpr std::array<Marks, kPartCount> kMarks{{
    {nullptr, 1},        {nullptr, 3},          {nullptr, 3},
    {nullptr, 1},        {nullptr, 3},          {nullptr, 3},
    {nullptr, 1},        {nullptr, 3},          {nullptr, 3},
    {sTracks_fatboy, 3}, {nullptr, 3},          {sTracks_hellraiser, 9},
    {sTracks_fatboy, 3}, {sTracks_thebeast, 9}, {sTracks_tankx, 3},
    {nullptr, 3},        {nullptr, 3},          {sTracks_widowmaker, 3},
    {nullptr, 3},        {nullptr, 3},          {nullptr, 3},
}};

}  // namespace

HullLook hull_look(int body) {
  // Anything outside 1 to kPartCount becomes 1 before the lookups, which keeps id - 1 inside
  // kMarks: body 0 reads index 0, body 10 reads index 9, {sTracks_fatboy, 3}.
  const int id = body >= 1 && body <= kPartCount ? body : 1;
  const HullEntry& e = hull_entry(id);
  const Picture p = hull_picture(id, PictureUse::Battle);
  const Marks& m = kMarks[static_cast<std::size_t>(id - 1)];
  return {p.sprite, p.frame, e.wheeled, m.sprite, m.spacing};
}

}  // namespace game
