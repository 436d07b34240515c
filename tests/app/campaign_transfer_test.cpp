// --export and --import through the built executable: a campaign carried to another folder
// arrives whole, and a damaged file never touches the campaign it would replace.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "executable.hpp"

namespace fs = std::filesystem;

namespace {

// Carries the warfunds = 1234 that the tests look for after an import. The import must reproduce
// this text byte for byte, so spacing and line ends count too.
const std::string kSave =
    "[save1]\nhiscore = 9100\nwarfunds = 1234\nstars = 7\nspins = 1\nammo = 80\nmgrounds = 300\n"
    "level = 4\ntrucks = 2\nstat0 = 30\nstat1 = 5\nbody = 3\nbodytype = \"Scout\"\nturret = 2\n";
const std::string kOptions =
    "[options]\nmusic_volume = 40\neffects_volume = 70\nmute = 0\nfullscreen = "
    "0\npause_on_focus_loss = 0\n";
const std::string kControls = "[keys]\ncannon = K\n[buttons]\ncannon = x\n";
// The header's runs = 2 matches the two [run] sections below it. Cutting the text at [run2] leaves
// a header that promises two runs over a body with one, which the damaged-board case relies on.
const std::string kBoard =
    "[board]\nnext = 3\nnewest = 2\nruns = 2\n"
    "[run1]\nscore = 900\nlevel = 3\nhull = Scout\nturret = Twin\ndate = 2027-01-02\nnumber = 2\n"
    "[run2]\nscore = 400\nlevel = 1\nhull = Scout\nturret = Twin\ndate = 2027-01-01\nnumber = 1\n";

class CampaignTransfer : public test::Executable {
 protected:
  // Every file of a folder by name, with its bytes.
  std::map<std::string, std::string> files_of(const fs::path& folder) {
    // A directory is listed in no set order; the map sorts by name, so two folders compare with ==
    // and a loop over the result meets the names alphabetically.
    std::map<std::string, std::string> out;
    for (const auto& entry : fs::directory_iterator(folder))
      out[entry.path().filename().string()] = read(entry.path());
    return out;
  }
  // The campaign and the options the game starts with from `folder`, as its dump shows them.
  nlohmann::json started_from(const fs::path& folder) {
    const fs::path dump = dir / "dump.json";
    const test::Outcome r =
        run("--headless --frames 2 --data-dir " + folder.string() + " --dump " + dump.string());
    // EXPECT rather than ASSERT, because googletest's ASSERT macros return without a value and so
    // cannot stand in a function that returns one.
    EXPECT_EQ(r.status, 0) << r.err;
    const auto doc = nlohmann::json::parse(read(dump));
    // Two objects in braces become a JSON array, so the campaign is element 0 and the options
    // element 1.
    return {doc["campaign"], doc["options"]};
  }
  // Exports whatever campaign lies in data/, so a test writes its files there first. The bundle
  // stays on disk as campaign.json and its text is returned for editing.
  std::string exported() {
    const fs::path bundle = dir / "campaign.json";
    const test::Outcome r =
        run("--data-dir " + (dir / "data").string() + " --export " + bundle.string());
    EXPECT_EQ(r.status, 0) << r.err;
    return read(bundle);
  }
};

TEST_F(CampaignTransfer, AnImportedCampaignIsTheExportedOneAndTheOldOneIsKept) {
  write("data/savedata.ini", kSave);
  write("data/options.ini", kOptions);
  write("data/leaderboard.ini", kBoard);
  write("data/controls.ini", kControls);
  const fs::path bundle = write("campaign.json", exported());
  const auto doc = nlohmann::json::parse(read(bundle));
  EXPECT_EQ(doc["format"], "steelfront-campaign");
  EXPECT_EQ(doc["version"], 1);
  EXPECT_EQ(doc["files"].size(), 4u);

  // Another machine's folder with a campaign of its own.
  const fs::path other = dir / "other";
  fs::create_directories(other);
  write("other/savedata.ini", "[save1]\nwarfunds = 5\n");
  write("other/leaderboard.ini", "[board]\nnext = 1\nnewest = 0\nruns = 0\n");
  const test::Outcome r = run("--data-dir " + other.string() + " --import " + bundle.string());
  ASSERT_EQ(r.status, 0) << r.err;

  // Indexing the map adds an empty text for a name that is missing, so an absent file fails its
  // comparison below instead of throwing.
  auto there = files_of(other);
  EXPECT_EQ(there["savedata.ini"], kSave);
  EXPECT_EQ(there["options.ini"], kOptions);
  EXPECT_EQ(there["leaderboard.ini"], kBoard);
  EXPECT_EQ(there["controls.ini"], kControls);
  std::vector<std::string> kept;
  for (const auto& [name, text] : there)
    if (name.find(".old-") != std::string::npos) kept.push_back(name + ": " + text);
  // Only the save and the board existed in this folder before the import, so two files are set
  // aside, not four. Name order puts the leaderboard at 0 and the save at 1; the ASSERT guards
  // those indexes.
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_TRUE(kept[0].starts_with("leaderboard.ini.old-2") && kept[0].ends_with("runs = 0\n"))
      << kept[0];
  EXPECT_TRUE(kept[1].starts_with("savedata.ini.old-2") && kept[1].ends_with("warfunds = 5\n"))
      << kept[1];

  EXPECT_EQ(started_from(other), started_from(dir / "data"));
  // Equality alone would also hold if both folders started a fresh campaign; 1234 ties the result
  // to kSave.
  EXPECT_EQ(started_from(other)[0]["funds"], 1234);
}

TEST_F(CampaignTransfer, ADamagedFileIsRefusedAndTheCampaignStaysAsItWas) {
  write("data/savedata.ini", kSave);
  write("data/options.ini", kOptions);
  write("data/leaderboard.ini", kBoard);
  const std::string good = exported();
  // Replaces a file in the bundle or adds one, as with controls.ini, which this test never
  // exports. It parses the good bundle anew on each call, so every case holds one change. Control
  // characters are written as JSON escapes, so the bundle stays valid JSON and the refusal has to
  // come from the file's own text.
  const auto with_file = [&](const std::string& name, const std::string& text) {
    auto doc = nlohmann::json::parse(good);
    doc["files"][name] = text;
    return doc.dump();
  };
  auto newer = nlohmann::json::parse(good);
  newer["version"] = 2;
  auto without_save = nlohmann::json::parse(good);
  without_save["files"].erase("savedata.ini");
  // The NUL case gives its length because a plain literal would end at the NUL: 8 bytes for the
  // section line, 12 for "warfunds = 1" and 1 for the NUL make 21.
  const struct {
    const char* what;
    std::string bundle;
    const char* said;
  } cases[] = {
      {"cut short", good.substr(0, good.size() / 2), "cut short"},
      {"not a bundle", "[save1]\nwarfunds = 3\n", "not a campaign file"},
      {"a newer version", newer.dump(), "version 2"},
      {"no save", without_save.dump(), "no savedata.ini"},
      {"a file of another game", with_file("../savedata.ini", kSave), "not one of"},
      {"a save without a campaign", with_file("savedata.ini", "[other]\nx = 1\n"), "no campaign"},
      {"funds that are no number", with_file("savedata.ini", "[save1]\nwarfunds = lots\n"),
       "warfunds is not a number"},
      {"a garbled line", with_file("options.ini", "[options]\nmu\x01sic 40\n"), "line 2"},
      {"a NUL byte", with_file("savedata.ini", std::string("[save1]\nwarfunds = 1\0", 21)), "NUL"},
      {"a board cut short", with_file("leaderboard.ini", kBoard.substr(0, kBoard.find("[run2]"))),
       "board is not whole"},
      {"a key bound twice", with_file("controls.ini", "[keys]\ncannon = W\nforward = W\n"),
       "controls.ini"},
  };
  // The folder it would go to holds a campaign of its own.
  fs::create_directories(dir / "target");
  write("target/savedata.ini", "[save1]\nwarfunds = 5\n");
  write("target/options.ini", kOptions);
  // Taken before the first import and never refreshed, so a change left by one case also shows in
  // those after it.
  const auto before = files_of(dir / "target");
  for (const auto& c : cases) {
    const fs::path bundle = write("bad.json", c.bundle);
    const test::Outcome r =
        run("--data-dir " + (dir / "target").string() + " --import " + bundle.string());
    EXPECT_EQ(r.status, 1) << c.what;
    EXPECT_NE(r.err.find(c.said), std::string::npos) << c.what << ": " << r.err;
    EXPECT_NE(r.err.find("is unchanged"), std::string::npos) << c.what << ": " << r.err;
    // Comparing whole folders catches a stray temporary or set-aside copy as well as altered
    // bytes.
    EXPECT_EQ(files_of(dir / "target"), before) << c.what;
  }
}

TEST_F(CampaignTransfer, OnlyAWholeCampaignIsExported) {
  const fs::path bundle = dir / "campaign.json";
  const std::string args = "--data-dir " + (dir / "data").string() + " --export " + bundle.string();
  // Options without a save are not a campaign, so the first export has nothing to carry.
  write("data/options.ini", kOptions);
  test::Outcome r = run(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("no campaign to export"), std::string::npos) << r.err;
  // Now a save exists, but the comma keeps 1,000 from reading as a number.
  write("data/savedata.ini", "[save1]\nwarfunds = 1,000\n");
  r = run(args);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("warfunds is not a number"), std::string::npos) << r.err;
  // Both runs name the same bundle, so one check at the end covers the two refusals.
  EXPECT_FALSE(fs::exists(bundle));
}

}  // namespace
