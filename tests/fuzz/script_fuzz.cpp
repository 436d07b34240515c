// The script parser on any text: a script, or an error naming a line of the text. A script it
// accepts, written out again the way recordings are written, reads back as the same events.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

#include "engine/reals.hpp"
#include "engine/script.hpp"

namespace {

using Verb = eng::ScriptEvent::Verb;

// The recorder's form of an event; tapkind has none (a recording holds the tap it became).
bool as_input(const eng::ScriptEvent& e, eng::InputEvent& out) {
  switch (e.verb) {
    case Verb::Down:
      out = {eng::InputEvent::Type::Down, e.code, {}};
      return true;
    case Verb::Up:
      out = {eng::InputEvent::Type::Up, e.code, {}};
      return true;
    case Verb::Tap:
      out = {eng::InputEvent::Type::Tap, 0, e.at};
      return true;
    case Verb::Point:
      out = {eng::InputEvent::Type::Point, 0, e.at};
      return true;
    case Verb::Quit:
      out = {eng::InputEvent::Type::Quit, 0, {}};
      return true;
    case Verb::Focus:
      out = {eng::InputEvent::Type::Focus, e.code, {}};
      return true;
    case Verb::Width:
      out = {eng::InputEvent::Type::Width, e.code, {}};
      return true;
    case Verb::TapKind:
      return false;
  }
  return false;
}

// Points compare by their exact text, so that a NaN read back counts as the same NaN.
bool same_event(const eng::ScriptEvent& a, const eng::ScriptEvent& b) {
  return a.frame == b.frame && a.verb == b.verb && a.code == b.code &&
         eng::exact_text(a.at.x) == eng::exact_text(b.at.x) &&
         eng::exact_text(a.at.y) == eng::exact_text(b.at.y);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  eng::Script script;
  try {
    script = eng::parse_script(text);
  } catch (const eng::ScriptError& e) {
    const auto lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (e.line < 1 || static_cast<std::size_t>(e.line) > lines) std::abort();
    return 0;
  }
  for (std::size_t i = 1; i < script.events.size(); ++i)
    if (script.events[i - 1].frame > script.events[i].frame) std::abort();

  std::ostringstream written;
  eng::ScriptRecorder recorder(written, script.seed.value_or(0));
  std::vector<eng::ScriptEvent> kept;
  for (const auto& e : script.events) {
    eng::InputEvent in;
    if (!as_input(e, in)) continue;
    recorder.record(e.frame, in);
    kept.push_back(e);
  }
  const eng::Script again = eng::parse_script(written.str());  // throws (and fails) if unreadable
  if (again.seed != script.seed.value_or(0) || again.events.size() != kept.size()) std::abort();
  for (std::size_t i = 0; i < kept.size(); ++i)
    if (!same_event(kept[i], again.events[i])) std::abort();
  return 0;
}
