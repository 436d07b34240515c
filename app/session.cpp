#include "app/session.hpp"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <stdexcept>

#include "app/local_profile.hpp"
#include "engine/dump.hpp"
#include "game/campaign_json.hpp"
#include "game/game.hpp"

namespace app {

std::runtime_error script_failure(const Options& o, const eng::ScriptError& e) {
  return std::runtime_error(o.script->string() + ": " + e.what());
}

Session::Session(const Options& o, const std::filesystem::path& assets, eng::World& world,
                 eng::Services& services, std::optional<eng::Script> script,
                 const PlayerOptions& player_options)
    : o_(o), world_(world), state_{game::Campaign{}, eng::Storage(*o.data_dir)} {
  state_.services = &services;
  if (!state_.storage.claim(game::kDataFiles))
    std::cerr << "steelfront: " << state_.storage.not_claimed()
              << "; progress of this copy will not be saved\n";
  state_.saved_options = player_options.saved;
  state_.options = player_options.in_use;
#ifdef __EMSCRIPTEN__
  state_.can_end_program = false;  // a page cannot close its own tab
#endif
  if (script) player_.emplace(std::move(*script));
  const std::uint64_t seed = o.seed.value_or(0);
  world_.rng().reseed(seed);
  game::register_game(world_, assets, state_);
  // Where no platform serves (the desktop, the web), the game's own stand-ins do, unless the
  // command line or the settings turn them off.
  if (!o.offline && state_.settings.local_services) {
    local_.emplace(world_, services, system_user_name(), local_date);
    state_.services = &*local_;
    state_.local_services = &*local_;
  }
  if (player_) {
    try {
      player_->validate(world_);
    } catch (const eng::ScriptError& e) {
      throw script_failure(o, e);
    }
  }
  if (o.record) {
    record_.open(*o.record, std::ios::trunc);
    if (!record_) throw std::runtime_error("cannot write the recording " + o.record->string());
  }
  // Asked for, the GUI's width is the game's from the first frame on, as a recording's is.
  if (o.view_width) world_.input().resize(*o.view_width);
  world_.start();
  if (o.scene) world_.enter_scene_now(*o.scene);
  if (o.record) {
    // Start-up has read the save: the recording starts from the same one, and with the
    // settings the session's course depends on.
    eng::SessionStart start{o.scene, state_.storage.last_read(game::kSaveFile), {}};
    for (const game::OptionLine& line : game::session_options(state_.options))
      start.options.emplace_back(line.key, line.value);
    recorder_.emplace(record_, seed, start);
    if (!record_) record_failure_ = std::strerror(errno);
    world_.input().set_listener([this](const eng::InputEvent& e) {
      recorder_->record(world_.frame(), e);
      // Each event is flushed as it comes: the first that fails says why.
      if (!record_ && record_failure_.empty()) record_failure_ = std::strerror(errno);
    });
  }
}

void Session::step(bool draw) {
  if (player_) {
    try {
      player_->feed(world_);
    } catch (const eng::ScriptError& e) {
      throw script_failure(o_, e);
    }
  }
  world_.step(draw);
}

std::string Session::dump_text() const {
  auto doc = eng::dump_world(world_);
  doc["campaign"] = game::campaign_json(state_.campaign);
  doc["options"] = game::options_json(state_.options);
  // A hand-edited save may hold bytes that are not UTF-8: they show as U+FFFD.
  return doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void Session::finish() {
  if (o_.dump) {
    const std::string text = dump_text();
    std::ofstream out(*o_.dump, std::ios::trunc);
    out << text << '\n';
    out.close();
    if (!out)
      throw std::runtime_error("cannot write the dump " + o_.dump->string() + " (" +
                               std::strerror(errno) + ")");
  }
  if (o_.record) {
    if (record_ && record_failure_.empty()) {
      record_.close();
      if (!record_) record_failure_ = std::strerror(errno);
    }
    if (!record_failure_.empty())
      throw std::runtime_error("cannot write the recording " + o_.record->string() + " (" +
                               record_failure_ + ")");
  }
}

}  // namespace app
