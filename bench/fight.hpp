#pragma once
// The fight the benchmarks time: on a fresh rLvl1, a strong tank whose supplies never run out
// drives a loop in the middle of the field with the turret sweeping and both guns firing, so
// that enemy tanks, soldiers and emplacements answer and shots are in flight.
#include "engine/keys.hpp"
#include "engine/world.hpp"
#include "game/state/game_state.hpp"

namespace bench {

// The fight is replayed from the same start every so many frames, so that every run times the
// same mix of frames.
inline constexpr int kFightFrames = 600;

inline constexpr int kFightKeys[] = {eng::key::W, eng::key::A,    eng::key::Space,
                                     eng::key::M, eng::key::Left, eng::key::Right};

// Enters the battle ready to fight, the keys all up.
inline void arm_fight(eng::World& w, game::GameState& state) {
  for (int k : kFightKeys) w.input().key_up(k);
  game::Campaign& c = state.campaign;
  c.body = 21;    // a premium hull that fells trees and flattens hedgehogs
  c.turret = 13;  // a premium turret firing three shells a shot
  // Armor that a minute of enemy fire cannot wear down, no fuel burnt, endless shells and
  // rounds, and a firepower of 1 so that the enemies stay alive through the fight.
  c.stat = {1e9, 3, 1, 3, 1, 30, 0};
  c.ammo = 1e9;
  c.mgrnds = 1e9;
  c.fuel = 1e9;
  w.rng().reseed(11);
  w.enter_scene_now("rLvl1");
  // Into the middle of the field, among the camps and strongpoints, so the fight starts at once.
  if (eng::Entity* hull = w.first(w.kind("oTank1"))) hull->set_pos(2000, 1056);
}

// The player's hands at `frame` of the fight: full ahead, the hull turning left for one second
// in every four, the turret sweeping one way and then the other, the cannon and the machine
// gun held down.
inline void fight_input(eng::World& w, int frame) {
  eng::Input& in = w.input();
  if (frame == 0) {
    for (int k : {eng::key::W, eng::key::Space, eng::key::M}) in.key_down(k);
  }
  if (frame % 120 == 0) {
    const bool left = (frame / 120) % 2 == 0;
    in.key_up(left ? eng::key::Right : eng::key::Left);
    in.key_down(left ? eng::key::Left : eng::key::Right);
  }
  if (frame % 120 == 0) in.key_down(eng::key::A);
  if (frame % 120 == 30) in.key_up(eng::key::A);
}

}  // namespace bench
