#pragma once
// Controllers hold keys from several places at once (the d-pad and the stick both hold W; two
// controllers may be plugged in): a key goes down with its first holder and up with its last.
#include <map>
#include <set>

#include "engine/input.hpp"

namespace eng::sdl {

class PadKeys {
 public:
  // `pad` names the controller, `source` the button or stick direction on it.
  void hold(int pad, int source, int code, bool on, Input& input);
  // A controller unplugged lets go of everything it held.
  void release_pad(int pad, Input& input);

 private:
  struct Holder {
    int pad, source;
    friend auto operator<=>(const Holder&, const Holder&) = default;
  };
  std::map<int, std::set<Holder>> holders_;  // by key code
};

}  // namespace eng::sdl
