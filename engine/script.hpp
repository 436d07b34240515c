#pragma once
// Input scripts: one event a line, `FRAME VERB ARGS`, `#` starts a comment.
//   down KEY | up KEY | press KEY | tap X Y | tapkind KIND [N] | point X Y | quit
//   | focus lost | focus gained | width N (the GUI's width from then on, GUI units)
// KEY is a key's name or code (key_from_name), a controller's button as `button:NAME`.
// Lines without a frame, before the first event, say how the session started: `seed N` seeds
// the game's generator, `scene NAME` is the scene entered after start-up, `save TEXT` lines
// hold the save file it started from, one line of it each (bytes that could be taken for a
// comment, a line break or anything but printable ASCII written as %XX), and `option KEY VALUE`
// lines the game's settings the session played with (the value escaped as a save line is; the
// engine keeps them for the game to read, and knows none of them).
// Recordings are written in the same form, so a recording replays to the same state.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/input.hpp"

namespace eng {

class World;

struct ScriptEvent {
  std::uint64_t frame = 0;
  int line = 0;
  enum class Verb { Down, Up, Tap, TapKind, Point, Quit, Focus, Width } verb = Verb::Down;
  int code = 0;  // Focus: 1 gained, 0 lost; Width: the width
  Vec2 at;
  std::string kind;  // TapKind
  int nth = 0;       // TapKind
};

// A setting of the game's as a script gives it.
struct ScriptOption {
  std::string key, value;
  int line = 0;
};

struct Script {
  std::optional<std::uint64_t> seed;
  std::optional<std::string> scene;
  std::optional<std::string> save;    // the save file's text
  std::vector<ScriptOption> options;  // in the order given, each key once
  std::vector<ScriptEvent> events;    // in frame order, then line order
};

// A malformed line: its number and what is wrong.
struct ScriptError : std::runtime_error {
  ScriptError(int line, const std::string& what)
      : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line) {}
  int line;
};

// Far more than an hour of recorded play, little enough that any script fits in memory.
inline constexpr std::size_t kMostScriptBytes = 8 << 20;

// Parses a whole script; throws ScriptError at the first bad line.
Script parse_script(std::string_view text);
// Reads and parses a script file; also std::runtime_error, naming the file, if it is not a
// regular file of at most kMostScriptBytes that can be read.
Script load_script(const std::filesystem::path& file);

// Feeds a script's events into a world frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)) {}
  // Checks what only the world can know (the kinds named by tapkind); throws ScriptError.
  void validate(const World& world) const;
  // Feeds the events of the frame about to run (world.frame()). Throws ScriptError for a
  // tapkind on an entity that is not shown (hidden, or outside the view): a player could not
  // tap it, and a replay must not either.
  void feed(World& world);
  [[nodiscard]] bool done() const { return next_ >= script_.events.size(); }

 private:
  Script script_;
  std::size_t next_ = 0;
};

// How a recorded session started, beside its seed.
struct SessionStart {
  std::optional<std::string> scene;
  std::optional<std::string> save;
  std::vector<std::pair<std::string, std::string>> options;  // the game's settings, key and value
};

// Writes how the session started and then every latched input event, in script form.
class ScriptRecorder {
 public:
  ScriptRecorder(std::ostream& out, std::uint64_t seed, const SessionStart& start = {});
  void record(std::uint64_t frame, const InputEvent& e);

 private:
  std::ostream& out_;
};

}  // namespace eng
