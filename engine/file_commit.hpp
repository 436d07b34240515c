#pragma once
// Writing a whole file so that a crash, a full disk or a second writer never leaves it empty or
// torn, and reading one back as far as it can be read.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// Writes `bytes` to a temporary file of its own beside `file` (never one that already exists,
// so never through a planted link), flushes it to the disk, renames it over `file` and flushes
// the folder. Either the old file or the new one is there afterwards. On failure the old file
// is untouched, and `why` (when given) says what went wrong.
[[nodiscard]] bool commit_file(const std::filesystem::path& file, std::string_view bytes,
                               std::string* why = nullptr);

// Whether anything stands at `path`, a dangling link included.
[[nodiscard]] bool taken(const std::filesystem::path& path);

// `base`, or `base` followed by -2, -3 ..., the first of them that nothing holds yet: where a
// file is set aside without ever writing over another.
[[nodiscard]] std::filesystem::path unused_name(const std::string& base);

// What reading a file found.
struct FileRead {
  enum class Status { Missing, Read, Unreadable } status = Status::Missing;
  std::string bytes;  // Read: the whole content
  std::string why;    // Unreadable: the reason
};

// Reads a regular file whole. Anything there that is not a readable regular file (a folder, a
// pipe, a device, no permission, an input/output error) is Unreadable, told apart from a file
// that is not there; so is a file of more than `most_bytes`, which is never read further.
[[nodiscard]] FileRead read_file(const std::filesystem::path& file,
                                 std::size_t most_bytes = std::string::npos);

}  // namespace eng
