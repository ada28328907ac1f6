// The docs' pictures: each cell's glyph and colours land in the SVG, runs of cells
// are merged, and the committed pictures are what the tool draws today.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "pictures/demo_pictures.hpp"
#include "pictures/svg_picture.hpp"
#include "screen/colours.hpp"
#include "screen/grid_text.hpp"

namespace quellmar::pictures {
namespace {

// The text starts at column 2 of row 2, away from the top left corner. A cell is 9 wide and 18
// high, so its x is (2 - 1) * 9 = 9 and its background starts at y = 18. Seven characters fit
// before the right edge.
std::string pictureOfRow(std::string_view row, std::uint8_t attribute) {
  CellGrid grid;
  resetGrid(grid, GridSize{8, 2});
  putGridText(grid, row, 2, 2, attribute);
  return svgPicture(frameOf(grid));
}

struct CellCase {
  std::uint8_t character;
  std::uint8_t attribute;
  const char* text;  // the cell's text element, at column 2 and row 2
  const char* rect;  // its background; empty on black, the picture's own
};

TEST(SvgPicture, CellGlyphAndColoursLandInThePicture) {
  const CellCase cases[] = {
      {'A', attributeOf(colour::lightGrey, colour::black),
       R"(<text x="9" y="32" textLength="9" fill="#aaaaaa">A</text>)", ""},
      {0xB3, attributeOf(colour::yellow, colour::blue),
       R"(<text x="9" y="32" textLength="9" fill="#ffff55">│</text>)",
       R"(<rect x="9" y="18" width="9" height="18" fill="#0000aa"/>)"},
      {0x1E, attributeOf(colour::lightRed, colour::brown),
       R"(<text x="9" y="32" textLength="9" fill="#ff5555">▲</text>)",
       R"(<rect x="9" y="18" width="9" height="18" fill="#aa5500"/>)"},
      {'<', attributeOf(colour::white, colour::green),
       R"(<text x="9" y="32" textLength="9" fill="#ffffff">&lt;</text>)",
       R"(<rect x="9" y="18" width="9" height="18" fill="#00aa00"/>)"},
      {'&', attributeOf(colour::darkGrey, colour::black),
       R"(<text x="9" y="32" textLength="9" fill="#555555">&amp;</text>)", ""},
  };
  for (const CellCase& c : cases) {
    // The character goes in as a single code page byte, while the expected text is UTF-8: 0xB3
    // must come out as │, and < and & as XML escapes.
    const std::string svg =
        pictureOfRow(std::string(1, static_cast<char>(c.character)), c.attribute);
    EXPECT_NE(svg.find(c.text), std::string::npos) << c.text << "\n" << svg;
    // The first rect that opens with an x must be the expected one, so a stray background in front
    // of it fails too. On black there must be none.
    EXPECT_EQ(svg.find("<rect x="),
              std::string(c.rect).empty() ? std::string::npos : svg.find(c.rect))
        << c.rect << "\n"
        << svg;
  }
}

TEST(SvgPicture, CellsOfOneColourAreOneTextUntilAWideGap) {
  const std::uint8_t green = attributeOf(colour::green, colour::black);
  // Two blanks stay inside the run: five cells of 9 give a textLength of 45.
  EXPECT_NE(pictureOfRow("ab  c", green).find(R"(textLength="45" fill="#00aa00">ab  c</text>)"),
            std::string::npos);
  // Three blanks split the run. The c stands in column 7, so its own text starts at x = (7 - 1) *
  // 9 = 54.
  const std::string gap = pictureOfRow("ab   c", green);
  EXPECT_NE(gap.find(">ab</text>"), std::string::npos) << gap;
  EXPECT_NE(gap.find(R"(<text x="54" y="32" textLength="9" fill="#00aa00">c</text>)"),
            std::string::npos)
      << gap;
}

// The pages change; the pictures follow in one step.
TEST(DemoPictures, CommittedPicturesAreWhatTheToolDraws) {
  for (const Picture& picture : demoPictures()) {
    std::ifstream in(QUELLMAR_SOURCE_DIR "/docs/" + picture.fileName, std::ios::binary);
    std::stringstream committed;
    // A file that can't be opened leaves this text empty, so a picture that was never committed
    // fails the comparison too.
    committed << in.rdbuf();
    EXPECT_TRUE(committed.str() == picture.svg)
        << "docs/" << picture.fileName << " differs from the page it shows: run\n"
        << "  cmake --build " QUELLMAR_BINARY_DIR " --target pictures\n"
        << "to draw the pictures anew";
  }
}

}  // namespace
}  // namespace quellmar::pictures
