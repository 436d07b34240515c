#pragma once
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {

struct DataFolder;  // what a Storage remembers for the run

// One INI file opened for reading and writing. A missing or damaged file reads as empty (NUL
// bytes, as a power cut can leave, are dropped and the rest is read); a value that is not a
// finite number reads as the key's default; a value in quotes is read without them; a `;` or
// `#` after a blank starts a comment, which is not part of the value and stays when the value
// is written again.
class IniFile {
 public:
  // A file outside the data folder (the game's settings), read and written on its own.
  explicit IniFile(std::filesystem::path path);
  ~IniFile();
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  [[nodiscard]] double read_real(std::string_view section, std::string_view key,
                                 double fallback) const;
  [[nodiscard]] std::string read_string(std::string_view section, std::string_view key,
                                        std::string_view fallback) const;
  // Whether the file holds the key at all, even with an empty value.
  [[nodiscard]] bool has(std::string_view section, std::string_view key) const;
  // Reals are written in the shortest form that reads back exactly.
  void write_real(std::string_view section, std::string_view key, double value);
  void write_string(std::string_view section, std::string_view key, std::string_view value);

  // Commits the whole file (see commit_file): a crash leaves either the old file or the new
  // one, never a torn one. False when it failed (the old file is then untouched).
  [[nodiscard]] bool close();
  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  friend class Storage;
  struct Doc;
  IniFile(std::filesystem::path path, std::string_view text, DataFolder* folder, std::string name);
  std::filesystem::path path_;
  std::unique_ptr<Doc> doc_;
  DataFolder* folder_ = nullptr;  // the data folder it belongs to, if any
  std::string name_;
};

// Why `text` would not read whole as one of the game's INI files: a NUL byte (which a read
// drops) or a line that is neither blank, a comment, a [section] nor KEY = VALUE (which a read
// passes over). Empty when every line reads.
[[nodiscard]] std::string ini_text_problem(std::string_view text);

// The game's data folder. Every file in it is read through open() and written through commit().
// A file that exists but cannot be read is moved aside (NAME.unreadable-TIME, kept) before the
// game starts afresh, so it is never overwritten; when it cannot be moved, that file is not
// written for the rest of the run. A commit that failed is kept in memory, and open() reads it
// back until a commit of that file succeeds, so that a restart never undoes unsaved progress.
class Storage {
 public:
  explicit Storage(std::filesystem::path dir);
  ~Storage();
  Storage(Storage&&) noexcept;
  Storage& operator=(Storage&&) noexcept;

  // Takes the folder for the run with an advisory lock on a file in it, so that two copies of
  // the game never write over each other, and clears what crashed commits of `own_files` left.
  // False when another copy holds it or the lock cannot be taken (not_claimed() says why):
  // nothing is then written to the folder by this storage.
  [[nodiscard]] bool claim(std::span<const std::string_view> own_files);

  // Contract: `name` is a plain file name, never a path.
  [[nodiscard]] IniFile open(std::string_view name) const;
  // Writes `text` as the whole of file `name`. False when it was not written.
  [[nodiscard]] bool commit(std::string_view name, std::string_view text) const;
  // Why the last commit of `name` failed; empty once one succeeds.
  [[nodiscard]] std::string failure(std::string_view name) const;
  // Why claim() failed (another copy holds the folder, or no lock could be taken); empty when
  // it did not.
  [[nodiscard]] const std::string& not_claimed() const;
  // The text the last open(name) read: what the game started from.
  [[nodiscard]] std::string last_read(std::string_view name) const;
  [[nodiscard]] const std::filesystem::path& dir() const;

 private:
  friend class IniFile;
  // The one place where a file of the data folder is written.
  static bool commit_to(DataFolder& folder, const std::string& name, std::string_view text);
  std::unique_ptr<DataFolder> folder_;
};

}  // namespace eng
