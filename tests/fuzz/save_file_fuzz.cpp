// The save file on any bytes: the campaign load reads what it can, and a save of what it read,
// loaded again, is the same campaign. The save keeps what the game reads but never writes
// (fuel, other sections), and a second round trip changes nothing either.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include <SimpleIni.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fuzz_file.hpp"
#include "game/campaign_json.hpp"
#include "game/state/save_file.hpp"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "save file round trip: %s\n", what.c_str());
  std::abort();
}

std::string read_all(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whole values compared bit for bit: every real the load gives is finite.
bool same_campaign(const game::Campaign& a, const game::Campaign& b) {
  return a.funds == b.funds && a.stars == b.stars && a.ammo == b.ammo && a.mgrnds == b.mgrnds &&
         a.fuel == b.fuel && a.spins == b.spins && a.trucks == b.trucks && a.level == b.level &&
         a.hiscore == b.hiscore && a.enemies == b.enemies && a.body == b.body &&
         a.turret == b.turret && a.bodytype == b.bodytype && a.turrettype == b.turrettype &&
         a.stat == b.stat && a.score == b.score;
}

// A name as a person writes one: letters, digits, '_', '-', '.' and inner spaces. Others do
// not all come back the same from the file (a header left open, "[name" without its bracket,
// runs on to the next "]" over several lines; a byte-order mark opening the file is dropped):
// only the plain ones are checked.
bool plain_name(std::string_view name) {
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  return std::all_of(name.begin(), name.end(), [](char ch) {
    return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-' || ch == '.' ||
           ch == ' ';
  });
}

// Every value outside the game's own keys in `before` is still there, unchanged, in `after`.
void check_kept(const CSimpleIniA& before, const CSimpleIniA& after) {
  CSimpleIniA::TNamesDepend sections;
  before.GetAllSections(sections);
  for (const auto& section : sections) {
    if (!plain_name(section.pItem)) continue;
    CSimpleIniA::TNamesDepend keys;
    before.GetAllKeys(section.pItem, keys);
    for (const auto& key : keys) {
      if (!plain_name(key.pItem)) continue;
      // Names match without regard to case, as the game reads them.
      const bool game_writes = ::strcasecmp(section.pItem, game::kSaveSection) == 0 &&
                               ::strcasecmp(key.pItem, "fuel") != 0;
      if (game_writes) continue;
      const char* was = before.GetValue(section.pItem, key.pItem);
      const char* now = after.GetValue(section.pItem, key.pItem);
      if (!now || std::string(was) != now)
        fail(std::string("[") + section.pItem + "] " + key.pItem + " was '" + was + "', now '" +
             (now ? now : "(gone)") + "'");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const eng::Storage storage(fuzz::scratch().dir());
  const auto file = fuzz::scratch().write(game::kSaveFile, data, size);

  game::Campaign first;
  game::campaign_load(first, storage);
  if (first.score != 0 || first.enemies != 0) fail("score or tally not reset");
  if (!game::campaign_save(first, storage)) fail("the save failed");
  const std::string saved = read_all(file);

  game::Campaign second;
  second.funds = -1;  // anything the load must replace
  game::campaign_load(second, storage);
  if (!same_campaign(first, second))
    fail("loaded " + game::campaign_json(first).dump() + ", saved, loaded " +
         game::campaign_json(second).dump() + "\nfrom the saved file:\n" + saved);
  if (!game::campaign_save(second, storage)) fail("the second save failed");
  game::Campaign third;
  game::campaign_load(third, storage);
  if (!same_campaign(first, third))
    fail("a second round trip changed " + game::campaign_json(third).dump());

  // A plain text file, read the way the game reads it, keeps what the game does not write.
  const std::string original(reinterpret_cast<const char*>(data), size);
  if (original.find('\0') == std::string::npos) {
    CSimpleIniA before(false, false, false), after(false, false, false);
    if (before.LoadData(original.data(), original.size()) >= 0 &&
        after.LoadData(saved.data(), saved.size()) >= 0)
      check_kept(before, after);
  }
  return 0;
}
