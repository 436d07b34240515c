#include "game/state/save_file.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace game {
namespace {

using Real = double Campaign::*;
using Text = std::string Campaign::*;

constexpr double kAnyValue = std::numeric_limits<double>::infinity();

// One key of the save file: what it holds and whether it is written and read.
struct SaveKey {
  const char* key;
  std::variant<Real, Text, Stat> value;
  double fallback;
  const char* text_fallback;
  bool written, read;
  // A counter the game spends or shows is read into 0 to this: a hand-edited save of a million
  // trucks would bury the field in crates. Other values are kept as read.
  double most = kAnyValue;
};

// Far beyond what years of play collect, small enough for the screens that show them.
constexpr double kMostFunds = 1e9;
constexpr double kMostStars = 1e6;
constexpr double kMostShells = 1e5;
constexpr double kMostRounds = 1e6;
constexpr double kMostFuel = 1e6;
constexpr double kMostSpins = 999;
constexpr double kMostTrucks = 999;

// In the order the file is written and read ("fuel" is read after "trucks", never written).
constexpr SaveKey kKeys[] = {
    {"hiscore", &Campaign::hiscore, 5000, nullptr, true, true},
    {"warfunds", &Campaign::funds, 100, nullptr, true, true, kMostFunds},
    {"stars", &Campaign::stars, 0, nullptr, true, true, kMostStars},
    {"spins", &Campaign::spins, 2, nullptr, true, true, kMostSpins},
    {"ammo", &Campaign::ammo, 120, nullptr, true, true, kMostShells},
    {"mgrounds", &Campaign::mgrnds, 350, nullptr, true, true, kMostRounds},
    {"level", &Campaign::level, 0, nullptr, true, true},
    {"enemies", &Campaign::enemies, 0, nullptr, true, false},
    {"trucks", &Campaign::trucks, 3, nullptr, true, true, kMostTrucks},
    {"fuel", &Campaign::fuel, 100, nullptr, false, true, kMostFuel},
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

double& real_of(Campaign& c, const SaveKey& k) {
  if (const Real* r = std::get_if<Real>(&k.value)) return c.**r;
  return c.stat[std::get<Stat>(k.value)];
}

}  // namespace

void campaign_load(Campaign& c, const eng::Storage& storage) {
  c.score = 0;
  c.enemies = 0;
  const eng::IniFile ini = storage.open(kSaveFile);
  for (const SaveKey& k : kKeys) {
    if (!k.read) continue;
    if (const Text* t = std::get_if<Text>(&k.value)) {
      c.** t = ini.read_string(kSaveSection, k.key, k.text_fallback);
    } else {
      const double read = ini.read_real(kSaveSection, k.key, k.fallback);
      real_of(c, k) = k.most == kAnyValue ? read : std::clamp(read, 0.0, k.most);
    }
  }
}

std::string save_problem(const eng::IniFile& ini) {
  bool any = false;
  for (const SaveKey& k : kKeys) {
    if (!k.read || !ini.has(kSaveSection, k.key)) continue;
    any = true;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    if (!std::holds_alternative<Text>(k.value) &&
        std::isnan(ini.read_real(kSaveSection, k.key, nan)))
      return std::string(k.key) + " is not a number";
  }
  if (!any) return std::string("it holds no campaign (no [") + kSaveSection + "] of the game's)";
  return {};
}

bool campaign_save(const Campaign& c, const eng::Storage& storage) {
  eng::IniFile ini = storage.open(kSaveFile);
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
