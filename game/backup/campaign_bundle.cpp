/*
 * Turns a campaign's files into one JSON text and back, asks the game's own readers whether a file
 * is whole, and renames files out of the way and back. Writing and reading a bundle work on text
 * in memory; the rest works on a folder. A bad bundle is refused with an exception, while a
 * damaged campaign file is reported as a string. The moves that setting aside returns are what
 * put_back needs to undo it.
 */
#include "game/backup/campaign_bundle.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "engine/file_commit.hpp"
#include "engine/utc_time.hpp"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFormat = "steelfront-campaign";

bool campaign_file(std::string_view name) {
  return std::find(std::begin(kCampaignFiles), std::end(kCampaignFiles), name) !=
         std::end(kCampaignFiles);
}

}  // namespace

std::string write_bundle(const CampaignFiles& files, std::string_view when) {
  // The ordered variant keeps insertion order, so format and version stand at the top of the text.
  nlohmann::ordered_json doc = {{"format", kFormat},
                                {"version", kBundleVersion},
                                {"exported", when},
                                {"files", nlohmann::ordered_json::object()}};
  for (const auto& [name, text] : files) {
    nlohmann::ordered_json file = text;
    // dump() throws on text that is not UTF-8. Each file is dumped once here and the result
    // dropped, so that the error can name the file.
    try {
      (void)file.dump();
    } catch (const nlohmann::json::type_error&) {
      throw std::runtime_error(name + " is not UTF-8 text");
    }
    doc["files"][name] = std::move(file);
  }
  return doc.dump(2) + "\n";
}

CampaignFiles read_bundle(std::string_view text) {
  // With exceptions off, a syntax error gives a discarded value, tested next.
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object())
    throw std::runtime_error("it is not a campaign file (no JSON, or cut short)");
  if (doc.value("format", "") != kFormat)
    throw std::runtime_error(std::string("it is not a campaign file (no \"format\": \"") + kFormat +
                             "\")");
  const auto version = doc.find("version");
  // A version written as 1.0 or "1" is refused here: neither is a JSON integer.
  if (version == doc.end() || !version->is_number_integer())
    throw std::runtime_error("it says no version");
  if (*version != kBundleVersion)
    throw std::runtime_error("it is of version " + version->dump() + "; this game reads version " +
                             std::to_string(kBundleVersion));
  const auto files = doc.find("files");
  if (files == doc.end() || !files->is_object()) throw std::runtime_error("it holds no \"files\"");
  CampaignFiles out;
  for (const auto& [name, file] : files->items()) {
    if (!campaign_file(name))
      throw std::runtime_error(name + " is not one of the campaign's files");
    if (!file.is_string()) throw std::runtime_error(name + " is not text");
    out[name] = file.get<std::string>();
  }
  // The save is the one file a bundle must hold; the others may be absent.
  if (!out.contains(kSaveFile)) throw std::runtime_error(std::string("it holds no ") + kSaveFile);
  return out;
}

std::string campaign_file_problem(const eng::Storage& storage, std::string_view name) {
  // As it stands on the disk: a read drops what the grammar is asked about.
  const eng::FileRead raw = eng::read_file(storage.dir() / name, kMostBundleBytes);
  if (raw.status != eng::FileRead::Status::Read) return "it cannot be read: " + raw.why;
  if (std::string why = eng::ini_text_problem(raw.bytes); !why.empty()) return why;
  const eng::IniFile ini = storage.open(name);
  if (name == kSaveFile) return save_problem(ini);
  if (name == kBoardFile && read_board(storage).damaged)
    return "the board is not whole (a run or its head is cut short)";
  if (name == kControlsFile && read_controls(storage).damaged)
    return "a binding names no key or button, or one another binding has";
  return {};
}

Moves set_campaign_aside(const fs::path& dir) { return set_files_aside(dir, kCampaignFiles); }

Moves set_files_aside(const fs::path& dir, std::span<const std::string_view> names) {
  const std::string stamp = eng::utc_stamp();
  Moves moves;
  for (std::string_view name : names) {
    const fs::path from = dir / name;
    // A name with nothing there adds no move, so the result may be empty.
    if (!eng::taken(from)) continue;
    const fs::path to = eng::unused_name(from.string() + ".old-" + stamp);
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
      (void)put_back(moves);
      throw std::runtime_error("cannot move " + from.string() + " aside: " + ec.message());
    }
    // Recorded after the rename has succeeded, so put_back handles just the files that did move.
    moves.emplace_back(from, to);
  }
  return moves;
}

bool put_back(const Moves& moves) {
  bool all = true;
  for (const auto& [from, to] : moves) {
    std::error_code ec;
    fs::rename(to, from, ec);
    // A failure is remembered but does not stop the loop, so the remaining files still get their
    // turn.
    all = all && !ec;
  }
  return all;
}

}  // namespace game
