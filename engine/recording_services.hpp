#pragma once
// Headless online services: they remember every call, answer only when a test sends a result,
// and keep the debug lines, so that tests can play the services' side.
#include <string>
#include <utility>
#include <vector>

#include "engine/services.hpp"

namespace eng {

class RecordingServices final : public Services {
 public:
  struct Call {
    std::string what;  // "sign_in", "submit_score", "show_leaderboards", "start_ads",
                       // "load_rewarded", "show_rewarded", "open_url"
    std::string text;  // the identifier or address it was given
    double value = 0;  // the score submitted
  };
  std::vector<Call> calls;
  std::vector<std::string> log_lines;
  bool player_signed_in = false;

  [[nodiscard]] bool signed_in() const override { return player_signed_in; }
  void start_sign_in() override { calls.push_back({"sign_in", {}}); }
  void submit_score(std::string_view board, double score) override {
    calls.push_back({"submit_score", std::string(board), score});
  }
  void show_leaderboards() override { calls.push_back({"show_leaderboards", {}}); }
  void start_ads(std::string_view app_id) override {
    calls.push_back({"start_ads", std::string(app_id)});
  }
  void load_rewarded(std::string_view unit) override {
    calls.push_back({"load_rewarded", std::string(unit)});
  }
  void show_rewarded() override { calls.push_back({"show_rewarded", {}}); }
  void open_url(std::string_view url) override { calls.push_back({"open_url", std::string(url)}); }
  void log(std::string_view line) override { log_lines.emplace_back(line); }
  [[nodiscard]] std::vector<ServiceResult> take_results() override {
    return std::exchange(pending_, {});
  }

  // The services answer: the game takes it with its next poll.
  void send(ServiceResult r) { pending_.push_back(r); }
  // A video result, from the advertising service.
  void send(ServiceResult::Type type, int error_code = 0) {
    send(ServiceResult{ServiceResult::Source::Ads, type, error_code});
  }

  [[nodiscard]] int count(std::string_view what) const {
    int n = 0;
    for (const auto& c : calls) n += c.what == what ? 1 : 0;
    return n;
  }
  // The calls of one sort, in order.
  [[nodiscard]] std::vector<Call> of(std::string_view what) const {
    std::vector<Call> out;
    for (const auto& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }

 private:
  std::vector<ServiceResult> pending_;
};

}  // namespace eng
