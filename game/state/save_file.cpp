/*
 * Moves a campaign to and from the save file by walking one table of keys, so loading and saving
 * cannot disagree on a key's name or on the member behind it. Each row points at its member or
 * stat, and its two flags decide which direction uses it. A new saved value needs only a new row.
 */
#include "game/state/save_file.hpp"

#include <variant>

namespace game {
namespace {

using Real = double Campaign::*;
using Text = std::string Campaign::*;

// One key of the save file: what it holds and whether it is written and read.
struct SaveKey {
  const char* key;
  // The alternative held here picks the branch in both loops: Text goes through the string calls,
  // Real and Stat through real_of. A Text row needs a text_fallback, and its numeric fallback is
  // ignored.
  std::variant<Real, Text, Stat> value;
  double fallback;
  const char* text_fallback;
  bool written, read;
};

// In the order the file is written and read ("fuel" is read after "trucks", never written).
constexpr SaveKey kKeys[] = {
    {"hiscore", &Campaign::hiscore, 5000, nullptr, true, true},
    {"warfunds", &Campaign::funds, 100, nullptr, true, true},
    {"stars", &Campaign::stars, 0, nullptr, true, true},
    {"spins", &Campaign::spins, 2, nullptr, true, true},
    {"ammo", &Campaign::ammo, 120, nullptr, true, true},
    {"mgrounds", &Campaign::mgrnds, 350, nullptr, true, true},
    {"level", &Campaign::level, 0, nullptr, true, true},
    {"enemies", &Campaign::enemies, 0, nullptr, true, false},
    {"trucks", &Campaign::trucks, 3, nullptr, true, true},
    {"fuel", &Campaign::fuel, 100, nullptr, false, true},
    {"stat0", Stat::Armor, 0, nullptr, true, true},
    {"stat1", Stat::TopSpeed, 0, nullptr, true, true},
    {"stat2", Stat::Maneuverability, 0, nullptr, true, true},
    {"stat3", Stat::TurretRotation, 0, nullptr, true, true},
    {"stat4", Stat::Firepower, 0, nullptr, true, true},
    {"stat5", Stat::Reload, 0, nullptr, true, true},
    {"stat6", Stat::FuelBurn, 0, nullptr, true, true},
    {"body", &Campaign::body, 0, nullptr, true, true},
    {"bodytype", &Campaign::bodytype, 0, "None", true, true},
    {"turret", &Campaign::turret, 0, nullptr, true, true},
    {"turrettype", &Campaign::turrettype, 0, "None", true, true},
};

// Not for Text rows: std::get would throw std::bad_variant_access. The result is a reference, so
// loading can assign through it.
double& real_of(Campaign& c, const SaveKey& k) {
  if (const Real* r = std::get_if<Real>(&k.value)) return c.**r;
  return c.stat[std::get<Stat>(k.value)];
}

}  // namespace

void campaign_load(Campaign& c, const eng::Storage& storage) {
  // Score has no row and the tally's row is not read, so the loop below would leave both at their
  // old values.
  c.score = 0;
  c.enemies = 0;
  const eng::IniFile ini = storage.open(kSaveFile);
  for (const SaveKey& k : kKeys) {
    if (!k.read) continue;
    if (const Text* t = std::get_if<Text>(&k.value)) {
      c.** t = ini.read_string(kSaveSection, k.key, k.text_fallback);
    } else {
      real_of(c, k) = ini.read_real(kSaveSection, k.key, k.fallback);
    }
  }
}

bool campaign_save(const Campaign& c, const eng::Storage& storage) {
  eng::IniFile ini = storage.open(kSaveFile);
  // real_of needs a campaign it may modify and c is const, so the numbers are read from a copy.
  Campaign copy = c;
  for (const SaveKey& k : kKeys) {
    if (!k.written) continue;
    if (const Text* t = std::get_if<Text>(&k.value)) {
      ini.write_string(kSaveSection, k.key, c.**t);
    } else {
      ini.write_real(kSaveSection, k.key, real_of(copy, k));
    }
  }
  return ini.close();
}

}  // namespace game
