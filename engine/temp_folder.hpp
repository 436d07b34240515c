#pragma once
// A fresh folder of the game's own under the system's temporary folder, removed with
// everything in it when it goes.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace eng {

class TempFolder {
 public:
  // `what` names its use in the error when no folder can be made.
  explicit TempFolder(const std::string& what) {
    std::error_code ec;
    std::string name = (std::filesystem::temp_directory_path(ec) / "steelfront-XXXXXX").string();
    if (ec || !::mkdtemp(name.data())) throw std::runtime_error("cannot make a folder for " + what);
    path_ = name;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }
  // Leaves the folder where it is: the game goes on using it after this goes.
  void keep() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

}  // namespace eng
