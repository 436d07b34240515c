#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "engine/storage.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <stdexcept>
#include <system_error>

#include "engine/file_commit.hpp"
#include "engine/reals.hpp"
#include "engine/utc_time.hpp"

namespace eng {

struct IniFile::Doc {
  CSimpleIniA ini{false, false, false};
};

// What a data folder remembers for the run.
struct DataFolder {
  std::filesystem::path dir;
  int lock_fd = -1;
  std::string not_claimed;                     // why this copy writes nothing to the folder
  std::map<std::string, std::string> unsaved;  // commits that failed, by file name
  std::map<std::string, std::string> last_read;
  std::set<std::string> untouchable;           // unreadable, and could not be moved aside
  std::map<std::string, std::string> failing;  // why the last commit failed, by file name

  ~DataFolder() {
    if (lock_fd >= 0) ::close(lock_fd);
  }
};

namespace {

constexpr const char* kLockFile = "steelfront.lock";

// The blanks the INI reader drops around a value.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Where a hand-written comment after a value starts (`warfunds = 777 ; my money`): a `;` or
// `#` at the start of the value or after a blank, outside quotes. npos when there is none.
std::size_t comment_start(std::string_view text) {
  const std::string_view bare = trimmed(text);
  std::size_t from = 0;
  if (!bare.empty() && (bare.front() == '"' || bare.front() == '\'')) {
    const std::size_t close = text.find(bare.front(), text.find(bare.front()) + 1);
    if (close == std::string_view::npos) return std::string_view::npos;
    from = close + 1;
  }
  for (std::size_t i = from; i < text.size(); ++i) {
    if ((text[i] == ';' || text[i] == '#') && (i == 0 || blank(text[i - 1]))) return i;
  }
  return std::string_view::npos;
}

std::string_view without_comment(std::string_view text) {
  return text.substr(0, comment_start(text));
}

// A hand-edited file may quote its values: warfunds="55".
std::string_view unquoted(std::string_view text) {
  text = trimmed(without_comment(text));
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = text.substr(1, text.size() - 2);
  }
  return text;
}

bool parse_real(std::string_view text, double& out) {
  text = unquoted(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  if (!read_real(text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

// NUL bytes are never part of a save: a file system can leave a run of them after a power cut.
std::string without_nul_bytes(std::string bytes) {
  std::erase(bytes, '\0');
  return bytes;
}

// A name beside `file` that nothing holds yet.
std::filesystem::path aside_name(const std::filesystem::path& file) {
  return unused_name(file.string() + ".unreadable-" + utc_stamp());
}

// What the game reads of a data-folder file: the text of a commit that failed, or the file.
std::string read_for_game(DataFolder& f, const std::string& name) {
  if (auto it = f.unsaved.find(name); it != f.unsaved.end()) return it->second;
  if (f.untouchable.contains(name)) return {};
  const std::filesystem::path path = f.dir / name;
  FileRead got = read_file(path);
  if (got.status == FileRead::Status::Read) return without_nul_bytes(std::move(got.bytes));
  if (got.status == FileRead::Status::Missing) return {};
  // The copy that holds the folder deals with it; this one writes nothing there.
  if (!f.not_claimed.empty()) return {};
  const std::filesystem::path aside = aside_name(path);
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    std::fprintf(stderr, "storage: cannot read %s (%s); moved it to %s and starting afresh\n",
                 path.c_str(), got.why.c_str(), aside.c_str());
  } else {
    f.untouchable.insert(name);
    std::fprintf(stderr,
                 "storage: cannot read %s (%s) nor move it aside (%s); it is kept, and "
                 "nothing is written over it in this run\n",
                 path.c_str(), got.why.c_str(), std::strerror(errno));
  }
  return {};
}

// Whether `name` is what a commit of `file` cut short by a crash leaves behind: the file's own
// name, .tmp- and the six letters or digits mkstemp picks (see commit_file).
bool leftover_of(std::string_view name, std::string_view file) {
  constexpr std::string_view kMark = ".tmp-";
  if (name.size() != file.size() + kMark.size() + 6 || !name.starts_with(file) ||
      name.substr(file.size(), kMark.size()) != kMark)
    return false;
  for (char c : name.substr(file.size() + kMark.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// Clears the leftovers of the game's own files, and nothing else: the folder may be one the
// player shares with other files. Only the copy holding the folder may, as no one else writes
// there.
void remove_leftovers(const std::filesystem::path& dir,
                      std::span<const std::string_view> own_files) {
  std::error_code ec;
  for (auto it = std::filesystem::directory_iterator(dir, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (std::any_of(own_files.begin(), own_files.end(),
                    [&](std::string_view file) { return leftover_of(name, file); }) &&
        it->symlink_status(ignored).type() == std::filesystem::file_type::regular)
      std::filesystem::remove(it->path(), ignored);
  }
}

std::string checked_name(std::string_view name) {
  const std::filesystem::path p(name);
  if (name.empty() || p.has_parent_path() || p.filename() != p || name == "." || name == "..")
    throw std::logic_error("storage: " + std::string(name) + " is not a plain file name");
  return std::string(name);
}

}  // namespace

std::string ini_text_problem(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return "it holds a NUL byte";
  std::size_t number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    const bool reads = line.empty() || line.front() == ';' || line.front() == '#' ||
                       (line.front() == '[' && line.back() == ']' && line.size() > 2) ||
                       (line.find('=') != std::string_view::npos && line.front() != '=');
    if (!reads)
      return "line " + std::to_string(number) + " is not KEY = VALUE, [SECTION] or a comment";
  }
  return {};
}

IniFile::IniFile(std::filesystem::path path)
    : path_(std::move(path)), doc_(std::make_unique<Doc>()) {
  FileRead got = read_file(path_);
  if (got.status != FileRead::Status::Read) return;
  const std::string text = without_nul_bytes(std::move(got.bytes));
  if (doc_->ini.LoadData(text.data(), text.size()) < 0) doc_->ini.Reset();
}

IniFile::IniFile(std::filesystem::path path, std::string_view text, DataFolder* folder,
                 std::string name)
    : path_(std::move(path)),
      doc_(std::make_unique<Doc>()),
      folder_(folder),
      name_(std::move(name)) {
  if (doc_->ini.LoadData(text.data(), text.size()) < 0) doc_->ini.Reset();
}

IniFile::~IniFile() = default;
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

double IniFile::read_real(std::string_view section, std::string_view key, double fallback) const {
  const char* v = doc_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
  double out = fallback;
  if (v && parse_real(v, out)) return out;
  return fallback;
}

std::string IniFile::read_string(std::string_view section, std::string_view key,
                                 std::string_view fallback) const {
  const char* v = doc_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str());
  return v ? std::string(unquoted(v)) : std::string(fallback);
}

bool IniFile::has(std::string_view section, std::string_view key) const {
  return doc_->ini.GetValue(std::string(section).c_str(), std::string(key).c_str()) != nullptr;
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
  write_string(section, key, exact_text(value));
}

void IniFile::write_string(std::string_view section, std::string_view key, std::string_view value) {
  // A value that would not read back as it is (blanks at an end, quotes of its own, what reads
  // as a comment) is written in quotes, which the reading takes off.
  std::string text = unquoted(value) == value ? std::string(value) : '"' + std::string(value) + '"';
  // A comment the player wrote after the old value stays after the new one.
  const std::string s(section), k(key);
  if (const char* old = doc_->ini.GetValue(s.c_str(), k.c_str())) {
    const std::string_view was(old);
    if (const std::size_t at = comment_start(was); at != std::string_view::npos)
      text += ' ' + std::string(was.substr(at));
  }
  doc_->ini.SetValue(s.c_str(), k.c_str(), text.c_str());
}

bool IniFile::close() {
  std::string data;
  if (doc_->ini.Save(data) < 0) return false;
  return folder_ ? Storage::commit_to(*folder_, name_, data) : commit_file(path_, data);
}

Storage::Storage(std::filesystem::path dir) : folder_(std::make_unique<DataFolder>()) {
  folder_->dir = std::move(dir);
}
Storage::~Storage() = default;
Storage::Storage(Storage&&) noexcept = default;
Storage& Storage::operator=(Storage&&) noexcept = default;

const std::filesystem::path& Storage::dir() const { return folder_->dir; }

bool Storage::claim(std::span<const std::string_view> own_files) {
  DataFolder& f = *folder_;
  if (f.lock_fd >= 0) return true;
  if (!f.not_claimed.empty()) return false;
  std::error_code ec;
  std::filesystem::create_directories(f.dir, ec);
  const std::filesystem::path lock = f.dir / kLockFile;
  // Without the lock nothing keeps a second copy from writing over this one's saves (a link in
  // the lock's place, a file system without locks): this copy then writes nothing either.
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  const auto cannot_lock = [&](int error) {
    return "cannot lock " + lock.string() + " (" + std::strerror(error) + ")";
  };
  if (fd < 0) {
    f.not_claimed = cannot_lock(errno);
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    f.not_claimed = error == EWOULDBLOCK ? "another copy of the game is using " + f.dir.string()
                                         : cannot_lock(error);
    ::close(fd);
    return false;
  }
  f.lock_fd = fd;
  remove_leftovers(f.dir, own_files);
  return true;
}

IniFile Storage::open(std::string_view name) const {
  const std::string n = checked_name(name);
  const std::string text = read_for_game(*folder_, n);
  folder_->last_read[n] = text;
  return IniFile(folder_->dir / n, text, folder_.get(), n);
}

bool Storage::commit(std::string_view name, std::string_view text) const {
  return commit_to(*folder_, checked_name(name), text);
}

bool Storage::commit_to(DataFolder& f, const std::string& name, std::string_view text) {
  const std::filesystem::path path = f.dir / name;
  std::string why;
  bool ok = false;
  if (!f.not_claimed.empty()) {
    why = f.not_claimed;
  } else if (f.untouchable.contains(name)) {
    why = "the file there could not be read, and is kept";
  } else {
    ok = commit_file(path, text, &why);
  }
  if (ok) {
    f.unsaved.erase(name);
    f.failing.erase(name);
    return true;
  }
  f.unsaved[name] = std::string(text);
  f.failing[name] = why;
  return false;
}

std::string Storage::failure(std::string_view name) const {
  auto it = folder_->failing.find(std::string(name));
  return it == folder_->failing.end() ? std::string() : it->second;
}

const std::string& Storage::not_claimed() const { return folder_->not_claimed; }

std::string Storage::last_read(std::string_view name) const {
  auto it = folder_->last_read.find(std::string(name));
  return it == folder_->last_read.end() ? std::string() : it->second;
}

}  // namespace eng
