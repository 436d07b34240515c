#pragma once
// The built executable run by a test, as a player or a tester would run it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "../temp_path.hpp"

namespace test {

namespace fs = std::filesystem;

struct Outcome {
  int status;
  std::string err;
};

class Executable : public ::testing::Test {
 protected:
  fs::path dir = test_temp_path("cli");
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return dir / name;
  }
  std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs the game with `args` (a run that never ends is stopped: a bad frame count once ran
  // forever); standard error is kept for the checks.
  Outcome run(const std::string& args, const std::string& env = "") {
    const fs::path err = dir / "stderr.txt";
    const std::string cmd = (env.empty() ? "" : "env " + env + " ") + "timeout 60 " +
                            std::string(SF_EXECUTABLE) + " " + args + " 2>" + err.string() +
                            " >/dev/null";
    const int status = std::system(cmd.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, read(err)};
  }
  // A PNG's width and height, from its header.
  static std::pair<unsigned, unsigned> png_size(const std::string& bytes) {
    auto be32 = [&](std::size_t at) {
      return (static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 24) |
             (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
             (static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
             static_cast<unsigned>(static_cast<unsigned char>(bytes[at + 3]));
    };
    return {be32(16), be32(20)};
  }
  std::string headless(const std::string& more) {
    return "--headless --data-dir " + (dir / "data").string() + " " + more;
  }
};

}  // namespace test
