#pragma once
// A small world for runtime tests: a 1000 x 1000 scene, a few box sprites, recording
// back-ends and a log that handlers write to.
#include <string>
#include <vector>

#include "engine/recording.hpp"
#include "engine/world.hpp"

namespace test {

inline eng::SpriteCatalog test_sprites() {
  eng::SpriteCatalog c;
  c.add({"sBox", "sBox.svg", 32, 32, 1, {16, 16}, {-16, -16, 16, 16}});
  c.add({"sWide", "sWide.svg", 64, 32, 1, {32, 16}, {-32, -16, 32, 16}});
  c.add({"sAnim", "sAnim.svg", 16, 16, 4, {8, 8}, {-8, -8, 8, 8}});
  return c;
}

struct TestWorld {
  eng::SpriteCatalog sprites = test_sprites();
  eng::RecordingDraw draw;
  eng::RecordingAudio audio;
  eng::RecordingEffects effects;
  eng::World world{eng::Platform{&draw, &draw, &audio, &effects, &sprites}};
  std::vector<std::string> log;

  TestWorld() {
    world.add_scene({"rFirst", 1000, 1000, {0, 0, 1280, 720}, {}, {}});
    world.add_scene({"rSecond", 1000, 1000, {0, 0, 1280, 720}, {}, {}});
  }
  void start() { world.start(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) world.step();
  }
  // A handler that appends `what` to the log.
  eng::Handler note(std::string what) {
    return [this, what](eng::World&, eng::Entity&) { log.push_back(what); };
  }
};

}  // namespace test
