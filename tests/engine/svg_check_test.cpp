// Whole drawings and drawings cut short, and every sprite of the game's own.
#include "engine/svg_check.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// The > inside the quoted data-note is legal there: a checker that ended a tag at the first >
// would refuse this whole drawing.
const std::string kWhole =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!-- a test drawing: 2 frames -->\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"32\">\n"
    "  <g id=\"a\"><rect x=\"0\" y=\"0\" width=\"32\" height=\"32\" fill=\"#556b2f\"/></g>\n"
    "  <g id=\"b\"><path d=\"M 32 0 L 64 32\" stroke=\"#000\" data-note='a > b'/></g>\n"
    "</svg>\n";

}  // namespace

TEST(SvgCheck, AWholeDrawingPassesAndEveryCutOneFails) {
  EXPECT_EQ(eng::svg_problem(kWhole), std::nullopt);
  // Cut anywhere before the closing tag ends, the drawing is not whole.
  const std::size_t end = kWhole.rfind("</svg>") + 6;
  // The 6 is the length of the closing tag, so the longest cut lacks just its last >. The cuts
  // start at 0, the empty text. The line break after the tag is left out, since a drawing without
  // it is still whole.
  for (std::size_t cut = 0; cut < end; ++cut)
    EXPECT_NE(eng::svg_problem(kWhole.substr(0, cut)), std::nullopt) << "cut at " << cut;
}

TEST(SvgCheck, MalformedDrawingsSayWhatIsWrong) {
  struct Case {
    std::string svg, says;
  };
  const std::vector<Case> cases{
      {"<svg><g></svg>", "closes </svg>"},
      {"<svg><rect width=\"3/></svg>", "attribute"},
      {"<svg></svg><svg></svg>", "second element"},
      {"<html></html>", "not <svg>"},
      {"just text", "no <svg>"},
      {"<svg>\n<g>\n<rect", "line 3"},
      {"<svg><!-- unfinished", "comment"},
      {"<svg><text>&nbsp;</text></svg>", "undefined entity"},
      {"<svg width='1' width='2'></svg>", "duplicate attribute"},
  };
  for (const Case& c : cases) {
    const auto problem = eng::svg_problem(c.svg);
    // Stops the test here when no problem is found, since the next line reads the message.
    ASSERT_TRUE(problem) << c.svg;
    EXPECT_NE(problem->find(c.says), std::string::npos) << c.svg << " -> " << *problem;
  }
}

TEST(SvgCheck, EverySpriteOfTheGameIsWhole) {
  int checked = 0;
  for (const auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(SF_SOURCE_ASSETS) / "sprites")) {
    if (e.path().extension() != ".svg") continue;
    std::ifstream in(e.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    EXPECT_EQ(eng::svg_problem(text.str()), std::nullopt) << e.path();
    ++checked;
  }
  // A folder with no drawings would pass the loop without a single check; the count rules that
  // out.
  EXPECT_GT(checked, 50);
}
