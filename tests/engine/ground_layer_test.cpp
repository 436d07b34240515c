// The ground layer: ground pieces and the scene's background under all other world drawing,
// what a pause hides, and the square versions that let a back-end keep the layer's picture.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "test_world.hpp"

using eng::ChunkCall;
using eng::DrawOp;
using eng::Entity;
using eng::Kind;
using eng::World;
using test::TestWorld;

namespace {

std::vector<DrawOp> sprite_ops(const TestWorld& t) {
  std::vector<DrawOp> out;
  for (const DrawOp& op : t.draw.ops)
    if (op.type == DrawOp::Type::Sprite) out.push_back(op);
  return out;
}

std::vector<double> sprite_xs(const TestWorld& t) {
  std::vector<double> xs;
  for (const DrawOp& op : sprite_ops(t)) xs.push_back(op.sprite.pos.x);
  return xs;
}

int sprites_at(const TestWorld& t, eng::Vec2 at) {
  int n = 0;
  for (const DrawOp& op : sprite_ops(t)) n += op.sprite.pos == at ? 1 : 0;
  return n;
}

// The frames of the sprites drawn at `at` in the last frame.
std::vector<double> frames_drawn_at(const TestWorld& t, eng::Vec2 at) {
  std::vector<double> frames;
  for (const DrawOp& op : sprite_ops(t))
    if (op.sprite.pos == at) frames.push_back(op.sprite.frame);
  return frames;
}

using SquareId = std::tuple<int, int, int>;  // layer, column, row

std::map<SquareId, std::uint64_t> versions(const TestWorld& t) {
  std::map<SquareId, std::uint64_t> out;
  for (const ChunkCall& c : t.draw.chunks) out[{c.key.layer, c.key.col, c.key.row}] = c.version;
  return out;
}

// The squares whose versions differ between two frames, among those asked for in both.
std::vector<SquareId> changed(const std::map<SquareId, std::uint64_t>& before,
                              const std::map<SquareId, std::uint64_t>& after) {
  std::vector<SquareId> out;
  for (const auto& [id, v] : after) {
    auto it = before.find(id);
    if (it != before.end() && it->second != v) out.push_back(id);
  }
  return out;
}

// A 4000 x 4000 field in a 1280 x 720 view: ground pieces, a kind that draws itself, crates.
struct Field {
  TestWorld t;
  int ticks = 0;
  Field() {
    t.world.define(Kind("oDirt").sprite("sBox").ground());
    t.world.define(Kind("oStone").sprite("sAnim").ground().on_create(
        [](World&, Entity& e) { e.set_frame_speed(0); }));
    t.world.define(Kind("oMarked").sprite("sBox").ground().on_draw(
        [](World& w, Entity& e) { w.draw_self(e); }));
    t.world.define(Kind("oCrate").sprite("sBox"));
    t.world.define(Kind("oClock").on_timer(0, [this](World&, Entity& e) {
      ++ticks;
      e.arm(0, 1);
    }));
    t.world.define(Kind("oLabel").on_gui_draw(
        [](World& w, Entity& e) { w.canvas().text(e.pos(), "hud", {}); }));
    t.world.add_scene({"rField", 4000, 4000, {0, 0, 1280, 720}, {}, {}});
    t.world.add_scene({"rLawn", 100, 70, {0, 0, 1280, 720}, {}, {}, "sBox"});
    t.world.add_scene({"rBare", 100, 70, {0, 0, 1280, 720}, {}, {}});
    t.world.add_scene({"rSmall", 600, 400, {0, 0, 1280, 720}, {}, {}});  // 3 x 2 squares
  }
  Entity& make(const char* kind, double x, double y, double depth = 0) {
    return t.world.create(kind, x, y, depth);
  }
};

}  // namespace

TEST(GroundLayer, LiesUnderAllOtherWorldDrawingInDepthThenCreationOrder) {
  Field f;
  f.t.world.start("rField");
  // x encodes the expected drawing order; every ground piece lies in the first square.
  f.make("oDirt", 200, 100, 2);
  f.make("oCrate", 420, 100, -1);
  f.make("oStone", 210, 100, 2);
  f.make("oMarked", 410, 100, 0);  // a ground kind that draws itself is drawn with the rest
  f.make("oDirt", 300, 100, -30);  // on top of every other ground piece, under the crates
  f.make("oStone", 100, 100, 5);
  f.make("oCrate", 400, 100, 40);
  f.make("oLabel", 10, 10);
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 200, 210, 300, 400, 410, 420}));
  for (const DrawOp& op : sprite_ops(f.t)) EXPECT_EQ(op.layer, eng::Layer::World);
  ASSERT_FALSE(f.t.draw.ops.empty());
  EXPECT_EQ(f.t.draw.ops.back().layer, eng::Layer::Gui);
  // A piece that changes into a kind of its own drawing leaves the layer.
  f.t.world.change_kind(*f.t.world.first(f.t.world.kind("oStone")), f.t.world.kind("oCrate"));
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 200, 300, 400, 210, 410, 420}));
}

TEST(GroundLayer, TheBackgroundIsTiledOverTheSceneUnderTheGround) {
  Field f;
  f.t.world.start("rLawn");
  f.make("oCrate", 50, 40, 100);
  f.make("oDirt", 60, 30, -5);
  f.t.frames(1);
  // 32 x 32 tiles from the scene's corner, their origin at their centre, over 100 x 70.
  std::vector<double> expected;
  for (int row = 0; row < 3; ++row)
    for (double x : {16, 48, 80, 112}) expected.push_back(x);
  expected.push_back(60);  // the ground piece
  expected.push_back(50);  // the crate
  EXPECT_EQ(sprite_xs(f.t), expected);
  const auto ops = sprite_ops(f.t);
  EXPECT_EQ(ops[11].sprite.pos, (eng::Vec2{112, 80}));
  // Under a pause the background stays, alone.
  f.t.world.deactivate_all_except(nullptr);
  f.t.frames(1);
  EXPECT_EQ(sprite_ops(f.t).size(), 12u);
  // A scene without background or ground pieces asks for no squares.
  f.t.world.goto_scene("rBare");
  f.t.frames(2);
  f.make("oCrate", 50, 40);
  f.t.frames(1);
  EXPECT_TRUE(f.t.draw.chunks.empty());
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{50}));
}

TEST(GroundLayer, DrawsCulledPiecesButNoneWhileEveryPieceInViewIsDeactivated) {
  Field f;
  f.t.world.start("rField");
  Entity& near = f.make("oDirt", 100, 100);
  Entity& culled = f.make("oDirt", 200, 100);
  Entity& beyond = f.make("oDirt", 2500, 100);  // outside the view, active
  f.make("oCrate", 300, 100);
  f.t.world.deactivate(culled);
  f.t.world.deactivate(beyond);
  f.t.frames(1);
  EXPECT_EQ(sprites_at(f.t, near.pos()), 1);
  EXPECT_EQ(sprites_at(f.t, culled.pos()), 1) << "deactivated by the culling, still drawn";
  // Every piece in the view frozen: none is drawn, though one outside the view is active.
  f.t.world.activate(beyond);
  f.t.world.deactivate(near);
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{300}));
  EXPECT_TRUE(f.t.draw.chunks.empty());
  // One piece back in the view brings the whole layer back.
  f.t.world.activate(near);
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 200, 300}));
}

TEST(GroundLayer, APieceOverASquareBorderIsDrawnOnceAndChangesBothSquares) {
  Field f;
  f.t.world.start("rField");
  // Reaching 8 units either side of the first border: the first two squares.
  Entity& over = f.make("oStone", eng::kLayerChunk, 100);
  f.make("oDirt", 1290, 300);  // outside the view, its sprite reaching in
  f.t.frames(1);
  EXPECT_EQ(sprites_at(f.t, over.pos()), 1);
  EXPECT_EQ(sprites_at(f.t, {1290, 300}), 1);
  const auto before = versions(f.t);
  over.frame = 2;
  f.t.frames(1);
  EXPECT_EQ(changed(before, versions(f.t)), (std::vector<SquareId>{{0, 0, 0}, {0, 1, 0}}));
}

// The scene's squares are kept apart from those beyond its edges, which pieces at the edges
// reach too and a view larger than the scene shows: such a piece is drawn once, and its
// changes reach the squares on both sides of the edge and no other.
TEST(GroundLayer, APieceOverTheSceneEdgeChangesTheSquaresOnBothSidesAndNoOther) {
  struct Case {
    const char* edge;
    eng::Vec2 at;  // reaching 8 units either side of the edge of the scene's squares
    std::vector<SquareId> reached;
  };
  const double right = 3 * eng::kLayerChunk, bottom = 2 * eng::kLayerChunk;
  const Case cases[] = {
      {"left", {0, 100}, {{0, -1, 0}, {0, 0, 0}}},
      {"top", {100, 0}, {{0, 0, -1}, {0, 0, 0}}},
      {"right", {right, 100}, {{0, 2, 0}, {0, 3, 0}}},
      {"bottom", {100, bottom}, {{0, 0, 1}, {0, 0, 2}}},
      {"bottom right", {right, bottom}, {{0, 2, 1}, {0, 2, 2}, {0, 3, 1}, {0, 3, 2}}}};
  for (const Case& c : cases) {
    Field f;
    f.t.world.start("rSmall");
    Entity& piece = f.make("oStone", c.at.x, c.at.y);
    f.make("oDirt", 400, 300);  // a square of its own, so that the layer is drawn throughout
    f.t.frames(1);
    EXPECT_EQ(sprites_at(f.t, c.at), 1) << c.edge;
    const auto before = versions(f.t);
    for (const SquareId& id : c.reached) ASSERT_TRUE(before.count(id)) << c.edge << ": in view";
    piece.frame = 1;
    f.t.frames(1);
    EXPECT_EQ(changed(before, versions(f.t)), c.reached) << c.edge;
    const auto after = versions(f.t);
    f.t.world.remove(piece);
    f.t.frames(1);
    EXPECT_EQ(changed(after, versions(f.t)), c.reached) << c.edge << ", removed";
    EXPECT_EQ(sprites_at(f.t, c.at), 0) << c.edge << ", removed";
  }
}

TEST(GroundLayer, SquareVersionsFollowEveryChangeOfWhatIsDrawnInThem) {
  struct Case {
    const char* what;
    std::function<void(Field&, Entity& piece)> change;
  };
  const std::vector<Case> cases{
      {"moved", [](Field&, Entity& e) { e.set_pos(e.x() + 1, e.y()); }},
      {"sprite", [](Field& f, Entity& e) { e.set_sprite(f.t.world.sprite("sWide")); }},
      {"frame", [](Field&, Entity& e) { e.frame = 1; }},
      {"angle", [](Field&, Entity& e) { e.set_angle(30); }},
      {"scale", [](Field&, Entity& e) { e.set_scale(1.5, 1); }},
      {"tint", [](Field&, Entity& e) { e.tint = eng::kBlack; }},
      {"alpha", [](Field&, Entity& e) { e.alpha = 0.5; }},
      {"hidden", [](Field&, Entity& e) { e.visible = false; }},
      {"depth", [](Field&, Entity& e) { e.depth = 7; }},
      {"removed", [](Field& f, Entity& e) { f.t.world.remove(e); }},
      {"another created",
       [](Field& f, Entity&) { f.make("oDirt", eng::kLayerChunk / 2, eng::kLayerChunk / 2); }},
      {"changed into a crate",
       [](Field& f, Entity& e) { f.t.world.change_kind(e, f.t.world.kind("oCrate")); }},
  };
  for (const Case& c : cases) {
    Field f;
    f.t.world.start("rField");
    Entity& piece = f.make("oStone", 100, 100);
    f.make("oDirt", 700, 100);  // a square of its own
    f.t.frames(2);
    const auto before = versions(f.t);
    c.change(f, piece);
    f.t.frames(1);
    EXPECT_EQ(changed(before, versions(f.t)), (std::vector<SquareId>{{0, 0, 0}})) << c.what;
    const auto after = versions(f.t);
    f.t.frames(1);
    EXPECT_EQ(versions(f.t), after) << c.what << ", then nothing more";
  }
}

TEST(GroundLayer, SquareVersionsStandThroughEverythingElse) {
  struct Case {
    const char* what;
    std::function<void(Field&, Entity& piece)> change;
    int ticks = 0;
  };
  const std::vector<Case> cases{
      {"a timer fires", [](Field& f, Entity&) { f.make("oClock", 100, 100).arm(0, 1); }, 3},
      {"a crate drives across",
       [](Field& f, Entity&) {
         Entity& crate = f.make("oCrate", 100, 100);
         crate.set_direction(0);
         crate.set_speed(8);
       }},
      {"the piece is culled", [](Field& f, Entity& e) { f.t.world.deactivate(e); }},
      {"its frame speed stops", [](Field&, Entity& e) { e.set_frame_speed(0); }},
      {"the view moves", [](Field& f, Entity&) { f.t.world.view().x += 8; }},
      {"the same look set again",
       [](Field&, Entity& e) {
         e.set_pos(e.pos());
         e.tint = eng::kWhite;
       }},
  };
  for (const Case& c : cases) {
    Field f;
    f.t.world.start("rField");
    Entity& piece = f.make("oDirt", 100, 100);
    f.make("oDirt", 700, 100);
    f.t.frames(1);
    const auto before = versions(f.t);
    c.change(f, piece);
    f.t.frames(3);
    EXPECT_EQ(changed(before, versions(f.t)), std::vector<SquareId>{}) << c.what;
    EXPECT_EQ(f.ticks, c.ticks) << c.what;
  }
}

TEST(GroundLayer, ANewSceneForgetsTheKeptSquaresAndNeverReusesAVersion) {
  Field f;
  f.t.world.start("rField");
  f.make("oDirt", 100, 100);
  f.t.frames(1);
  const auto first = versions(f.t);
  const int forgotten = f.t.draw.layers_forgotten;
  f.t.world.goto_scene("rField");  // the same scene again, the same piece in the same place
  f.t.frames(1);
  f.make("oDirt", 100, 100);
  f.t.frames(1);
  EXPECT_EQ(f.t.draw.layers_forgotten, forgotten + 1);
  const auto again = versions(f.t);
  ASSERT_FALSE(again.empty());
  for (const auto& [id, v] : again)
    for (const auto& [old_id, old_v] : first) EXPECT_NE(v, old_v);
}

// What an entity casts onto the ground is painted with the ground layer, over the ground
// pieces and under all else, from the entity's look; the entity itself is drawn as usual. The
// squares change with its look, and it shows only while the entity is active and visible.
TEST(GroundLayer, ShadowsAreCastOverTheGroundWhileTheirEntityStandsActive) {
  Field f;
  f.t.world.define(Kind("oPost").sprite("sBox").ground_shadow(
      [](eng::Canvas& c, const eng::GroundLook& l) {
        c.sprite({l.sprite, l.frame, {l.pos.x + 5, l.pos.y - 5}, 1, 1, 0, eng::kBlack, 0.5});
      },
      5));
  f.t.world.start("rField");
  f.make("oDirt", 100, 100);
  Entity& post = f.make("oPost", 150, 100, -3);
  f.make("oDirt", 120, 100, -9);  // a ground piece on top of every other: under the shadow
  f.t.frames(1);
  // In the squares: the pieces, then the shadow; then the world's own pass: the post.
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 120, 155, 150}));
  const DrawOp shadow = sprite_ops(f.t)[2];
  EXPECT_EQ(shadow.sprite.tint, eng::kBlack);
  EXPECT_EQ(shadow.sprite.pos, (eng::Vec2{155, 95}));

  auto before = versions(f.t);
  post.frame = 1;
  f.t.frames(1);
  EXPECT_EQ(changed(before, versions(f.t)), (std::vector<SquareId>{{0, 0, 0}})) << "its look";
  before = versions(f.t);
  f.t.frames(1);
  EXPECT_EQ(versions(f.t), before) << "then nothing more";

  f.t.world.deactivate(post);
  f.t.frames(1);
  EXPECT_EQ(changed(before, versions(f.t)), (std::vector<SquareId>{{0, 0, 0}}));
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 120})) << "no shadow without its entity";
  f.t.world.activate(post);
  post.visible = false;
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 120}));
  post.visible = true;
  f.t.world.remove(post);
  f.t.frames(1);
  EXPECT_EQ(sprite_xs(f.t), (std::vector<double>{100, 120}));
}

// A piece below the view, in a square the view's bottom edge crosses, shows its next change
// once it is in view, with the runtime's shortcuts as without them: whether the view comes to
// it after the change, or it moves into view within its square before the change.
TEST(GroundLayer, APieceOutsideTheViewShowsItsChangeOnceInView) {
  struct Case {
    const char* what;
    bool view_moves;
    eng::Vec2 drawn_at;
  };
  const Case cases[] = {{"changed, then the view comes", true, {100, 740}},
                        {"moved into view, then changed", false, {100, 700}}};
  for (const Case& c : cases) {
    for (const auto shortcuts : {eng::Shortcuts::On, eng::Shortcuts::Off}) {
      Field f;
      f.t.world.set_shortcuts(shortcuts);
      f.t.world.start("rField");
      Entity& stone = f.make("oStone", 100, 740);
      if (c.view_moves) f.make("oStone", 100, 700);
      f.t.frames(1);
      if (!c.view_moves) {
        stone.set_pos(100, 700);
        f.t.frames(1);
      }
      stone.frame = 1;
      f.t.frames(1);
      if (c.view_moves) {
        f.t.world.view().y = 100;
        f.t.frames(1);
      }
      EXPECT_EQ(frames_drawn_at(f.t, c.drawn_at), std::vector<double>{1}) << c.what;
    }
  }
}
