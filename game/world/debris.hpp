#pragma once
#include "engine/world.hpp"

namespace game {

// What hits and kills leave behind: smoking hit marks, flying fragments and craters.
void register_debris(eng::World& w);

// The effects of hits and kills, the same for every target.
void smoke(eng::World& w, eng::Vec2 at, eng::EffectSize size, eng::Color colour);
void explosion(eng::World& w, eng::Vec2 at);  // medium and orange
// `count` hit marks scattered up to `spread` pixels from `centre` on each axis, at `depth`.
void hit_marks(eng::World& w, eng::Vec2 centre, double spread, long long count, double depth = 0);
// `count` fragments flying off from `at`.
void fragments(eng::World& w, eng::Vec2 at, int count);
// A wreck's black smoke rises beside it, and again 4 to 30 frames later by `timer`.
void smoulder(eng::World& w, eng::Entity& wreck, int timer);

}  // namespace game
