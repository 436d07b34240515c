/*
 * Plays one battle from the title to its end in a single loop and reports how it went. Each pass
 * looks at the world, lets the bot act on an older sight, steps the game one frame and then lets
 * the damage and shell logs see what changed. Screens gets a sight first, and Battle acts only on
 * those Screens leaves alone. Both work through Hands on the world's input, where the recorder
 * listens too. The end of the battle is read from the world itself, not from the bot's delayed
 * sights.
 */
#include "tools/bot/attempt.hpp"

#include <deque>
#include <fstream>
#include <stdexcept>

#include "engine/keys.hpp"
#include "engine/offline_services.hpp"
#include "engine/script.hpp"
#include "engine/silent.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/state/catalogue.hpp"
#include "game/state/kinds.hpp"
#include "tools/bot/battle.hpp"
#include "tools/bot/hands.hpp"
#include "tools/bot/screens.hpp"
#include "tools/bot/sight.hpp"

namespace bot {
namespace {

// The eyes take the screen in every other frame; the hands act on what they took in 7 or 8
// frames before (about a quarter of a second).
constexpr std::uint64_t kLookEvery = 2;
constexpr std::uint64_t kReactionFrames = 7;
// How long a finished battle may take to reach the market or the title.
constexpr std::uint64_t kWayOutFrames = 30 * 30;

// A turret id of 0 or less leaves the defaults. Otherwise the muzzle distance is how far the
// turret's picture reaches ahead, and Battle starts its line of fire there.
TankKnown tank_known(const eng::World& world, int turret) {
  TankKnown t;
  if (turret <= 0) return t;
  const game::TurretEntry& e = game::turret_entry(turret);
  t.turret_turn = e.turn_rate;
  t.muzzle = world.sprites().info(world.sprite(e.picture.sprite)).reach_ahead();
  return t;
}

}  // namespace

AttemptResult play_attempt(const AttemptSetup& setup) {
  const auto sprites = eng::SpriteCatalog::load(setup.assets / "sprites.json");
  eng::SilentAudio audio;
  eng::NoEffects effects;
  eng::World world(eng::Platform{nullptr, nullptr, &audio, &effects, &sprites});
  eng::OfflineServices services;
  game::GameState state{game::Campaign{}, eng::Storage(setup.data_dir)};
  state.services = &services;
  // The claim comes before the options are read or written, so that two games do not work on one
  // campaign folder.
  if (!state.storage.claim(game::kDataFiles))
    throw std::runtime_error("the data folder " + setup.data_dir.string() +
                             " is held by another copy of the game");
  // The difficulty is the player's option: set on the options screen, kept in options.ini.
  game::Options options = game::load_options(state.storage);
  if (options.difficulty != setup.difficulty) {
    options.difficulty = setup.difficulty;
    if (!game::save_options(options, state.storage))
      throw std::runtime_error("cannot write the options in " + setup.data_dir.string());
  }
  state.saved_options = state.options = options;
  // Seeded before the game is registered and started, so that whatever those steps draw already
  // follows the seed the recorder is given.
  world.rng().reseed(setup.game_seed);
  game::register_game(world, setup.assets, state);
  world.start();

  std::ofstream record;
  std::optional<eng::ScriptRecorder> recorder;
  if (setup.record) {
    record.open(*setup.record, std::ios::trunc);
    if (!record) throw std::runtime_error("cannot write " + setup.record->string());
    recorder.emplace(record, setup.game_seed,
                     eng::SessionStart{std::nullopt, state.storage.last_read(game::kSaveFile)});
    world.input().set_listener(
        [&](const eng::InputEvent& e) { recorder->record(world.frame(), e); });
  }

  // The bot draws from its own generator, so its choices do not use up numbers from the game's.
  eng::Rng own(setup.bot_seed);
  Hands hands(world.input());
  Screens screens;
  std::optional<Battle> battle;
  std::deque<Sight> seen;
  AttemptResult result;
  double tally_peak = 0;
  std::uint64_t battle_start = 0, ended_at = 0;
  bool won = false, lost = false, gave_up = false;
  const game::Campaign& c = state.campaign;
  DamageLog damage;
  ShotLog shells;

  while (true) {
    const std::uint64_t now = world.frame();
    hands.next_frame();
    // Looks fall on even frames, and the front sight is dropped once the next one is 7 frames old.
    // At frame 9 the sight of frame 2 takes over from that of frame 0, and it still serves at
    // frame 10, 8 frames old.
    if (now % kLookEvery == 0) seen.push_back(look(world, c));
    while (seen.size() > 1 && seen[1].frame + kReactionFrames <= now) seen.pop_front();
    const bool in_battle = world.scene().name == "rLvl1";
    if (in_battle && battle_start == 0) battle_start = now;
    // The tally can still rise after the battle begins, so kills are counted down from its highest
    // value: a peak of 12 with 3 left makes 9.
    if (in_battle) tally_peak = std::max(tally_peak, c.enemies);
    if (!won && !lost && in_battle) {
      won = world.count(game::oNextLevel) > 0;
      lost = world.count(game::oGameOver) > 0;
      if (won || lost) {
        result.kills = tally_peak - c.enemies;
        result.battle_frames = now - battle_start;
        ended_at = now;
      } else if (battle_start && now - battle_start > setup.battle_frames_most) {
        // Too long without an end: save and restart, as a player who gives the battle up.
        gave_up = true;
        result.kills = tally_peak - c.enemies;
        result.battle_frames = now - battle_start;
        ended_at = now;
        hands.let_go_of_everything();
        hands.press(eng::key::R);
      }
    }
    const bool over = won || lost || gave_up;
    // A tank lost under the victory banner restarts the game, with the win already saved.
    if (won && !in_battle) break;
    if ((lost || gave_up) && !in_battle) break;
    if (over && now > ended_at + kWayOutFrames)
      throw std::runtime_error("the battle ended but the game did not leave it");
    if (!gave_up && seen.front().frame + kReactionFrames <= now) {
      const Sight& s = seen.front();
      if (!screens.act(s, now, hands) && !lost) {
        // Made only when first needed, because the turret is chosen on the screens before the
        // battle and its turn rate and muzzle depend on that choice.
        if (!battle) battle.emplace(own, tank_known(world, screens.turret_chosen()), setup.trace);
        battle->act(s, now, hands);
      }
    }
    world.step(false);
    // The logs look after the step, at what that frame did, and stop once the battle is decided.
    if (in_battle && !over) {
      damage.watch(world, c.stat[game::Stat::Armor]);
      shells.watch(world);
    }
  }
  // A replay stops where the attempt did.
  if (record.is_open()) {
    record << world.frame() << " quit\n";
    // Closed before the check, so that a failure to write out the last buffered lines is noticed
    // too.
    record.close();
    if (!record) throw std::runtime_error("cannot write " + setup.record->string());
  }
  // A win outranks a loss, and either outranks giving up.
  result.outcome = won ? Outcome::Won : (lost ? Outcome::Lost : Outcome::GaveUp);
  result.frames = world.frame();
  result.turret = screens.turret_chosen();
  result.damage = damage.by_kind();
  result.shells = shells.ends();
  return result;
}

}  // namespace bot
