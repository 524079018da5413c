// The font baker's own logic: character maps, cell layout, and the font list itself.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/fontbake/bake_error.h"
#include "tools/fontbake/cell_layout.h"
#include "tools/fontbake/glyph_map.h"
#include "tools/fontbake/source_list.h"

namespace fontbake {
namespace {

TEST(GlyphMap, EscapedAndBareHashAreTheHashGlyph) {
  const std::u32string white =
      parse_glyph_map("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,;:?!-\\#");
  // 62 letters and digits plus eight marks: the backslash and hash together give one character.
  EXPECT_EQ(white.size(), 70u);
  EXPECT_EQ(white.substr(62), U".,;:?!-#");
  const std::u32string title =
      parse_glyph_map("AaBbCcDdEeFfGgHhIiJjKkLlMmNnOoPpQqRrSsTtUuVvWwXxYyZz0123456789.,;:?!-/#");
  // One more than the first map, for the "/"; the bare hash after it counts as itself.
  EXPECT_EQ(title.size(), 71u);
  EXPECT_EQ(title.back(), U'#');
  EXPECT_EQ(parse_glyph_map("a\\\\b"), U"a\\b");
  EXPECT_EQ(parse_glyph_map("é–"), U"é–");
}

// A character's place in the map picks its frame, so a character may stand there once. The other
// maps refused hold an unknown escape, a backslash with nothing after it, a space, nothing at all,
// and a UTF-8 sequence that is cut short.
TEST(GlyphMap, RejectsMapsThatCannotNameOneFramePerCharacter) {
  EXPECT_THROW(parse_glyph_map("AB#\\#"), std::invalid_argument);  // "#" twice
  EXPECT_THROW(parse_glyph_map("AB\\n"), std::invalid_argument);
  EXPECT_THROW(parse_glyph_map("AB\\"), std::invalid_argument);
  EXPECT_THROW(parse_glyph_map("A B"), std::invalid_argument);
  EXPECT_THROW(parse_glyph_map(""), std::invalid_argument);
  EXPECT_THROW(parse_glyph_map("A\xC3"), std::invalid_argument);
}

TEST(CellLayout, SharesBaselineAndPenAndWidensByTheOutline) {
  // An outline of 2 reaches 2 px left of the pen; "j" leans 3 px further left.
  std::vector<GlyphMetrics> glyphs = {
      {20, {-2, -26, 21, 3}},  // "A", with a shadow 3 px below the baseline
      {10, {-5, -27, 9, 10}},  // "j"
      {12, {0, -8, 11, 0}},    // "-"
  };
  const CellLayout l = lay_out_cells(glyphs, 7, 2, -1);
  // The cells share one pen position, set by the glyph reaching furthest left, "j" at -5. The
  // baseline likewise comes from the highest top, -27.
  EXPECT_EQ(l.pen_x, 5);
  EXPECT_EQ(l.baseline_y, 27);
  // Highest top, lowest bottom and one spare pixel; the width below is built the same way from
  // left and right.
  EXPECT_EQ(l.cell_height, 27 + 10 + 1);
  EXPECT_EQ(l.cell_width, 5 + 21 + 1);
  // Advance plus the outline on both sides plus the spacing: 20 + 2 * 2 - 1 = 23 for "A". The
  // space follows the same rule, 7 + 4 - 1 = 10.
  EXPECT_EQ(l.widths, (std::vector<int>{23, 13, 15}));
  EXPECT_EQ(l.space_width, 10);
}

TEST(CellLayout, RefusesGlyphsWithoutInkOrWidth) {
  EXPECT_THROW(lay_out_cells({{10, {}}}, 5, 0, 0), std::invalid_argument);
  // This glyph has ink, but its width comes to 2 + 2 * 1 - 4 = 0.
  EXPECT_THROW(lay_out_cells({{2, {0, -5, 1, 0}}}, 5, 1, -4), std::invalid_argument);
}

TEST(SourceList, ErrorsNameTheFileAndTheEntry) {
  const auto doc = nlohmann::json::parse(R"({"typefaces": [], "sprite_fonts": [
      {"name": "fnt_a", "glyphs": "spr_a", "file": "NotoSans-Bold.ttf", "size": 400,
       "map": "AB", "spacing": 0, "fill": {"top": [0,0,0], "bottom": [0,0,0]},
       "outline": {"width": 0, "colour": [0,0,0]}}]})");
  try {
    parse_source_list(doc, "fonts/list.json");
    // Reached when nothing was thrown; without it, an accepted size would let the test pass
    // unseen.
    FAIL() << "a size of 400 was accepted";
  } catch (const BakeError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("fonts/list.json"), std::string::npos) << message;
    // The index finds the entry in the list and the name confirms it, so the message must carry
    // both.
    EXPECT_NE(message.find("sprite_fonts[0] (fnt_a)"), std::string::npos) << message;
    EXPECT_NE(message.find("size"), std::string::npos) << message;
  }
}

// The game's own list: every font the game names, maps that match the frames the game
// expects, and body text no smaller than 26 px.
TEST(SourceList, TheGamesFontListIsComplete) {
  const SourceList list = read_source_list(KG_FONT_LIST);
  std::map<std::string, int> sizes;
  for (const auto& t : list.typefaces) sizes[t.name] = t.size;
  for (const char* name :
       {"fnt_message", "fnt_message2", "fnt_messageBig", "fnt_fact", "fnt_tutorial", "fnt_input",
        "fnt_small", "fnt_prompt", "fnt_credit", "fnt_soal", "fnt_square"}) {
    // Checked before sizes[name] is read, because operator[] on a map would quietly add a missing
    // font with size 0.
    ASSERT_TRUE(sizes.count(name)) << name;
    EXPECT_GE(sizes[name], 26) << name;
  }
  std::map<std::string, std::u32string> maps;
  for (const auto& s : list.sprite_fonts) maps[s.name] = s.map;
  ASSERT_EQ(maps.size(), 4u);
  EXPECT_EQ(maps["fnt_white"].size(), 70u);
  EXPECT_EQ(maps["fnt_title"].size(), 71u);
  // Two missing maps would also be equal, but the size check on "fnt_title" above rules that out.
  EXPECT_EQ(maps["fnt_red_small"], maps["fnt_title"]);
  // The order counts as well as the characters: zero comes last, after 9.
  EXPECT_EQ(maps["fnt_number"], U"1234567890");
}

}  // namespace
}  // namespace fontbake
