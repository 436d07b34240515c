#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION
#include "engine/storage.hpp"

#include <SimpleIni.h>
#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

#include "engine/commit_listener.hpp"
#include "engine/reals.hpp"

namespace eng {

struct IniFile::Doc {
  CSimpleIniA ini{false, false, false};
};

namespace {

bool parse_real(std::string_view text, double& out) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
    text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  double v = 0;
  if (!read_real(text, v) || !std::isfinite(v)) return false;
  out = v;
  return true;
}

bool write_all(const std::filesystem::path& file, const std::string& data) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  std::size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

}  // namespace

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)), doc_(std::make_unique<Doc>()) {
  std::ifstream in(path_, std::ios::binary);
  if (!in) return;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Text with NUL bytes is not a save file: read it as missing rather than half of it.
  if (bytes.find('\0') != std::string::npos) return;
  if (doc_->ini.LoadData(bytes.data(), bytes.size()) < 0) doc_->ini.Reset();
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
  return v ? std::string(v) : std::string(fallback);
}

void IniFile::write_real(std::string_view section, std::string_view key, double value) {
  write_string(section, key, exact_text(value));
}

void IniFile::write_string(std::string_view section, std::string_view key,
                           std::string_view value) {
  doc_->ini.SetValue(std::string(section).c_str(), std::string(key).c_str(),
                     std::string(value).c_str());
  changed_ = true;
}

bool IniFile::close() {
  std::string data;
  if (doc_->ini.Save(data) < 0) return false;
  std::filesystem::path tmp = path_;
  tmp += ".tmp";
  std::error_code ec;
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (!write_all(tmp, data)) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  std::filesystem::rename(tmp, path_, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  changed_ = false;
  notify_committed(path_);
  return true;
}

IniFile Storage::open(std::string_view name) const {
  const std::filesystem::path p(name);
  if (name.empty() || p.has_parent_path() || p.filename() != p || name == "." || name == "..")
    throw std::logic_error("storage: " + std::string(name) + " is not a plain file name");
  return IniFile(dir_ / p);
}

}  // namespace eng
