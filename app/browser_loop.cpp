#include "app/browser_loop.hpp"

#include <emscripten/emscripten.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/window_run.hpp"
#include "engine/commit_listener.hpp"

namespace app {
namespace {

// What a run in a page keeps after main has returned to the browser.
struct BrowserRun {
  Options options;
  eng::SpriteCatalog sprites;
  std::unique_ptr<WindowRun> game;
  bool finished = false;
  std::string dump;
};

// The one game of the page, reached by the browser's callbacks (which carry no context).
BrowserRun* g_run = nullptr;

// Runs `pass` of the game; once the game is over (or fails), stops the loop and writes what
// the options ask for on the way out.
template <class Pass>
void run_pass(BrowserRun& run, Pass pass) {
  try {
    if (pass()) return;
    emscripten_cancel_main_loop();
    run.finished = true;
    run.game->finish();
  } catch (const std::exception& e) {
    emscripten_cancel_main_loop();
    run.finished = true;
    std::cerr << "steelfront: " << e.what() << '\n';
  }
  EM_ASM(if (Module.onGameFinished) Module.onGameFinished(););
}

void frame(void* arg) {
  auto& run = *static_cast<BrowserRun*>(arg);
  run_pass(run, [&] { return run.game->tick(); });
}

// Every save that lands is copied to the browser's lasting storage at once.
void copy_out_saves(const std::filesystem::path&) {
  EM_ASM(if (Module.persistSaves) Module.persistSaves(););
}

}  // namespace

int run_in_browser(Options o, const std::filesystem::path& assets,
                   const eng::SpriteCatalog& sprites, std::optional<eng::Script> script,
                   const PlayerOptions& player_options) {
  auto run = std::make_unique<BrowserRun>(BrowserRun{std::move(o), sprites, nullptr});
  run->game = std::make_unique<WindowRun>(run->options, assets, run->sprites, std::move(script),
                                          player_options);
  eng::set_commit_listener(&copy_out_saves);
  g_run = run.release();  // lives as long as the page
  // 0 frames a second: the browser's own frame callback; the game paces its logic itself.
  emscripten_set_main_loop_arg(&frame, g_run, 0, 0);
  return 0;
}

}  // namespace app

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* sf_dump() {
  if (!app::g_run) return "{}";
  app::g_run->dump = app::g_run->game->session().dump_text();
  return app::g_run->dump.c_str();
}

EMSCRIPTEN_KEEPALIVE int sf_finished() { return app::g_run && app::g_run->finished ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void sf_set_hidden(int hidden) {
  if (!app::g_run || app::g_run->finished) return;
  if (hidden) {
    emscripten_pause_main_loop();
    app::BrowserRun& run = *app::g_run;
    app::run_pass(run, [&] {
      run.game->lose_attention();
      return !run.game->session().finished();
    });
  } else {
    app::g_run->game->regain_attention();
    emscripten_resume_main_loop();
  }
}
}
