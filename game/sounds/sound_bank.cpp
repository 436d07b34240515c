#include "game/sounds/sound_bank.hpp"

#include <algorithm>
#include <iterator>
#include <memory>

#include "game/sounds/recipes.hpp"

namespace game {
namespace {

using eng::synth::Buffer;

struct Entry {
  const char* name;
  Buffer (*recipe)();  // null where the sound is written as a score
  bool loops;
  // The loudest sample. Low enough that twenty cannon shots started together stay near full
  // scale before the mixer's limiter (a shot at 0.12: twenty add up to 2.4, and the mixer
  // plays each channel at 5/8); the loops play under everything, the title music below the
  // effects. Among the one-shots, dense sounds (a held chirp, a chime) peak lower than sparse
  // ones (a click, a rifle's crack), so that they all sound about equally loud.
  float peak;
  bool music = false;  // plays at the music's volume
  eng::synth::Score (*score)() = nullptr;
};

constexpr Entry kSounds[] = {
    {"sndButtonPress", sounds::button_press, false, 0.18f},
    {"sndPurchase", sounds::purchase, false, 0.11f},
    {"sndTankShot", sounds::tank_shot, false, 0.12f},
    {"sndBunkerExplosion", sounds::bunker_explosion, false, 0.14f},
    {"sndHitExplosion", sounds::hit_explosion, false, 0.12f},
    {"snd_heavymg", sounds::heavy_mg, false, 0.14f},
    {"sndMG", sounds::light_mg, false, 0.14f},
    {"sndBunkerMG", sounds::bunker_mg, false, 0.14f},
    {"sndRifle", sounds::rifle, false, 0.16f},
    {"sndBazooka", sounds::bazooka, false, 0.12f},
    {"sndMissile", sounds::missile, false, 0.12f},
    {"sndTreeCrack", sounds::tree_crack, false, 0.13f},
    {"sndHatch", sounds::hatch, false, 0.12f},
    {"sndStarPickup", sounds::star_pickup, false, 0.09f},
    {"sndPickups", sounds::pickup, false, 0.085f},
    {"snd_dong", sounds::dong, false, 0.14f},
    {"sndWinSpin", sounds::win_spin, false, 0.15f},
    {"snd_wheelspin", sounds::wheel_ratchet, true, 0.09f},
    {"sndWinLevel", sounds::win_level, false, 0.15f},
    {"sndWheeledVehicle", sounds::wheeled_engine, true, 0.07f},
    {"sndTrackedVehicle", sounds::tracked_engine, true, 0.08f},
    {"sndTitleMusic", nullptr, true, 0.085f, true, sounds::title_score},
};

// One-shots get a short fade at both ends, so that even a sharp attack starts from silence.
constexpr double kEdgeFadeIn_s = 0.001;
constexpr double kEdgeFadeOut_s = 0.005;

// A clip as the bank holds it: faded at its edges unless it loops, brought to its peak.
eng::SoundClip finished_clip(const Entry& e, Buffer x) {
  if (!e.loops) eng::synth::fade(x, kEdgeFadeIn_s, kEdgeFadeOut_s);
  eng::synth::normalise(x, e.peak);
  return {e.name, eng::synth::kRate, std::move(x), e.music};
}

eng::SoundClip streamed_clip(const Entry& e, eng::synth::ScoreStreams streams) {
  auto shared = std::make_shared<const eng::synth::ScoreStreams>(std::move(streams));
  return {e.name, eng::synth::kRate, {}, e.music, [shared] { return shared->stream(); }};
}

}  // namespace

std::vector<eng::SoundClip> make_sound_bank(Music music) {
  std::vector<eng::SoundClip> bank;
  bank.reserve(std::size(kSounds));
  for (const Entry& e : kSounds) {
    if (e.score && music == Music::Streamed) {
      bank.push_back(streamed_clip(
          e,
          eng::synth::ScoreStreams(std::make_shared<const eng::synth::Score>(e.score()), e.peak)));
    } else {
      bank.push_back(finished_clip(e, e.score ? eng::synth::render(e.score()) : e.recipe()));
    }
  }
  return bank;
}

SoundBankInSteps::SoundBankInSteps() { bank_.reserve(std::size(kSounds)); }

bool SoundBankInSteps::step() {
  if (next_ == std::size(kSounds)) return false;
  const Entry& e = kSounds[next_];
  if (!e.score) {
    bank_.push_back(finished_clip(e, e.recipe()));
  } else if (!music_) {
    music_.emplace(std::make_shared<const eng::synth::Score>(e.score()), e.peak);
    return true;
  } else if (music_->step()) {
    return true;
  } else {
    bank_.push_back(streamed_clip(e, std::move(*music_).take()));
    music_.reset();
  }
  return ++next_ < std::size(kSounds);
}

const std::vector<std::string>& sound_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Entry& e : kSounds) n.emplace_back(e.name);
    return n;
  }();
  return names;
}

bool sound_loops(std::string_view name) {
  const auto* e = std::find_if(std::begin(kSounds), std::end(kSounds),
                               [name](const Entry& s) { return s.name == name; });
  return e != std::end(kSounds) && e->loops;
}

}  // namespace game
