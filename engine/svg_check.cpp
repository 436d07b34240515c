/*
 * Runs a drawing through expat and turns the first error into one sentence with a line number, or
 * returns nothing when the parse succeeds. The element callbacks keep the stack of open elements
 * and stop the parse at a root that is not svg. On failure, expat's error code and byte position
 * go to a describing step, which rescans the text around that position wherever the code alone is
 * too vague. The callbacks must have run first, because the wording depends on what they recorded.
 */
#include "engine/svg_check.hpp"

#include <expat.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <vector>

namespace eng {
namespace {

// Bytes from 0x80 up count as name characters, so a name with multi-byte UTF-8 letters is measured
// whole without being decoded.
bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct ParserFree {
  void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

// The markup a parse error lies in: where it starts, and the quote of an attribute's value
// still open there (0 when none is) with where that value starts.
struct Markup {
  std::size_t start = std::string_view::npos;
  char quote = 0;
  std::size_t value = 0;
};

// expat parses the drawing; where it stops, the text around that place says in the game's
// words what is wrong.
class Checker {
 public:
  explicit Checker(std::string_view text) : t_(text) {}

  std::optional<std::string> run() {
    // XML_Parse takes the length as an int, so a longer text has to be turned away before the cast
    // below.
    if (t_.size() > static_cast<std::size_t>(INT_MAX)) return fail(0, "is too large to read");
    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    p_ = parser.get();
    XML_SetUserData(p_, this);
    XML_SetElementHandler(p_, &Checker::opened, &Checker::closed);
    if (XML_Parse(p_, t_.data(), static_cast<int>(t_.size()), XML_TRUE) == XML_STATUS_OK)
      return std::nullopt;
    // The index is negative when expat has no position to give. The end of the text then stands
    // in, and the clamp keeps the later substr from throwing.
    const XML_Index index = XML_GetCurrentByteIndex(p_);
    const std::size_t at =
        index < 0 ? t_.size() : std::min(static_cast<std::size_t>(index), t_.size());
    return describe(XML_GetErrorCode(p_), at);
  }

 private:
  static void opened(void* self, const XML_Char* name, const XML_Char**) {
    auto& c = *static_cast<Checker*>(self);
    const std::string_view n(name);
    // An empty stack means this element is the root. A prefixed root such as <a:svg> passes too;
    // the prefix is not resolved to a namespace.
    if (c.open_.empty() && n != "svg" && !n.ends_with(":svg")) {
      c.stopped_at_ = static_cast<std::size_t>(XML_GetCurrentByteIndex(c.p_));
      c.stopped_ = "starts with <" + std::string(n) + ">, not <svg>";
      XML_StopParser(c.p_, XML_FALSE);
      return;
    }
    c.root_started_ = true;
    c.open_.emplace_back(n);
  }
  static void closed(void* self, const XML_Char*) { static_cast<Checker*>(self)->open_.pop_back(); }

  std::optional<std::string> fail(std::size_t at, const std::string& what) const {
    const auto line =
        1 + std::count(t_.begin(),
                       t_.begin() + static_cast<std::ptrdiff_t>(std::min(at, t_.size())), '\n');
    return "line " + std::to_string(line) + ": " + what;
  }

  std::optional<std::string> describe(XML_Error code, std::size_t at) const {
    const std::string_view rest = t_.substr(at);
    switch (code) {
      case XML_ERROR_ABORTED:
        return fail(stopped_at_, stopped_);
      case XML_ERROR_NO_ELEMENTS:
        // expat gives this same code for a text without elements and for one that ends with
        // elements open; the stack tells them apart, its last entry being the innermost.
        if (!open_.empty()) return fail(t_.size(), "ends before <" + open_.back() + "> is closed");
        return fail(t_.size(), "holds no <svg> element");
      case XML_ERROR_TAG_MISMATCH:  // expat stands just after the "</"
        return fail(
            at, "closes </" + std::string(rest.substr(0, name_length(at))) + "> that is not open");
      case XML_ERROR_UNCLOSED_CDATA_SECTION:
        return fail(at, "ends inside character data");
      case XML_ERROR_JUNK_AFTER_DOC_ELEMENT:
        if (rest.starts_with("<![CDATA["))
          return fail(at, "has character data outside the drawing");
        if (rest.starts_with("<") && name_length(at + 1) > 0)
          return fail(at, "has a second element after the drawing");
        if (rest.starts_with("<")) return fail(at, "has a '<' that starts no element");
        return fail(at, "has text outside the drawing");
      default:
        return in_markup(code, at);
    }
  }

  // What is wrong where expat stopped in a tag, a comment or a declaration, or in text.
  std::optional<std::string> in_markup(XML_Error code, std::size_t at) const {
    if (!root_started_ && text_before(at)) return fail(at, "has text outside the drawing");
    const Markup m = markup_at(at);
    if (m.start == std::string_view::npos) {
      if (!root_started_ && t_.find('<') == std::string_view::npos)
        return fail(at, "holds no <svg> element");
      if (open_.empty()) return fail(at, "has text outside the drawing");
      return fail(at, XML_ErrorString(code));
    }
    const std::string_view rest = t_.substr(m.start);
    if (rest.starts_with("<!--")) return fail(m.start, "ends inside a comment");
    if (rest.starts_with("<![CDATA["))
      return fail(m.start, "has character data outside the drawing");
    if (rest.starts_with("<?")) return fail(m.start, "ends inside <?...?>");
    if (rest.starts_with("<!")) {
      if (root_started_) return fail(m.start, "has a declaration inside the drawing");
      return fail(m.start, "ends inside <!...>");
    }
    // The name follows "</" or "<", so a closing tag's name starts one byte later.
    const std::size_t name_at = m.start + (rest.starts_with("</") ? 2 : 1);
    if (name_length(name_at) == 0) return fail(m.start, "has a '<' that starts no element");
    if (m.quote != 0) {
      // With no closing quote from here to the end, the text ran out inside the value. In `<g
      // a="x<y">` with `at` 7, the value starts at 6 and a quote follows at 9, so the '<' is
      // reported instead. The max matters when the markup starts at `at` itself and its value lies
      // further on.
      if (t_.find(m.quote, std::max(at, m.value)) == std::string_view::npos)
        return fail(m.start, "ends inside an attribute's value");
      return fail(m.start, "has a '<' inside an attribute's value");
    }
    // A new '<' outside quotes, before the tag's '>', as in `<g <h>`, means the earlier tag was
    // left open, so its start is reported.
    if (m.start < at && at < t_.size() && t_[at] == '<')
      return fail(m.start, "has a tag that is never finished");
    if (code == XML_ERROR_UNCLOSED_TOKEN) return fail(m.start, "ends inside a tag");
    return fail(at, XML_ErrorString(code));
  }

  [[nodiscard]] std::size_t name_length(std::size_t from) const {
    std::size_t end = from;
    while (end < t_.size() && name_char(t_[end])) ++end;
    return end - from;
  }

  // Whether anything but blanks stands outside the markup before `at`.
  [[nodiscard]] bool text_before(std::size_t at) const {
    // A UTF-8 byte order mark is three bytes that are not blanks; unskipped, it would count as
    // text.
    std::size_t from = t_.starts_with("\xEF\xBB\xBF") ? 3 : 0;
    bool inside = false;
    for (std::size_t i = from; i < at; ++i) {
      // The flag is set before the test and cleared after it, so neither bracket counts as text
      // itself.
      if (t_[i] == '<') inside = true;
      if (!inside && !blank(t_[i])) return true;
      if (t_[i] == '>') inside = false;
    }
    return false;
  }

  // The markup `at` lies in: an unfinished one before it that runs on to there, or else the
  // one that starts there.
  [[nodiscard]] Markup markup_at(std::size_t at) const {
    // Searching from at - 1 leaves out a '<' standing at `at`. For 0 the subtraction would wrap
    // round and search the whole text.
    const std::size_t before = at == 0 ? std::string_view::npos : t_.rfind('<', at - 1);
    if (before != std::string_view::npos) {
      const Markup m = unfinished(before, at);
      if (m.start != std::string_view::npos) return m;
    }
    if (at >= t_.size() || t_[at] != '<') return {};
    // Here the scan runs to the end of the text, to learn whether a quote stays open; markup that
    // does finish still gives its start, with no quote.
    const Markup m = unfinished(at, t_.size());
    return m.start == std::string_view::npos ? Markup{at} : m;
  }

  // The markup starting at `start` when it is not finished before `end`.
  [[nodiscard]] Markup unfinished(std::size_t start, std::size_t end) const {
    // A default Markup, whose start is npos, means finished. Comments end only at "-->", so quotes
    // and '>' inside them are ignored. Elsewhere a '>' within quotes does not end the markup, and
    // only the same kind of quote closes a value. For `<g a="x` from 0, the quote is at 5 and the
    // value starts at 6.
    const std::string_view rest = t_.substr(start, end - start);
    if (rest.starts_with("<!--"))
      return rest.find("-->") == std::string_view::npos ? Markup{start} : Markup{};
    Markup m{start};
    for (std::size_t i = 1; i < rest.size(); ++i) {
      const char c = rest[i];
      if (m.quote != 0) {
        if (c == m.quote) m.quote = 0;
      } else if (c == '"' || c == '\'') {
        m.quote = c;
        m.value = start + i + 1;
      } else if (c == '>') {
        return {};
      }
    }
    return m;
  }

  // A view, not a copy: the text must outlive the checker.
  std::string_view t_;
  XML_Parser p_ = nullptr;
  std::vector<std::string> open_;
  // Stays true after the root closes, when the stack is empty again, so text before the drawing
  // can be told from text after it.
  bool root_started_ = false;
  std::size_t stopped_at_ = 0;
  std::string stopped_;
};

}  // namespace

std::optional<std::string> svg_problem(std::string_view text) { return Checker(text).run(); }

}  // namespace eng
