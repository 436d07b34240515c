/*
 * Turns a text script into input events that play into a world, and writes a session's input out
 * again in the same text form. parse_script cuts the text into lines, finds a parser in one of two
 * tables by the line's first or second word, and returns the events sorted by frame.
 * ScriptPlayer::feed hands the due ones to the world's input. ScriptRecorder writes the header
 * lines when it is built, then one line for each event. The escaping and number helpers come in
 * pairs, one to read and one to write, so a change to the form has to be made on both sides.
 */
#include "engine/script.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <type_traits>

#include "engine/file_commit.hpp"
#include "engine/reals.hpp"
#include "engine/world.hpp"

namespace eng {
namespace {

// What separates words: the header lines below split on exactly the same characters.
bool blank(char c) {
  // Listing the six characters here keeps the answer free of the locale, and a negative char needs
  // no cast as it would for std::isspace.
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == '\n';
}

// Runs of blanks count as one separator, so no word is ever empty and a line of blanks gives an
// empty list.
std::vector<std::string> words_of(std::string_view line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && blank(line[i])) ++i;
    const std::size_t start = i;
    while (i < line.size() && !blank(line[i])) ++i;
    if (i > start) out.emplace_back(line.substr(start, i - start));
  }
  return out;
}

// The whole word must be the number: "12x" gives nothing, as does a value out of T's range, a
// leading '+', or a '-' when T is unsigned.
template <class T>
std::optional<T> number(const std::string& s) {
  T v{};
  if constexpr (std::is_floating_point_v<T>) {
    if (!read_real(s, v)) return std::nullopt;
  } else {
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc{} || res.ptr != s.data() + s.size()) return std::nullopt;
  }
  return v;
}

// Taps replay to the same point only when written exactly.
std::string format_number(double v) { return exact_text(v); }

// Printable ASCII, space included, less the two characters the script form uses itself: '%' starts
// an escape and '#' starts a comment.
bool kept_as_is(unsigned char c) { return c >= 0x20 && c < 0x7f && c != '%' && c != '#'; }

// Each byte not kept becomes '%' and two hex digits, high half first: '#' is 0x23, so it is
// written "%23", and a carriage return is written "%0D".
std::string escaped(std::string_view line) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char ch : line) {
    // Through unsigned char, so that a byte from 0x80 up is not negative when it is shifted to
    // index kHex.
    const auto c = static_cast<unsigned char>(ch);
    if (kept_as_is(c)) {
      out += ch;
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

// The inverse of escaped. Other characters pass through unchanged, and a '%' without two hex
// digits after it makes the whole text fail.
std::optional<std::string> unescaped(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    unsigned value = 0;
    // Both digits must lie inside the text: in "%4" the size is 2 and i + 2 is 2, so it is refused
    // before from_chars could read past the end.
    if (i + 2 >= text.size()) return std::nullopt;
    const auto res = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
    if (res.ec != std::errc{} || res.ptr != text.data() + i + 3) return std::nullopt;
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

// The text after a line's first word (`save`), as it stands: spaces in it are part of the save.
std::string_view after_first_word(std::string_view line) {
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && !blank(line.front())) line.remove_prefix(1);
  // Only one blank goes, as the separator: "save  x" with two spaces yields " x", which keeps the
  // second as part of the save.
  if (!line.empty()) line.remove_prefix(1);
  // The end of a CRLF line. A carriage return that belongs to the save arrives as "%0D" and is not
  // touched here.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// The text after a line's first two words (`option KEY`), without blanks at its ends.
std::string_view after_second_word(std::string_view line) {
  line = after_first_word(line);
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && !blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

namespace {

// One line of a script being read: its words, and the checks every verb's arguments share.
struct Line {
  // A reference and a view into parse_script's current line, so a Line must not outlive that turn
  // of the loop.
  const std::vector<std::string>& w;
  std::string_view text;  // the line without its comment
  int line_no;

  [[nodiscard]] ScriptError fail(const std::string& what) const { return {line_no, what}; }
  // Contract on the count of a verb's arguments (after the frame and the verb).
  void args(std::size_t lo, std::size_t hi) const {
    // The subtraction is unsigned and needs at least two words, which parse_script checks before
    // it calls a verb's parser. Header lines may have just one word, so their parsers count words
    // themselves.
    if (w.size() - 2 < lo || w.size() - 2 > hi)
      throw fail(
          w[1] + " takes " +
          (lo == hi ? std::to_string(lo) : std::to_string(lo) + " or " + std::to_string(hi)) +
          " argument" + (hi == 1 ? "" : "s"));
  }
  [[nodiscard]] int key_arg() const {
    args(1, 1);
    auto code = key_from_name(w[2]);
    if (!code) throw fail("unknown key '" + w[2] + "'");
    return *code;
  }
  [[nodiscard]] Vec2 point_arg() const {
    args(2, 2);
    auto x = number<double>(w[2]), y = number<double>(w[3]);
    if (!x || !y) throw fail(w[1] + " needs two numbers");
    return Vec2{*x, *y};
  }
};

// How the session started: lines without a frame, before the first event.
using HeaderParser = void (*)(const Line&, Script&);

// Each save line adds one line to the save, so they join up in file order: "save a", "save", "save
// b" give "a\n\nb\n". A bare "save" stands for an empty line.
void parse_save(const Line& l, Script& script) {
  const auto bytes = unescaped(after_first_word(l.text));
  if (!bytes) throw l.fail("save line with a % not followed by two hex digits");
  script.save = script.save.value_or("") + *bytes + "\n";
}

// The value may hold blanks and may be missing, in which case it is empty. The line number is kept
// with the option for later messages.
void parse_option(const Line& l, Script& script) {
  if (l.w.size() < 2) throw l.fail("option takes a name and its value");
  for (const ScriptOption& o : script.options)
    if (o.key == l.w[1]) throw l.fail("option " + l.w[1] + " given twice");
  const auto value = unescaped(after_second_word(l.text));
  if (!value) throw l.fail("option line with a % not followed by two hex digits");
  script.options.push_back({l.w[1], *value, l.line_no});
}

void parse_scene(const Line& l, Script& script) {
  if (l.w.size() != 2) throw l.fail("scene takes one name");
  if (script.scene) throw l.fail("scene given twice");
  script.scene = l.w[1];
}

void parse_seed(const Line& l, Script& script) {
  if (l.w.size() != 2) throw l.fail("seed takes one number");
  if (script.seed) throw l.fail("seed given twice");
  auto s = number<std::uint64_t>(l.w[1]);
  if (!s) throw l.fail("seed '" + l.w[1] + "' is not a whole number");
  script.seed = *s;
}

constexpr std::pair<std::string_view, HeaderParser> kHeaders[] = {
    {"option", parse_option}, {"save", parse_save}, {"scene", parse_scene}, {"seed", parse_seed}};

// An event line, `FRAME VERB ARGS`: `e` comes with its frame and line; each verb fills in the
// rest and adds the events it stands for.
using VerbParser = void (*)(const Line&, ScriptEvent e, std::vector<ScriptEvent>& out);

// down KEY, up KEY.
template <ScriptEvent::Verb kVerb>
void parse_key(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  e.verb = kVerb;
  e.code = l.key_arg();
  out.push_back(e);
}

// Stands for two events: "10 press K" adds a Down at frame 10 and an Up at frame 11. The Up may
// then lie behind events of later lines, which the sort in parse_script puts right.
void parse_press(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  e.verb = ScriptEvent::Verb::Down;
  e.code = l.key_arg();
  // Its release comes a frame later, and there is none after the last.
  if (e.frame == std::numeric_limits<std::uint64_t>::max())
    throw l.fail("press needs a frame after it");
  out.push_back(e);
  e.verb = ScriptEvent::Verb::Up;
  e.frame += 1;
  out.push_back(e);
}

// tap X Y, point X Y.
template <ScriptEvent::Verb kVerb>
void parse_at(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  e.verb = kVerb;
  e.at = l.point_arg();
  out.push_back(e);
}

void parse_tapkind(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  l.args(1, 2);
  e.verb = ScriptEvent::Verb::TapKind;
  e.kind = l.w[2];
  // Four words are the frame, the verb, the kind and N. Without N, nth keeps the value ScriptEvent
  // starts with.
  if (l.w.size() == 4) {
    auto n = number<int>(l.w[3]);
    if (!n || *n < 0) throw l.fail("tapkind's N must be a whole number from 0");
    e.nth = *n;
  }
  out.push_back(e);
}

void parse_quit(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  l.args(0, 0);
  e.verb = ScriptEvent::Verb::Quit;
  out.push_back(e);
}

void parse_focus(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  l.args(1, 1);
  if (l.w[2] != "lost" && l.w[2] != "gained")
    throw l.fail("focus is 'lost' or 'gained', not '" + l.w[2] + "'");
  e.verb = ScriptEvent::Verb::Focus;
  // Focus and width have no fields of their own and travel in `code`; feed turns this 1 or 0 back
  // into a bool.
  e.code = l.w[2] == "gained" ? 1 : 0;
  out.push_back(e);
}

void parse_width(const Line& l, ScriptEvent e, std::vector<ScriptEvent>& out) {
  l.args(1, 1);
  auto n = number<int>(l.w[2]);
  if (!n || *n < kGuiMinWidth || *n > kGuiMaxWidth)
    throw l.fail("width is a whole number from " + std::to_string(int(kGuiMinWidth)) + " to " +
                 std::to_string(int(kGuiMaxWidth)));
  e.verb = ScriptEvent::Verb::Width;
  e.code = *n;
  out.push_back(e);
}

constexpr std::pair<std::string_view, VerbParser> kVerbs[] = {
    {"down", parse_key<ScriptEvent::Verb::Down>},
    {"up", parse_key<ScriptEvent::Verb::Up>},
    {"press", parse_press},
    {"tap", parse_at<ScriptEvent::Verb::Tap>},
    {"point", parse_at<ScriptEvent::Verb::Point>},
    {"tapkind", parse_tapkind},
    {"quit", parse_quit},
    {"focus", parse_focus},
    {"width", parse_width},
};

// Gives a null pointer when no word matches, which parse_script uses to tell a header line from an
// event line.
template <class Parser, std::size_t N>
Parser find_parser(const std::pair<std::string_view, Parser> (&table)[N], std::string_view name) {
  for (const auto& [word, parser] : table)
    if (word == name) return parser;
  return nullptr;
}

}  // namespace

// Reads headers and events in one pass and throws a ScriptError with the line number at the first
// bad line. Event lines may stand in any order of frames.
Script parse_script(std::string_view text) {
  Script script;
  int line_no = 0;
  std::size_t pos = 0;
  while (pos <= text.size()) {
    // Without a further line break, find gives npos, and min turns that into the end of the text,
    // so a last line without a break is read too.
    const std::size_t end = std::min(text.find('\n', pos), text.size());
    std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    ++line_no;
    // The comment is cut before anything else looks at the line, so a '#' within a save or option
    // value has to be written "%23".
    if (auto hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
    const auto w = words_of(line);
    if (w.empty()) {
      if (end == text.size()) break;
      continue;
    }
    const Line l{w, line, line_no};
    if (const HeaderParser header = find_parser(kHeaders, w[0])) {
      if (!script.events.empty()) throw l.fail(w[0] + " must come before the first event");
      header(l, script);
      continue;
    }
    auto frame = number<std::uint64_t>(w[0]);
    if (!frame) throw l.fail("expected a frame number or 'seed', found '" + w[0] + "'");
    if (w.size() < 2) throw l.fail("a frame number needs a verb after it");
    const VerbParser verb = find_parser(kVerbs, w[1]);
    if (!verb) throw l.fail("unknown verb '" + w[1] + "'");
    ScriptEvent e;
    e.frame = *frame;
    e.line = line_no;
    verb(l, e, script.events);
    if (end == text.size()) break;
  }
  // Stable, so that events of one frame keep the order of their lines: a down and an up on the
  // same frame must not change places. feed relies on the order by frame.
  std::stable_sort(script.events.begin(), script.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return script;
}

Script load_script(const std::filesystem::path& file) {
  FileRead got = read_file(file, kMostScriptBytes);
  if (got.status != FileRead::Status::Read)
    throw std::runtime_error("cannot read script " + file.string() + " (" +
                             (got.status == FileRead::Status::Missing ? "no such file" : got.why) +
                             ")");
  return parse_script(got.bytes);
}

// Checks each tapkind's kind against the world up front, so a misspelt name is reported with its
// line instead of when its frame comes.
void ScriptPlayer::validate(const World& world) const {
  for (const auto& e : script_.events) {
    if (e.verb == ScriptEvent::Verb::TapKind && !world.find_kind(e.kind))
      throw ScriptError(e.line, "no entity kind named '" + e.kind + "'");
  }
}

void ScriptPlayer::feed(World& world) {
  Input& in = world.input();
  // Takes everything up to and including the current frame, so an event whose frame has already
  // passed is still delivered. next_ only moves forward, so each event is delivered once.
  while (next_ < script_.events.size() && script_.events[next_].frame <= world.frame()) {
    const ScriptEvent& e = script_.events[next_++];
    switch (e.verb) {
      case ScriptEvent::Verb::Down:
        in.key_down(e.code);
        break;
      case ScriptEvent::Verb::Up:
        in.key_up(e.code);
        break;
      case ScriptEvent::Verb::Tap:
        in.tap(e.at);
        break;
      case ScriptEvent::Verb::Point:
        in.point(e.at);
        break;
      case ScriptEvent::Verb::Quit:
        in.quit();
        break;
      case ScriptEvent::Verb::Focus:
        in.focus(e.code != 0);
        break;
      case ScriptEvent::Verb::Width:
        in.resize(e.code);
        break;
      case ScriptEvent::Verb::TapKind: {
        // The centre of the entity's shape (its position when it has none), on the screen. A
        // player can tap only what is shown: an entity hidden or outside the view is refused.
        if (Entity* target = world.nth(world.kind(e.kind), e.nth)) {
          const Rect& b = target->box();
          const Vec2 c =
              b.empty() ? target->pos() : Vec2{(b.left + b.right) / 2, (b.top + b.bottom) / 2};
          if (!target->visible || !world.view().rect().contains(c))
            throw ScriptError(e.line, "tapkind " + e.kind + " " + std::to_string(e.nth) +
                                          ": that entity is not shown");
          in.tap(world.scene_to_gui(c));
        }
        break;
      }
    }
  }
}

// The header lines go out here, ahead of any record call, because parse_script refuses a header
// after the first event.
ScriptRecorder::ScriptRecorder(std::ostream& out, std::uint64_t seed, const SessionStart& start)
    : out_(out) {
  out_ << "seed " << seed << '\n';
  if (start.scene) out_ << "scene " << *start.scene << '\n';
  for (const auto& [key, value] : start.options)
    out_ << "option " << key << (value.empty() ? "" : " " + escaped(value)) << '\n';
  if (start.save) {
    // Every line of the file, the last one even without its line break; at least one line, so
    // that a session that started without a save replays without one.
    std::string_view rest = *start.save;
    do {
      const std::size_t nl = std::min(rest.find('\n'), rest.size());
      out_ << (nl == 0 ? "save" : "save " + escaped(rest.substr(0, nl))) << '\n';
      // The last line may have no break to skip; min keeps the step within what is left, and the
      // loop then ends.
      rest.remove_prefix(std::min(nl + 1, rest.size()));
    } while (!rest.empty());
  }
  out_.flush();
}

// Writes one line in the form the verb parsers read. Tap and point coordinates use the exact form,
// so they read back as the same doubles.
void ScriptRecorder::record(std::uint64_t frame, const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Down:
      out_ << frame << " down " << key_name(e.code);
      break;
    case InputEvent::Type::Up:
      out_ << frame << " up " << key_name(e.code);
      break;
    case InputEvent::Type::Tap:
      out_ << frame << " tap " << format_number(e.at.x) << ' ' << format_number(e.at.y);
      break;
    case InputEvent::Type::Point:
      out_ << frame << " point " << format_number(e.at.x) << ' ' << format_number(e.at.y);
      break;
    case InputEvent::Type::Quit:
      out_ << frame << " quit";
      break;
    case InputEvent::Type::Focus:
      out_ << frame << " focus " << (e.code ? "gained" : "lost");
      break;
    case InputEvent::Type::Width:
      out_ << frame << " width " << e.code;
      break;
  }
  out_ << '\n';
  // Flushed after each event, so that the lines so far have left the stream's buffer even if the
  // program stops abruptly.
  out_.flush();
}

}  // namespace eng
