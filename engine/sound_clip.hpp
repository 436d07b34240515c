#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/sound_stream.hpp"

namespace eng {

// A sound as the audio back-end plays it: mono samples in [-1, 1], or made as it plays.
struct SoundClip {
  std::string name;
  int rate = 44100;
  std::vector<float> samples;
  bool music = false;  // plays at the music's volume rather than the effects'
  // Where set, the sound is made as it plays: each play takes a new stream from here, which
  // gives the sound once, and `samples` stays empty.
  std::function<std::unique_ptr<SoundStream>()> stream;
};

}  // namespace eng
