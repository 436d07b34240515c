#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// One INI file opened for reading and writing. A missing, unreadable or damaged file reads as
// empty; a value that is not a finite number reads as the key's default.
class IniFile {
 public:
  explicit IniFile(std::filesystem::path path);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  [[nodiscard]] double read_real(std::string_view section, std::string_view key,
                                 double fallback) const;
  [[nodiscard]] std::string read_string(std::string_view section, std::string_view key,
                                        std::string_view fallback) const;
  // Reals are written in the shortest form that reads back exactly.
  void write_real(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view value);

  // Commits: the new file is written beside the old one, flushed and renamed over it, so a
  // crash leaves either the old file or the new one, never a torn one. False when it failed
  // (the old file is then untouched).
  [[nodiscard]] bool close();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  struct Doc;
  std::filesystem::path path_;
  std::unique_ptr<Doc> doc_;
  bool changed_ = false;
};

// The game's data folder.
class Storage {
 public:
  explicit Storage(std::filesystem::path dir) : dir_(std::move(dir)) {}
  // Contract: `name` is a plain file name, never a path.
  [[nodiscard]] IniFile open(std::string_view name) const;
  [[nodiscard]] const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace eng
