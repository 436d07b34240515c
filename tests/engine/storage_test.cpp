// INI storage: exact reals, strings, defaults, atomic commits, damaged and unreadable files,
// failed commits and two copies of the game on one folder.
#include "engine/storage.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>

#include "../temp_path.hpp"

namespace fs = std::filesystem;

namespace {
// The names given to claim(). The claim clears leftovers of commits to these two files only, so
// options.ini.tmp-9zZ0aa goes while notes.ini.tmp-Ab12Cd stays.
constexpr std::string_view kOwnFiles[] = {"savedata.ini", "options.ini"};

// Gives each test an empty folder. SetUp removes the folder before making it, so files from a run
// that died before its TearDown cannot leak into this one.
struct StorageFixture : ::testing::Test {
  fs::path dir;
  void SetUp() override {
    dir = test::test_temp_path("storage");
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Puts bytes on disk without going through the storage, so a test can plant damage no commit
  // would write. The stream is a temporary: it is flushed and closed by the end of the statement,
  // and the file is complete when this returns.
  void write_raw(const std::string& name, const std::string& bytes) {
    std::ofstream(dir / name, std::ios::binary) << bytes;
  }
};
}  // namespace

TEST_F(StorageFixture, RealsAndStringsReadBackExactly) {
  eng::Storage store(dir);
  // Compared with plain equality later, so a printed form that rounds would show: 0.1 + 0.2 is
  // 0.30000000000000004, which six digits would turn into 0.3.
  const std::vector<double> reals{21.5, 0.1 + 0.2, 1e15, 3.14159265358979, 1e-7, 1e60, -4.75};
  // Strings as a hand edit leaves them too: blanks at an end, quotes that belong to the value.
  const std::vector<std::string> texts{"AB", "", "\t;None", " A ", "\"C\"", "'", "'x'", "\"x"};
  {
    auto ini = store.open("savedata.ini");
    for (std::size_t i = 0; i < reals.size(); ++i)
      ini.write_real("save1", "r" + std::to_string(i), reals[i]);
    for (std::size_t i = 0; i < texts.size(); ++i)
      ini.write_string("save1", "t" + std::to_string(i), texts[i]);
    ASSERT_TRUE(ini.close());
  }
  auto ini = store.open("savedata.ini");
  // The default, -1, is none of the written values, so a key that was lost cannot pass for one
  // that was read.
  for (std::size_t i = 0; i < reals.size(); ++i)
    EXPECT_EQ(ini.read_real("save1", "r" + std::to_string(i), -1), reals[i]);
  // One text is empty and must come back empty, not as "None": a key that is there with no text
  // differs from a key that is missing.
  for (std::size_t i = 0; i < texts.size(); ++i)
    EXPECT_EQ(ini.read_string("save1", "t" + std::to_string(i), "None"), texts[i]);
  EXPECT_EQ(ini.read_string("save1", "turrettype", "None"), "None");
  EXPECT_EQ(ini.read_real("save1", "missing", 100), 100);
}

TEST_F(StorageFixture, ValuesThatAreNotFiniteNumbersReadAsTheDefaultAndQuotesAreDropped) {
  write_raw("savedata.ini",
            "[save1]\nfunds=abc\nstars=12x\nammo=nan\nfuel=inf\nlevel= 7 \nspins=+3\nempty=\n"
            "warfunds=\"55\"\ntrucks='4'\nhalf=\"6\nbodytype=\"BC\"\nturrettype=\"\"\n");
  auto ini = eng::Storage(dir).open("savedata.ini");
  struct Case {
    const char* key;
    double expect;
  };
  // The default is 5 and no key holds 5, so a 5 means the text was refused. The whole value must
  // be a number: 12x does not read as 12. Blanks, a plus sign and a matching pair of quotes are
  // accepted, but the lone quote before 6 stays part of the value and spoils it.
  for (const Case& c : {Case{"funds", 5},
                        {"stars", 5},
                        {"ammo", 5},
                        {"fuel", 5},
                        {"empty", 5},
                        {"level", 7},
                        {"spins", 3},
                        {"warfunds", 55},
                        {"trucks", 4},
                        {"half", 5}})
    EXPECT_EQ(ini.read_real("save1", c.key, 5), c.expect) << c.key;
  EXPECT_EQ(ini.read_string("save1", "bodytype", "None"), "BC");
  // A pair of quotes with nothing between them is a value, the empty string, and does not fall
  // back to the default.
  EXPECT_EQ(ini.read_string("save1", "turrettype", "None"), "");
}

TEST_F(StorageFixture, NulBytesAreDroppedAndTheRestIsRead) {
  const std::string good = "[save1]\nlevel = 12\nwarfunds = 9999\n";
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The zeros are made with the count-and-character constructor, since a literal would end at the
  // first one. They stand after the last line, between two lines, and between a value and its line
  // end, where 12 must still read as 12.
  const std::vector<Case> cases{
      {"zeros after a good file", good + std::string(4096, '\0')},
      {"zeros between two lines",
       "[save1]\nlevel = 12\n" + std::string(512, '\0') + "warfunds = 9999\n"},
      {"a file of zeros ending a line",
       "[save1]\nlevel = 12" + std::string(3, '\0') + "\nwarfunds = 9999"},
  };
  for (const Case& c : cases) {
    write_raw("savedata.ini", c.bytes);
    auto ini = eng::Storage(dir).open("savedata.ini");
    EXPECT_EQ(ini.read_real("save1", "level", 0), 12) << c.what;
    EXPECT_EQ(ini.read_real("save1", "warfunds", 100), 9999) << c.what;
  }
}

TEST_F(StorageFixture, AGarbageFileReadsAsMissingAndIsReplacedByTheNextCommit) {
  // The length is given because a string built from the bare literal would stop at the first zero,
  // after four bytes.
  write_raw("savedata.ini", std::string("\x89PNG\0\0\x1a garbage [save1] funds=9", 26));
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    EXPECT_EQ(ini.read_real("save1", "funds", 1), 1);
    ini.write_real("save1", "funds", 250);
    ASSERT_TRUE(ini.close());
  }
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "funds", 1), 250);
}

TEST_F(StorageFixture, AFileThatCannotBeReadIsMovedAsideAndKept) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> damage;
    bool needs_permissions;  // root reads every file whatever its mode
  };
  const std::vector<Case> cases{
      {"a folder in its place",
       [](const fs::path& p) {
         // Something inside the folder makes it one that a plain remove could not clear away: it
         // has to be moved whole.
         fs::create_directories(p / "inside");
         std::ofstream(p / "inside" / "x") << "kept";
       },
       false},
      {"no read permission",
       [](const fs::path& p) {
         std::ofstream(p) << "[save1]\nlevel = 12\n";
         fs::permissions(p, fs::perms::none);
       },
       true},
  };
  for (const Case& c : cases) {
    if (c.needs_permissions && ::geteuid() == 0) continue;
    // Each case starts from an empty folder, or the file moved aside by the case before would be
    // counted in this one too.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path save = dir / "savedata.ini";
    c.damage(save);
    eng::Storage store(dir);
    {
      auto ini = store.open("savedata.ini");
      EXPECT_EQ(ini.read_real("save1", "level", 0), 0) << c.what;
      ini.write_real("save1", "level", 1);
      EXPECT_TRUE(ini.close()) << c.what;
    }
    std::vector<fs::path> aside;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The rest of the name after the dash is left open.
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().filename().string().rfind("savedata.ini.unreadable-", 0) == 0)
        aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u) << c.what;
    fs::permissions(aside[0], fs::perms::owner_all);
    EXPECT_TRUE(fs::is_directory(aside[0]) || fs::file_size(aside[0]) > 0) << c.what;
    // A new Storage has nothing in memory, so the 1 it reads can only come from the file that took
    // the unreadable one's place.
    EXPECT_EQ(eng::Storage(dir).open("savedata.ini").read_real("save1", "level", 0), 1) << c.what;
  }
}

TEST_F(StorageFixture, AnUnreadableFileThatCannotBeMovedIsNeverWritten) {
  if (::geteuid() == 0) GTEST_SKIP() << "root may rename in any folder";
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "savedata.ini") << "[save1]\nlevel = 12\n";
  fs::permissions(dir / "data" / "savedata.ini", fs::perms::none);
  // Without write permission on the folder, its files can be neither renamed nor created, though
  // the folder can still be entered. That blocks both the move aside and the new file.
  fs::permissions(dir / "data", fs::perms::owner_read | fs::perms::owner_exec);
  eng::Storage store(dir / "data");
  auto ini = store.open("savedata.ini");
  EXPECT_EQ(ini.read_real("save1", "level", 0), 0);
  ini.write_real("save1", "level", 1);
  EXPECT_FALSE(ini.close());
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "level", 0), 1);  // kept in memory
  // Write permission has to come back before TearDown, which could not empty the folder otherwise,
  // and the file must be readable for the check below. The checks above are EXPECTs, so a failed
  // one does not skip this.
  fs::permissions(dir / "data", fs::perms::owner_all);
  fs::permissions(dir / "data" / "savedata.ini", fs::perms::owner_all);
  std::ifstream in(dir / "data" / "savedata.ini");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[save1]\nlevel = 12\n");
}

TEST_F(StorageFixture, LeftoversAndPlantedLinksBesideTheSaveAreNeverWrittenThrough) {
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", 3);
    ASSERT_TRUE(ini.close());
  }
  // What a crash between writing the new file and renaming it leaves behind, and a link
  // planted under the name a commit once used.
  write_raw("savedata.ini.tmp-Ab12Cd", "[save1]\nlevel=4\nfun");
  write_raw("outside.txt", "untouched");
  // A commit that opened this fixed name for writing would follow the link and overwrite
  // outside.txt.
  fs::create_symlink(dir / "outside.txt", dir / "savedata.ini.tmp");
  EXPECT_EQ(store.open("savedata.ini").read_real("save1", "level", 0), 3);
  {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", 5);
    ASSERT_TRUE(ini.close());
  }
  EXPECT_EQ(eng::Storage(dir).open("savedata.ini").read_real("save1", "level", 0), 5);
  std::ifstream in(dir / "outside.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "untouched");
  // Looks at the link itself, not at its target: a commit that had replaced the link with a file
  // of its own would fail here.
  EXPECT_TRUE(fs::is_symlink(dir / "savedata.ini.tmp"));
  // The copy that takes the folder clears what a crash left of its own files, and nothing
  // else: the folder may hold the player's files too.
  const std::vector<std::string> foreign{"thesis.tex.tmp-backup",  "notes.ini.tmp-Ab12Cd",
                                         "savedata.ini.tmp-Ab12C", "savedata.ini.tmp-Ab12Cde",
                                         "options.ini.tmp-Ab-2Cd", "xsavedata.ini.tmp-Ab12Cd"};
  // Each name misses the pattern in one way: another file's name before .tmp-, five or seven
  // characters after it where a leftover has six, a dash among the six, or a letter in front of
  // the save's name.
  for (const auto& name : foreign) write_raw(name, "the player's");
  write_raw("options.ini.tmp-9zZ0aa", "[options]\nmu");
  // The leftover has outlived several opens and a commit, so it is the claim below that removes
  // it.
  EXPECT_TRUE(fs::exists(dir / "savedata.ini.tmp-Ab12Cd"));
  ASSERT_TRUE(store.claim(kOwnFiles));
  EXPECT_FALSE(fs::exists(dir / "savedata.ini.tmp-Ab12Cd"));
  EXPECT_FALSE(fs::exists(dir / "options.ini.tmp-9zZ0aa"));
  for (const auto& name : foreign) EXPECT_TRUE(fs::exists(dir / name)) << name;
  EXPECT_TRUE(fs::is_symlink(dir / "savedata.ini.tmp"));
  EXPECT_TRUE(fs::exists(dir / "outside.txt"));
}

TEST_F(StorageFixture, AFailedCommitKeepsTheOldFileAndItsTextUntilACommitSucceeds) {
  const fs::path data = dir / "data", away = dir / "away";
  // The data folder does not exist yet: the first save can succeed only if it gets made on the
  // way.
  eng::Storage store(data);
  auto save_level = [&](double level) {
    auto ini = store.open("savedata.ini");
    ini.write_real("save1", "level", level);
    ini.write_string("save1", "bodytype", "AB");
    return ini.close();
  };
  ASSERT_TRUE(save_level(3));
  // The folder is gone and a file stands in its place: nothing can be written there.
  fs::rename(data, away);
  write_raw("data", "not a folder");
  EXPECT_FALSE(save_level(9));
  EXPECT_FALSE(save_level(10));
  // The run reads back what it could not save, not the older file.
  auto ini = store.open("savedata.ini");
  // The last failed commit counts: 10 has taken the place of 9, and neither gives way to the 3 in
  // the folder moved away.
  EXPECT_EQ(ini.read_real("save1", "level", 0), 10);
  EXPECT_EQ(ini.read_string("save1", "bodytype", ""), "AB");
  fs::remove(data);
  fs::rename(away, data);
  // A fresh Storage knows nothing of the failed commits and shows what is on disk, still 3. The
  // older store can save again as soon as the folder is back.
  EXPECT_EQ(eng::Storage(data).open("savedata.ini").read_real("save1", "level", 0), 3);
  ASSERT_TRUE(save_level(11));
  EXPECT_EQ(eng::Storage(data).open("savedata.ini").read_real("save1", "level", 0), 11);
}

TEST_F(StorageFixture, TwoProcessesCommittingAtOnceNeverLeaveAnEmptyOrTornSave) {
  // Each writer's save, long enough that a torn one shows.
  auto save = [&](char c) {
    // Opened by path, with no Storage and no claim, so that both processes really write. A claim
    // would keep the second one from committing at all.
    eng::IniFile ini(dir / "savedata.ini");
    ini.write_string("save1", "notes", std::string(2000, c));
    ini.write_real("save1", "end", 1);
    return ini.close();
  };
  auto text = [&] {
    std::ifstream in(dir / "savedata.ini", std::ios::binary);
    return in ? std::optional<std::string>(std::string(std::istreambuf_iterator<char>(in), {}))
              : std::nullopt;
  };
  // The exact bytes of the two complete saves, the only contents a reader may ever see. The file
  // is removed after each sample, so the race starts with no save there.
  std::set<std::string> whole;
  for (char c : {'a', 'b'}) {
    ASSERT_TRUE(save(c));
    whole.insert(*text());
    fs::remove(dir / "savedata.ini");
  }
  constexpr int kCommits = 150;
  std::vector<pid_t> writers;
  for (char c : {'a', 'b'}) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // The child leaves through _exit, which skips the test framework's own ending and the
    // fixture's TearDown. Otherwise the child could remove the folder while the others still use
    // it.
    if (pid == 0) {
      int failures = 0;
      for (int i = 0; i < kCommits; ++i) failures += save(c) ? 0 : 1;
      ::_exit(failures == 0 ? 0 : 1);
    }
    writers.push_back(pid);
  }
  int torn = 0, reads = 0;
  for (bool running = true; running;) {
    running = false;
    // With WNOHANG, waitpid gives 0 only while the child runs; it gives the pid once it has ended
    // and -1 after that. The |= does not short-circuit, so each writer is polled on every pass.
    // The read comes after the poll, so the last pass reads once both have ended.
    for (pid_t pid : writers) running |= ::waitpid(pid, nullptr, WNOHANG) == 0;
    const auto now = text();
    // No file is expected before the first commit lands, so a missing one is not torn. An empty
    // one is: it matches neither whole text.
    if (!now) continue;
    ++reads;
    if (!whole.contains(*now)) ++torn;
  }
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  // By now a save must exist. A missing one turns into an empty text, which is not in the set, and
  // fails.
  EXPECT_TRUE(whole.contains(text().value_or("")));
}

TEST_F(StorageFixture, ASecondCopyOnTheSameFolderWritesNothing) {
  eng::Storage first(dir), second(dir);
  ASSERT_TRUE(first.claim(kOwnFiles));
  // Both objects live in one process, so the lock must tell holders apart within it. Locks owned
  // by the process, as fcntl's classic ones are, would let the second in.
  EXPECT_FALSE(second.claim(kOwnFiles));
  EXPECT_EQ(second.not_claimed(), "another copy of the game is using " + dir.string());
  ASSERT_TRUE(first.commit("savedata.ini", "[save1]\nlevel = 3\n"));
  EXPECT_FALSE(second.commit("savedata.ini", "[save1]\nlevel = 9\n"));
  // The second copy plays on with what it could not save.
  EXPECT_EQ(second.open("savedata.ini").read_real("save1", "level", 0), 9);
  // The two reads differ on purpose: 9 comes from the second copy's memory, 3 from the disk.
  EXPECT_EQ(eng::Storage(dir).open("savedata.ini").read_real("save1", "level", 0), 3);
  // Nor does it move aside a file it cannot read: that is the first copy's to deal with.
  fs::create_directories(dir / "options.ini");
  EXPECT_EQ(second.open("options.ini").read_real("options", "music", 1), 1);
  EXPECT_TRUE(fs::is_directory(dir / "options.ini"));
  // Assigning over the first store must drop its claim, or the third could not take the folder.
  first = eng::Storage(dir / "elsewhere");  // the first copy ends
  eng::Storage third(dir);
  EXPECT_TRUE(third.claim(kOwnFiles));
  EXPECT_TRUE(third.not_claimed().empty());
}

TEST_F(StorageFixture, ALockThatCannotBeTakenWritesNothingAndSaysWhy) {
  // A link in the lock's place would let two copies both save; so would a lock that fails.
  write_raw("elsewhere.lock", "");
  // The target exists and is an ordinary file, so what refuses the lock is the link and not a
  // missing file.
  fs::create_symlink(dir / "elsewhere.lock", dir / "steelfront.lock");
  write_raw("savedata.ini.tmp-Ab12Cd", "a crash's");
  eng::Storage store(dir);
  EXPECT_FALSE(store.claim(kOwnFiles));
  EXPECT_NE(store.not_claimed().find("cannot lock " + (dir / "steelfront.lock").string()),
            std::string::npos)
      << store.not_claimed();
  EXPECT_FALSE(store.commit("savedata.ini", "[save1]\nlevel = 9\n"));
  // A commit refused for want of the claim gives the claim's own reason, so the two texts are
  // equal.
  EXPECT_EQ(store.failure("savedata.ini"), store.not_claimed());
  EXPECT_FALSE(fs::exists(dir / "savedata.ini"));
  EXPECT_TRUE(fs::exists(dir / "savedata.ini.tmp-Ab12Cd")) << "only the holder clears leftovers";
  // A data folder that cannot even be made.
  write_raw("a_file", "");
  // A plain file stands where the parent folder should be, so no folder can be made beneath it.
  eng::Storage nowhere(dir / "a_file" / "data");
  EXPECT_FALSE(nowhere.claim(kOwnFiles));
  EXPECT_FALSE(nowhere.not_claimed().empty());
}

TEST_F(StorageFixture, ACommentAfterAValueIsNotPartOfItAndStaysWhenItIsWrittenAgain) {
  write_raw("savedata.ini",
            "[save1]\nwarfunds = 777 ; my money\nstars = 12# no comment\nspins = 4 #four\n"
            "ammo = ; none left\nbodytype = AB ; my letters\nturrettype = \"C ; D\" ; quoted\n");
  eng::Storage store(dir);
  {
    auto ini = store.open("savedata.ini");
    // A comment starts at a ; or # that follows a blank. So 777 reads without its comment, 12#
    // stays one piece and is no number, and ammo is left empty and takes its default. Inside
    // quotes the mark belongs to the value.
    EXPECT_EQ(ini.read_real("save1", "warfunds", 100), 777);
    EXPECT_EQ(ini.read_real("save1", "stars", 0), 0) << "12# is no number";
    EXPECT_EQ(ini.read_real("save1", "spins", 2), 4);
    EXPECT_EQ(ini.read_real("save1", "ammo", 120), 120);
    EXPECT_EQ(ini.read_string("save1", "bodytype", "None"), "AB");
    EXPECT_EQ(ini.read_string("save1", "turrettype", "None"), "C ; D");
    ini.write_real("save1", "warfunds", 800);
    ini.write_string("save1", "bodytype", "A # B");
    ASSERT_TRUE(ini.close());
  }
  std::ifstream in(dir / "savedata.ini");
  const std::string text(std::istreambuf_iterator<char>(in), {});
  EXPECT_NE(text.find("warfunds = 800 ; my money"), std::string::npos) << text;
  auto ini = store.open("savedata.ini");
  EXPECT_EQ(ini.read_real("save1", "warfunds", 100), 800);
  EXPECT_EQ(ini.read_string("save1", "bodytype", "None"), "A # B");
}

TEST_F(StorageFixture, NamesArePlainFileNames) {
  eng::Storage store(dir);
  // Joining a folder with an absolute path gives the absolute path alone, so /etc/passwd would
  // leave the folder as surely as ../x.ini does. An empty name would stand for the folder itself.
  for (const char* bad : {"../x.ini", "a/b.ini", "", "..", "/etc/passwd"})
    EXPECT_THROW((void)store.open(bad), std::logic_error) << bad;
}
