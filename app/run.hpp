#pragma once
#include "app/options.hpp"

namespace app {

// Sets up the game as the options say, runs it and returns the exit code.
int run(const Options& options);

}  // namespace app
