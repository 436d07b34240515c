#pragma once
#include <string_view>
#include <vector>

namespace eng {

// What an online service sends back. The game polls for results between its frames and takes
// them in the order the services sent them.
struct ServiceResult {
  enum class Source { GameServices, Ads };
  enum class Type {
    // The game-services platform.
    SignedIn,
    SignedOut,
    AccessRevoked,
    ScoreSubmitted,
    // The advertising service's rewarded videos.
    VideoLoaded,
    VideoLoadFailed,
    VideoOpened,
    VideoStarted,
    VideoWatched,  // watched to its reward
    VideoClosed,
  };
  Source source = Source::Ads;
  Type type = Type::VideoLoaded;
  int error_code = 0;  // VideoLoadFailed

  friend bool operator==(const ServiceResult&, const ServiceResult&) = default;
};

// The platform's online services: a game-services platform (sign-in and one leaderboard), an
// advertising service (rewarded videos) and the system browser. Every call returns at once;
// what a service answers arrives later through take_results.
class Services {
 public:
  virtual ~Services() = default;

  // ---- Sign-in and leaderboard ----
  [[nodiscard]] virtual bool signed_in() const = 0;
  // Starts the platform's interactive sign-in; the game does not wait for its outcome.
  virtual void start_sign_in() = 0;
  // Fire and forget.
  virtual void submit_score(std::string_view leaderboard, double score) = 0;
  // The platform's own leaderboard screen opens over the game. A screen that a service draws
  // itself (the game's own stand-ins) pauses the game under it (World::open_overlay) until it
  // closes, as a platform's screen would.
  virtual void show_leaderboards() = 0;

  // ---- Rewarded videos ----
  virtual void start_ads(std::string_view app_id) = 0;
  // Answered later by one VideoLoaded, or one VideoLoadFailed with its error code.
  virtual void load_rewarded(std::string_view unit_id) = 0;
  // Shows the loaded video; VideoOpened, VideoStarted, VideoWatched (only when watched to its
  // reward) and VideoClosed follow.
  virtual void show_rewarded() = 0;

  // ---- Browser and log ----
  // Opens a web address in the system browser, without waiting for it.
  virtual void open_url(std::string_view url) = 0;
  // The advertising adapter's debug output.
  virtual void log(std::string_view line) = 0;

  // Every result sent since the last call, oldest first. A result that a call made while
  // handling these causes comes with the next call.
  [[nodiscard]] virtual std::vector<ServiceResult> take_results() = 0;
};

}  // namespace eng
