#pragma once
// The bot in battle, as a careful new player: it finds the enemy, keeps its distance and keeps
// moving, turns the turret onto what it means to hit and fires only on a clear line, shells at
// tanks and emplacements and the machine gun at soldiers, and when its armor runs low it calls
// a supply truck and backs away behind what stops the enemy's fire.
#include <cstdint>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/random.hpp"
#include "tools/bot/hands.hpp"
#include "tools/bot/sight.hpp"

namespace bot {

// What the bot knows of its own tank from the cards it chose.
struct TankKnown {
  double turret_turn = 2;  // degrees a frame
  double muzzle = 30;      // from the turret's pivot to the barrel's end
};

class Battle {
 public:
  Battle(eng::Rng& rng, TankKnown tank, std::ostream* trace = nullptr)
      : rng_(rng), tank_(tank), trace_(trace) {}
  // One frame's decisions, from `seen` (what the eyes took in a moment ago), at frame `now`.
  void act(const Sight& seen, std::uint64_t now, Hands& hands);

 private:
  struct Remembered {
    std::string kind;
    eng::Vec2 pos;
  };
  struct HeldKeys {
    std::uint64_t frame;
    bool left, right, turn_left, turn_right, ahead, back;
  };
  void remember(const Sight& seen);
  [[nodiscard]] const Seen* choose_target(const Sight& seen, eng::Vec2 hull) const;
  [[nodiscard]] bool clear_line(const Sight& seen, eng::Vec2 from, const Seen& target) const;
  [[nodiscard]] double turned_since(std::uint64_t frame, bool turret) const;
  [[nodiscard]] double speed_change_since(std::uint64_t frame) const;
  [[nodiscard]] eng::Vec2 goal(const Sight& seen, eng::Vec2 hull, const Seen* target,
                               std::uint64_t now, Hands& hands);
  [[nodiscard]] std::optional<eng::Vec2> cover_from(const Sight& seen, eng::Vec2 hull,
                                                    eng::Vec2 threat) const;
  void drive(const Sight& seen, const Seen& hull, eng::Vec2 to, bool reverse_allowed,
             std::uint64_t now, Hands& hands);
  void aim_and_fire(const Sight& seen, const Seen& hull, const Seen& turret, const Seen* target,
                    Hands& hands);

  eng::Rng& rng_;
  TankKnown tank_;
  std::ostream* trace_;  // a line a second of what it sees and does, when given
  std::vector<Remembered> remembered_;
  std::deque<HeldKeys> held_;
  double full_armor_ = 0;
  double aim_error_ = 0;
  std::uint64_t aim_drawn_at_ = 0;
  std::string aimed_kind_;
  eng::Vec2 aimed_at_;
  std::size_t waypoint_ = 0;
  bool route_started_ = false;
  std::uint64_t truck_called_at_ = 0;
  bool truck_called_ = false;
  // Stuck against something: the frame it was found, and where the hull stood then.
  std::uint64_t unstick_until_ = 0;
  bool unstick_left_ = false;
  eng::Vec2 progress_from_;
  std::uint64_t progress_since_ = 0;
  // Stuck again and again in a pocket of trees: somewhere else for a while, chosen at random.
  int stuck_times_ = 0;
  eng::Vec2 stuck_from_;
  std::optional<eng::Vec2> elsewhere_;
  std::uint64_t elsewhere_until_ = 0;
};

}  // namespace bot
