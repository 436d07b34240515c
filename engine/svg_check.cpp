/*
 * Walks an SVG text once, front to back, and stops at the first break in its structure. The walk
 * goes from one '<' to the next: each piece of markup moves a shared position past itself, while a
 * stack of open element names shows whether closing tags match and whether the walk is inside the
 * drawing. Attributes are skipped rather than parsed, so the check concerns how tags nest and end.
 */
#include "engine/svg_check.hpp"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// Bytes from 0x80 up are accepted so that UTF-8 names pass undecoded; the cast is needed because
// plain char may be signed.
bool name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.' || c == ':' || static_cast<unsigned char>(c) >= 0x80;
}

// Good for one run, since nothing resets its state. It keeps only a view, so the text must outlive
// it.
class Checker {
 public:
  explicit Checker(std::string_view text) : t_(text) {}

  std::optional<std::string> run() {
    // A byte order mark is not whitespace, so blank() would reject it ahead of the first tag.
    if (t_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    while (true) {
      const std::size_t lt = t_.find('<', pos_);
      if (lt == std::string_view::npos) {
        if (!open_.empty()) return fail(t_.size(), "ends before <" + open_.back() + "> is closed");
        if (!root_done_) return fail(t_.size(), "holds no <svg> element");
        return std::nullopt;
      }
      // Text inside an element passes unread; with none open, only whitespace may stand before the
      // next '<'.
      if ((open_.empty()) && !blank(pos_, lt)) return fail(pos_, "has text outside the drawing");
      pos_ = lt;
      if (auto bad = markup()) return bad;
    }
  }

 private:
  bool blank(std::size_t from, std::size_t to) const {
    return std::all_of(t_.begin() + static_cast<std::ptrdiff_t>(from),
                       t_.begin() + static_cast<std::ptrdiff_t>(to),
                       [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; });
  }
  std::optional<std::string> fail(std::size_t at, const std::string& what) const {
    const auto line =
        1 + std::count(t_.begin(),
                       t_.begin() + static_cast<std::ptrdiff_t>(std::min(at, t_.size())), '\n');
    return "line " + std::to_string(line) + ": " + what;
  }
  // Skips to just after `end`; false when the text ends first.
  bool skip_past(std::string_view end) {
    const std::size_t at = t_.find(end, pos_);
    if (at == std::string_view::npos) return false;
    pos_ = at + end.size();
    return true;
  }
  std::optional<std::string> markup() {
    const std::size_t start = pos_;
    const std::string_view rest = t_.substr(pos_);
    if (rest.starts_with("<!--")) {
      // Stepping over the four opening characters keeps their dashes from also counting as the end
      // when a '>' follows at once.
      pos_ += 4;
      return skip_past("-->") ? std::nullopt : fail(start, "ends inside a comment");
    }
    if (rest.starts_with("<![CDATA[")) {
      if (open_.empty()) return fail(start, "has character data outside the drawing");
      return skip_past("]]>") ? std::nullopt : fail(start, "ends inside character data");
    }
    if (rest.starts_with("<?"))
      return skip_past("?>") ? std::nullopt : fail(start, "ends inside <?...?>");
    if (rest.starts_with("<!")) {
      if (root_started_) return fail(start, "has a declaration inside the drawing");
      return skip_declaration() ? std::nullopt : fail(start, "ends inside <!...>");
    }
    const bool closing = rest.starts_with("</");
    pos_ += closing ? 2 : 1;
    const std::size_t name_at = pos_;
    while (pos_ < t_.size() && name_char(t_[pos_])) ++pos_;
    const std::string name(t_.substr(name_at, pos_ - name_at));
    if (name.empty()) return fail(start, "has a '<' that starts no element");
    bool self_closing = false;
    if (auto bad = tag_rest(closing, self_closing)) return fail(start, *bad);
    if (closing) {
      // Only the innermost element may close: with b open inside a, closing a fails. The empty
      // test goes first because back() needs an element.
      if (open_.empty() || open_.back() != name)
        return fail(start, "closes </" + name + "> that is not open");
      open_.pop_back();
      if (open_.empty()) root_done_ = true;
      return std::nullopt;
    }
    if (open_.empty()) {
      if (root_started_) return fail(start, "has a second element after the drawing");
      if (name != "svg" && !name.ends_with(":svg"))
        return fail(start, "starts with <" + name + ">, not <svg>");
      root_started_ = true;
    }
    if (self_closing) {
      if (open_.empty()) root_done_ = true;
    } else {
      open_.push_back(name);
    }
    return std::nullopt;
  }
  // The attributes and the end of a tag; what is wrong, if anything.
  std::optional<std::string> tag_rest(bool closing, bool& self_closing) {
    while (pos_ < t_.size()) {
      const char c = t_[pos_];
      if (c == '>') {
        ++pos_;
        return std::nullopt;
      }
      if (c == '/' && !closing && pos_ + 1 < t_.size() && t_[pos_ + 1] == '>') {
        self_closing = true;
        pos_ += 2;
        return std::nullopt;
      }
      if (c == '"' || c == '\'') {
        // A quoted value is jumped whole, so a '>' or '<' inside it does not end the tag.
        const std::size_t end = t_.find(c, pos_ + 1);
        if (end == std::string_view::npos) return "ends inside an attribute's value";
        pos_ = end + 1;
        continue;
      }
      if (c == '<') return "has a tag that is never finished";
      ++pos_;
    }
    return "ends inside a tag";
  }
  // <!DOCTYPE ...>, with an internal subset in brackets.
  bool skip_declaration() {
    // Declarations inside the brackets have a '>' of their own, met at depth 1 and passed over;
    // only one at depth 0 ends the whole.
    int depth = 0;
    for (++pos_; pos_ < t_.size(); ++pos_) {
      const char c = t_[pos_];
      if (c == '[') ++depth;
      if (c == ']') --depth;
      if (c == '>' && depth <= 0) {
        ++pos_;
        return true;
      }
    }
    return false;
  }

  std::string_view t_;
  std::size_t pos_ = 0;
  std::vector<std::string> open_;
  // The first is set when the root opens and stays set, which is how a second root is refused; the
  // second is set once the root has closed.
  bool root_started_ = false, root_done_ = false;
};

}  // namespace

std::optional<std::string> svg_problem(std::string_view text) { return Checker(text).run(); }

}  // namespace eng
