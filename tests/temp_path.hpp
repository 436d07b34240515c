#pragma once
// Temporary files and folders of the tests carry the process id, so that two test runs on one
// machine (two build folders, or a run beside a sanitized one) never remove each other's.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace test {

// <temp>/sf_<name>_<pid>
inline std::filesystem::path temp_path(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("sf_" + name + "_" + std::to_string(::getpid()));
}

// <temp>/sf_<prefix>_<test>_<pid>, one for each test of a run. A parameterised test's name
// holds a '/', which would leave a folder behind the one removed.
inline std::filesystem::path test_temp_path(const std::string& prefix) {
  std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(test.begin(), test.end(), '/', '_');
  return temp_path(prefix + "_" + test);
}

}  // namespace test
