// Scene files and the sprite list: a missing or wrong field is refused in one line that names
// the file and the field, before any of it reaches the runtime.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../temp_path.hpp"
#include "engine/scene.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"
#include "test_world.hpp"

namespace fs = std::filesystem;

namespace {

// One refused input: the text of a whole file, and a piece of text the error must contain. The
// check is a substring search, so a field may be a bare name such as "width" or part of the
// sentence, such as "width is missing".
struct Case {
  std::string json;
  std::string field;  // what the message must name
};

class AssetFiles : public ::testing::Test {
 protected:
  fs::path dir = test::test_temp_path("assets");
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  // Every call overwrites the same file.json, so a returned path must be loaded before the next
  // write. The stream is a temporary that closes at the end of its statement, which puts the text
  // on disk before the path is handed back.
  fs::path write(const std::string& text) {
    const fs::path p = dir / "file.json";
    std::ofstream(p, std::ios::trunc) << text;
    return p;
  }
  // Loads every case and expects one line naming the file and the field.
  template <class Load>
  void expect_refused(const std::vector<Case>& cases, Load load) {
    // The load callable takes a path and must throw std::runtime_error. Failures here are
    // non-fatal, so one accepted case doesn't hide the ones after it; an exception of another type
    // isn't caught and ends the loop.
    for (const Case& c : cases) {
      const fs::path p = write(c.json);
      try {
        load(p);
        ADD_FAILURE() << "accepted: " << c.json;
      } catch (const std::runtime_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(p.string()), std::string::npos) << what;
        EXPECT_NE(what.find(c.field), std::string::npos) << c.json << " -> " << what;
        EXPECT_EQ(what.find('\n'), std::string::npos) << what;
      }
    }
  }
};

// Puts the name in front and adds the closing brace, so the argument is a bare list of fields. It
// must not be empty, or the comma after the name would leave invalid JSON. Tests that start the
// scene look it up as rTest.
std::string scene(const std::string& fields) { return R"({"name": "rTest", )" + fields + "}"; }

}  // namespace

TEST_F(AssetFiles, ScenesWithBadFieldsAreRefused) {
  // Cases without a "view" are measured against a default one: width 10 fails against 1280. The
  // case without a name is written out whole because scene() would supply one. In the placed[1].y
  // case the first entry is valid, so the message has to carry the index of the faulty entry,
  // counted from zero.
  expect_refused(
      {
          {scene(R"("width": -5, "height": 720)"), "width"},
          {scene(R"("width": 2.5e17, "height": 720)"), "width"},
          {scene(R"("width": 1280, "height": 0)"), "height"},
          {scene(R"("width": 1280, "height": 1e308)"), "height"},
          {scene(R"("width": "wide", "height": 720)"), "width"},
          {scene(R"("height": 720)"), "width is missing"},
          {R"({"width": 1280, "height": 720})", "name is missing"},
          {scene(R"("width": 1280, "height": 720, "view": {"w": -1})"), "view.w"},
          {scene(R"("width": 10, "height": 720)"), "width 10 is less than the view's 1280"},
          {scene(R"("width": 4000, "height": 2112, "view": {"w": 1280, "h": 2200})"), "height"},
          {scene(R"("width": 1280, "height": 720, "view": {"x": "left"})"), "view.x"},
          {scene(
               R"("width": 1280, "height": 720, "placed": [{"kind": "oA", "x": 1, "y": 2}, {"kind": "oB", "x": 1}])"),
           "placed[1].y is missing"},
          {scene(R"("width": 1280, "height": 720, "placed": [{"kind": 7, "x": 1, "y": 2}])"),
           "placed[0].kind"},
          {scene(
               R"("width": 1280, "height": 720, "placed": [{"kind": "oA", "x": 1, "y": 2, "depth": null}])"),
           "placed[0].depth"},
          {scene(R"("width": 1280, "height": 720, "placed": {"kind": "oA"})"), "placed"},
          {scene(R"("width": 1280, "height": 720, "background": 3)"), "background"},
          {scene(R"("width": 1280, "height": 720, "properties": "battlefield")"), "properties"},
          {scene(R"("width": 1280, "height": 720, "properties": [true])"), "properties[0]"},
      },
      [](const fs::path& p) { (void)eng::load_scene(p); });
  // The accepted counterpart: a scene larger than the view loads, and an entity may be placed at a
  // negative x, outside the scene.
  const eng::SceneDef ok = eng::load_scene(write(scene(
      R"("width": 4000, "height": 2112, "placed": [{"kind": "oA", "x": -10, "y": 5, "depth": 2}])")));
  EXPECT_EQ(ok.width, 4000);
  ASSERT_EQ(ok.placed.size(), 1u);
  EXPECT_EQ(ok.placed[0].depth, 2);
  EXPECT_TRUE(
      eng::load_scene(write(scene(R"("width": 1280, "height": 720, "properties": ["wet"])")))
          .has("wet"));
}

// A role is checked against the kinds at the start: an entry of a kind with roles names one of
// them, an entry of a kind without names none, and each entity is made knowing its own.
TEST_F(AssetFiles, ScenesWithAMissingOrUnknownRoleStopTheStart) {
  // Builds a fresh world for each case, so no kind or scene carries over. Loading and starting
  // share one callable because load_scene sees only the file, while roles and kind names can be
  // checked only against a world's definitions.
  auto start = [](const fs::path& p) {
    test::TestWorld t;
    t.world.define(eng::Kind("oArrow").sprite("sBox").roles({"up", "down"}));
    t.world.define(eng::Kind("oPlain").sprite("sBox"));
    t.world.add_scene(eng::load_scene(p));
    t.world.start("rTest");
  };
  // Closes the array only; scene() adds the final brace.
  auto placed = [](const std::string& entries) {
    return scene(R"("width": 1280, "height": 720, "placed": [)" + entries + "]");
  };
  // A valid first entry, ending in a comma so another can follow. It moves the faulty entry to
  // index 1.
  const std::string up = R"({"kind": "oArrow", "x": 1, "y": 2, "role": "up"}, )";
  expect_refused(
      {
          {placed(up + R"({"kind": "oArrow", "x": 1, "y": 2})"), "placed[1].role: missing"},
          {placed(up + R"({"kind": "oArrow", "x": 1, "y": 2, "role": "left"})"),
           "placed[1].role: unknown role left"},
          {placed(R"({"kind": "oPlain", "x": 1, "y": 2, "role": "up"})"),
           "placed[0].role: oPlain takes no role"},
          {placed(R"({"kind": "oArrow", "x": 1, "y": 2, "role": 3})"), "placed[0].role"},
          {placed(R"({"kind": "oMissing", "x": 1, "y": 2})"), "placed[0].kind"},
          {scene(R"("width": 1280, "height": 720, "background": "sMissing")"),
           "background: no sprite named sMissing"},
      },
      start);

  test::TestWorld t;
  t.world.define(eng::Kind("oArrow").sprite("sBox").roles({"up", "down"}));
  t.world.add_scene(eng::load_scene(write(placed(
      R"({"kind": "oArrow", "x": 1, "y": 2, "role": "down"}, {"kind": "oArrow", "x": 1, "y": 9, "role": "up"})"))));
  t.world.start("rTest");
  std::vector<eng::RoleId> roles;
  t.world.for_each(t.world.kind("oArrow"), [&](eng::Entity& e) { roles.push_back(e.role()); });
  // A role's id is its position in the kind's roles list: up is 0 and down is 1. The scene places
  // down first, so visiting the entities in placed order gives 1, then 0.
  EXPECT_EQ(roles, (std::vector<eng::RoleId>{1, 0}));
}

TEST_F(AssetFiles, SpriteListsWithBadSizesAreRefused) {
  // Opens three braces and closes three, so the argument is only the fields inside sTest.
  auto list = [](const std::string& entry) { return R"({"sprites": {"sTest": {)" + entry + "}}}"; };
  // In the case with 4000 and 100 frames the message need only name the sprite, not a single
  // field. The last case skips list() because "sprites" itself has the wrong type.
  expect_refused(
      {
          {list(R"("w": 0, "h": 10)"), "sprites.sTest.w"},
          {list(R"("w": -64, "h": 10)"), "sprites.sTest.w"},
          {list(R"("w": 2.5, "h": 10)"), "sprites.sTest.w"},
          {list(R"("w": 1e300, "h": 10)"), "sprites.sTest.w"},
          {list(R"("w": 64, "h": "tall")"), "sprites.sTest.h"},
          {list(R"("w": 64)"), "sprites.sTest.h is missing"},
          {list(R"("w": 64, "h": 10, "frames": 0)"), "sprites.sTest.frames"},
          {list(R"("w": 4000, "h": 10, "frames": 100)"), "sprites.sTest"},
          {list(R"("w": 64, "h": 10, "ox": "middle")"), "sprites.sTest.ox"},
          {list(R"("w": 64, "h": 10, "mask": [0, 0, 10])"), "sprites.sTest.mask"},
          {list(R"("w": 64, "h": 10, "mask": [0, 0, 10, "x"])"), "sprites.sTest.mask"},
          {R"({"sprites": []})", "sprites"},
      },
      [](const fs::path& p) { (void)eng::SpriteCatalog::load(p); });
  const auto cat = eng::SpriteCatalog::load(
      write(list(R"("w": 64, "h": 40, "frames": 3, "mask": [2, 4, 62, 36])")));
  const eng::SpriteInfo& s = cat.info(cat.id("sTest"));
  EXPECT_EQ(s.cell_w, 64);
  EXPECT_EQ(s.frames, 3);
  // With no "ox" or "oy" given, the origin falls at the centre of one 64 by 40 frame: (32, 20).
  EXPECT_EQ(s.origin, (eng::Vec2{32, 20}));
  // The mask is kept relative to the origin, so the file's left edge of 2 becomes 2 - 32 = -30.
  EXPECT_EQ(s.mask.left, -30);
}
