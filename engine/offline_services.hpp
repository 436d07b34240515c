#pragma once
// Online services for a machine that has none: nobody is ever signed in and a video that is
// asked for never arrives (a request stays unanswered rather than failing, so nothing keeps
// asking again). Addresses are not opened; debug lines go to standard error when verbose, and
// nowhere otherwise, so that a normal run stays quiet.
#include <iostream>

#include "engine/services.hpp"

namespace eng {

class OfflineServices : public Services {
 public:
  explicit OfflineServices(bool verbose = false) : verbose_(verbose) {}
  [[nodiscard]] bool signed_in() const override { return false; }
  void start_sign_in() override {}
  void submit_score(std::string_view, double) override {}
  void show_leaderboards() override {}
  void start_ads(std::string_view) override {}
  void load_rewarded(std::string_view) override {}
  void show_rewarded() override {}
  void open_url(std::string_view) override {}
  void log(std::string_view line) override {
    if (verbose_) std::cerr << "steelfront: ads: " << line << '\n';
  }
  [[nodiscard]] std::vector<ServiceResult> take_results() override { return {}; }

 private:
  bool verbose_;
};

}  // namespace eng
