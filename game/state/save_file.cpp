#include "game/state/save_file.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace game {
namespace {

using Real = double Campaign::*;
using Whole = int Campaign::*;
using Letters = Classes Campaign::*;

constexpr double kAnyValue = std::numeric_limits<double>::infinity();

// One key of the save file: what it holds and whether it is written and read. A key the file
// lacks reads as a fresh campaign's value (the `Campaign` initialisers).
struct SaveKey {
  const char* key;
  std::variant<Real, Whole, Letters, Stat> value;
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
    {"hiscore", &Campaign::hiscore, true, true},
    {"warfunds", &Campaign::funds, true, true, kMostFunds},
    {"stars", &Campaign::stars, true, true, kMostStars},
    {"spins", &Campaign::spins, true, true, kMostSpins},
    {"ammo", &Campaign::ammo, true, true, kMostShells},
    {"mgrounds", &Campaign::mgrnds, true, true, kMostRounds},
    {"level", &Campaign::level, true, true},
    {"enemies", &Campaign::enemies, true, false},
    {"trucks", &Campaign::trucks, true, true, kMostTrucks},
    {"fuel", &Campaign::fuel, false, true, kMostFuel},
    {"stat0", Stat::Armor, true, true},
    {"stat1", Stat::TopSpeed, true, true},
    {"stat2", Stat::Maneuverability, true, true},
    {"stat3", Stat::TurretRotation, true, true},
    {"stat4", Stat::Firepower, true, true},
    {"stat5", Stat::Reload, true, true},
    {"stat6", Stat::FuelBurn, true, true},
    {"body", &Campaign::body, true, true},
    {"bodytype", &Campaign::bodytype, true, true},
    {"turret", &Campaign::turret, true, true},
    {"turrettype", &Campaign::turrettype, true, true},
};

// Not for Text rows: std::get would throw std::bad_variant_access. The result is a reference, so
// loading can assign through it.
double& real_of(Campaign& c, const SaveKey& k) {
  if (const Real* r = std::get_if<Real>(&k.value)) return c.**r;
  return c.stat[std::get<Stat>(k.value)];
}

// A part id is a whole number: a fraction in a hand-edited save is dropped, and what no int
// holds is read as no part.
int whole_of(double read) {
  if (!(std::abs(read) < 1e9)) return 0;
  return static_cast<int>(read);
}

}  // namespace

void campaign_load(Campaign& c, const eng::Storage& storage) {
  c.score = 0;
  c.enemies = 0;
  c.this_run = {};
  const eng::IniFile ini = storage.open(kSaveFile);
  Campaign fresh;  // what a key the file lacks reads as
  for (const SaveKey& k : kKeys) {
    if (!k.read) continue;
    if (const Letters* l = std::get_if<Letters>(&k.value)) {
      c.** l = classes_from_text(ini.read_string(kSaveSection, k.key, classes_text(fresh.**l)));
    } else if (const Whole* n = std::get_if<Whole>(&k.value)) {
      c.** n = whole_of(ini.read_real(kSaveSection, k.key, fresh.**n));
    } else {
      const double read = ini.read_real(kSaveSection, k.key, real_of(fresh, k));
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
    if (!std::holds_alternative<Letters>(k.value) &&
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
    if (const Letters* l = std::get_if<Letters>(&k.value)) {
      ini.write_string(kSaveSection, k.key, classes_text(c.**l));
    } else if (const Whole* n = std::get_if<Whole>(&k.value)) {
      ini.write_real(kSaveSection, k.key, c.**n);
    } else {
      ini.write_real(kSaveSection, k.key, real_of(copy, k));
    }
  }
  return ini.close();
}

}  // namespace game
