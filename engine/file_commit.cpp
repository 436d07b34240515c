#include "engine/file_commit.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include "engine/commit_listener.hpp"

namespace eng {
namespace {

bool failed(std::string* why, const std::string& what) {
  if (why) *why = what + ": " + std::strerror(errno);
  return false;
}

bool write_all(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename is only durable once the folder's entry reaches the disk too. File systems that
// cannot flush a folder say so with other errors than EIO; the file is in place on those.
bool sync_folder(const std::filesystem::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return true;
  const bool lost = ::fsync(fd) != 0 && errno == EIO;
  ::close(fd);
  return !lost;
}

}  // namespace

bool commit_file(const std::filesystem::path& file, std::string_view bytes, std::string* why) {
  const std::filesystem::path dir = file.has_parent_path() ? file.parent_path() : ".";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::string temp = file.string() + ".tmp-XXXXXX";
  // mkstemp creates a new file with O_EXCL: a name someone planted is never opened.
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return failed(why, "cannot create a file in " + dir.string());
  auto give_up = [&](const std::string& what) {
    const int saved = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    errno = saved;
    return failed(why, what);
  };
  if (::fchmod(fd, 0644) != 0) return give_up("cannot set the permissions of " + temp);
  if (!write_all(fd, bytes)) return give_up("cannot write " + temp);
  if (::fsync(fd) != 0) return give_up("cannot flush " + temp);
  if (::close(fd) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return failed(why, "cannot write " + temp);
  }
  if (::rename(temp.c_str(), file.c_str()) != 0) {
    const int saved = errno;
    ::unlink(temp.c_str());
    errno = saved;
    return failed(why, "cannot replace " + file.string());
  }
  if (!sync_folder(dir)) return failed(why, "cannot flush the folder " + dir.string());
  notify_committed(file);
  return true;
}

bool taken(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path unused_name(const std::string& base) {
  std::filesystem::path p = base;
  for (int n = 2; taken(p); ++n) p = base + "-" + std::to_string(n);
  return p;
}

FileRead read_file(const std::filesystem::path& file, std::size_t most_bytes) {
  FileRead out;
  // Non-blocking, so that a pipe put in the file's place cannot hang the game.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return out;  // no file, or no folder for it
    out.status = FileRead::Status::Unreadable;
    out.why = std::strerror(errno);
    return out;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    out.status = FileRead::Status::Unreadable;
    out.why = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
    ::close(fd);
    return out;
  }
  const auto too_large = [&] {
    out.status = FileRead::Status::Unreadable;
    out.why = "it is larger than " + std::to_string(most_bytes) + " bytes";
    out.bytes.clear();
    ::close(fd);
    return out;
  };
  if (static_cast<std::uint64_t>(st.st_size) > most_bytes) return too_large();
  char buf[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      out.status = FileRead::Status::Unreadable;
      out.why = std::strerror(errno);
      out.bytes.clear();
      ::close(fd);
      return out;
    }
    if (n == 0) break;
    // The file may grow while it is read.
    if (static_cast<std::size_t>(n) > most_bytes - out.bytes.size()) return too_large();
    out.bytes.append(buf, static_cast<std::size_t>(n));
  }
  ::close(fd);
  out.status = FileRead::Status::Read;
  return out;
}

}  // namespace eng
