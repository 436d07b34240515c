#include "app/session.hpp"

#include <stdexcept>

#include "engine/dump.hpp"
#include "game/campaign_json.hpp"
#include "game/game.hpp"

namespace app {

Session::Session(const Options& o, const std::filesystem::path& assets, eng::World& world,
                 eng::Services& services, std::optional<eng::Script> script,
                 const PlayerOptions& player_options)
    : o_(o), world_(world), state_{game::Campaign{}, eng::Storage(*o.data_dir)} {
  state_.services = &services;
  state_.saved_options = player_options.saved;
  state_.options = player_options.in_use;
#ifdef __EMSCRIPTEN__
  state_.can_end_program = false;  // a page cannot close its own tab
#endif
  if (script) player_.emplace(std::move(*script));
  const std::uint64_t seed = o.seed.value_or(0);
  world_.rng().reseed(seed);
  game::register_game(world_, assets, state_);
  if (player_) player_->validate(world_);
  if (o.record) {
    record_.open(*o.record, std::ios::trunc);
    if (!record_) throw std::runtime_error("cannot write the recording " + o.record->string());
    recorder_.emplace(record_, seed);
    world_.input().set_listener([this](const eng::InputEvent& e) { recorder_->record(world_.frame(), e); });
  }
  world_.start();
  if (o.scene) world_.enter_scene_now(*o.scene);
}

std::string Session::dump_text() const {
  auto doc = eng::dump_world(world_);
  doc["campaign"] = game::campaign_json(state_.campaign);
  doc["options"] = game::options_json(state_.options);
  return doc.dump(2);
}

void Session::finish() {
  if (!o_.dump) return;
  std::ofstream out(*o_.dump, std::ios::trunc);
  out << dump_text() << '\n';
  if (!out) throw std::runtime_error("cannot write the dump " + o_.dump->string());
}

}  // namespace app
