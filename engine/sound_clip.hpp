#pragma once
#include <string>
#include <vector>

namespace eng {

// A sound as the audio back-end plays it: mono samples in [-1, 1].
struct SoundClip {
  std::string name;
  int rate = 44100;
  std::vector<float> samples;
  bool music = false;  // plays at the music's volume rather than the effects'
};

}  // namespace eng
