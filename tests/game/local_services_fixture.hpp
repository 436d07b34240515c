#pragma once
// The real game with the game's own stand-in services, as the desktop and the web run it:
// signed in to a local profile, a leaderboard in the test's data folder and the rewarded reel.
// The platform underneath records what reaches it (debug lines, addresses).
#include <string>

#include "engine/keys.hpp"
#include "game/services/leaderboard.hpp"
#include "game/services/local_services.hpp"
#include "quiet_battle.hpp"

namespace test {

inline constexpr const char* kTestDate = "2026-12-24";

class LocalServicesFixture : public QuietBattle {
 protected:
  game::LocalServices local{world, services, "Tester", [] { return std::string(kTestDate); }};

  void SetUp() override {
    QuietBattle::SetUp();
    state.services = &local;
    state.local_services = &local;
  }

  // ---- The board ----
  // Where the board screen's close controls are, in GUI units.
  static constexpr eng::Vec2 kCloseButton{640, 620}, kCloseCross{1044, 92};
  // A tap at a GUI point (the screens over the game draw there, whatever the camera shows).
  void tap_gui(eng::Vec2 p) {
    world.input().tap(p);
    frames(1);
  }
  bool board_open() { return count(game::oBoard) > 0; }
  std::vector<game::BoardRun> runs_on_file() { return game::read_board(state.storage).board.runs; }
  std::filesystem::path board_file() const { return dir / game::kBoardFile; }
  // Runs frames until the board opens, at most `limit`; whether it did.
  bool frames_until_board(int limit) {
    for (int f = 0; f < limit && !board_open(); ++f) frames(1);
    return board_open();
  }
  // A run that ends at Game Over with `score`, the board closed after it opens; the game then
  // restarts at the title.
  void run_ending_at(double score) {
    quiet_battle();
    campaign().score = score;
    world.create(game::oGameOver, 0, 0, 0.0);
    ASSERT_TRUE(frames_until_board(300));
    press(eng::key::Esc);
    frames(1);
    ASSERT_EQ(world.scene().name, "rTitle");
  }

  // ---- Rewarded videos ----
  eng::Entity& ads() { return *first(game::obj_googleservices); }
  bool video_loaded() { return ads().num(eng::field_key("rewarded_loaded")) != 0; }
  eng::Entity* reel() { return first(game::oRewardReel); }
  void wait_for_video() {
    for (int f = 0; f <= game::LocalServices::kLoadFrames && !video_loaded(); ++f) frames(1);
    ASSERT_TRUE(video_loaded());
  }

  // ---- What the last frame drew ----
  const eng::DrawOp* text(const std::string& t) const {
    for (const eng::DrawOp& op : draw.ops)
      if (op.type == eng::DrawOp::Type::Text && op.text == t) return &op;
    return nullptr;
  }
};

}  // namespace test
