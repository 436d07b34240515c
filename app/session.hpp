#pragma once
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/options.hpp"
#include "engine/script.hpp"
#include "engine/services.hpp"
#include "engine/world.hpp"
#include "game/services/local_services.hpp"
#include "game/state/game_state.hpp"
#include "game/state/options.hpp"

namespace app {

// The player's options as options.ini holds them and as this run uses them.
struct PlayerOptions {
  game::Options saved, in_use;
};

// A script's error, with the script it is in.
[[nodiscard]] std::runtime_error script_failure(const Options& o, const eng::ScriptError& e);

// One run of the game on a world whose back-ends are ready: start-up, frames, and the files
// the options ask for on the way out. The options carry the seed already chosen.
class Session {
 public:
  Session(const Options& o, const std::filesystem::path& assets, eng::World& world,
          eng::Services& services, std::optional<eng::Script> script,
          const PlayerOptions& player_options);

  [[nodiscard]] bool finished() const {
    return world_.ended() || world_.input().quit_requested() ||
           (o_.frames && world_.frame() >= *o_.frames);
  }
  // Whether the frame about to run is the last one the options allow.
  [[nodiscard]] bool last_allowed_frame() const {
    return o_.frames && world_.frame() + 1 >= *o_.frames;
  }

  // Throws std::runtime_error, naming the script, for an event it cannot play.
  void step(bool draw);

  // The game's state as --dump writes it: the world, the campaign and the options, as JSON text.
  [[nodiscard]] std::string dump_text() const;
  // Writes the dump the options ask for, if any.
  void finish();

 private:
  const Options& o_;
  eng::World& world_;
  game::GameState state_;
  std::optional<game::LocalServices> local_;
  std::optional<eng::ScriptPlayer> player_;
  std::ofstream record_;
  std::string record_failure_;  // why the recording could not be written, once it could not
  std::optional<eng::ScriptRecorder> recorder_;
};

}  // namespace app
