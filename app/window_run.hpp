#pragma once
#include <filesystem>
#include <optional>

#include "app/options.hpp"
#include "app/session.hpp"
#include "engine/frame_pacer.hpp"
#include "engine/script.hpp"
#include "engine/sdl/sdl_platform.hpp"
#include "engine/sdl/sdl_services.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"
#include "game/sounds/sound_bank.hpp"

namespace app {

// The game in a window: the SDL presentation, the world, the session and the pacing of its
// frames. Kept on the heap: a browser's frame callback outlives the stack that made it.
class WindowRun {
 public:
  // `o` carries the seed already chosen and outlives the run.
  WindowRun(const Options& o, const std::filesystem::path& assets,
            const eng::SpriteCatalog& sprites, std::optional<eng::Script> script,
            const PlayerOptions& player_options);

  // One pass of the loop: the pending events, then every logic frame now due (at 30 a second,
  // whatever calls it how often). False once the game is over.
  [[nodiscard]] bool tick();
  // Sleeps until the next frame is due when this pass ran none (the desktop's loop).
  void wait_for_next_frame() const;
  // The page was hidden: the game hears at once that it lost the player's attention and takes
  // one frame to act on it (a battle pauses under its pause screen and the campaign is
  // written), as a window that loses focus does; the page then runs no frames until shown.
  void lose_attention();
  // The page is shown again: its attention back, and time counted afresh instead of caught up.
  void regain_attention();
  // The dump and the screenshot the options ask for.
  void finish();
  [[nodiscard]] const Session& session() const { return session_; }

 private:
  // Some of what was left until after the first frame, for as long as one pass may spend.
  void make_some_later_work();

  const Options& o_;
  eng::sdl::Options so_;
  eng::sdl::SdlPlatform sdl_;
  eng::World world_;
  eng::sdl::SdlServices services_;
  Session session_;
  eng::FramePacer pacer_;
  int due_ = 0;
  std::optional<game::SoundBankInSteps> sounds_in_steps_;  // the sounds still to make (a page's)
  bool sprites_to_make_;
  int passes_since_first_frame_ = 0;
};

}  // namespace app
