/*
 * Checks line wrapping, text measuring and UTF-8 conversion without font files. Fonts are
 * described by hand in an Assets table, so widths can be worked out on paper. In these texts "#"
 * stands for a line break.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "tests/engine/fixture.h"

namespace {

struct WrapCase {
  std::string text;
  double width;
  std::string want;
};

TEST(ScrWrap, FollowsTheGamesStepsWithAFixedWidthFont) {
  eng::Assets a;
  eng::FontId f = test::add_fixed_font(a);
  eng::TextMeasure m(a);
  // Ten pixels a character: "aa bb" is 50 and fits, adding " cc" makes 80 and does not, so the
  // space before "cc" becomes "#".
  const WrapCase cases[] = {
      {"aa bb cc dd ee ff", 50, "aa bb#cc dd#ee ff"},
      {"short", 100, "short"},                                      // fits already
      {"nospacesatalltoolong", 50, "nospacesatalltoolong"},         // nothing to break at
      {"enormousword tiny", 50, "enormousword tiny"},               // first word too wide
      {"MODE CHALLENGE TERBUKA!", 120, "MODE#CHALLENGE TERBUKA!"},  // no break after a break
      {"ab#cd ef gh", 50, "ab#cd ef#gh"},                           // "#" is no candidate
      {"abcd efgh", 80, "abcd efgh"},  // the last character is never measured
  };
  for (const auto& c : cases) EXPECT_EQ(eng::scr_wrap(m, f, c.text, c.width), c.want) << c.text;
}

TEST(TextMeasure, WidestLineAndLinesTimesLineHeight) {
  eng::Assets a;
  eng::FontId f = test::add_fixed_font(a);
  eng::TextMeasure m(a);
  // The longest line has six characters of 10 pixels; the height below is three lines of 20.
  EXPECT_EQ(m.width(f, "abc#abcdef#a"), 60);
  EXPECT_EQ(m.height(f, "abc#abcdef#a"), 60);
  EXPECT_EQ(m.width(f, "\xC3\xA9t\xC3\xA9"), 30);  // counts characters, not bytes
}

TEST(TextMeasure, SpriteFontAddsSpacingToEachGlyph) {
  eng::Assets a;
  eng::SpriteInfo glyphs{"spr_digits", "d.png", 3, 20, 30, 0, 0, {0, 0, 19, 29}};
  eng::FontInfo f;
  f.name = "fnt_number";
  f.sprite_font = true;
  f.glyphs = a.add_sprite(glyphs);
  f.map = U"123";
  f.glyph_widths = {8, 14, 15};
  f.spacing = 0.5;
  f.space_width = 6;
  eng::FontId id = a.add_font(f);
  eng::TextMeasure m(a);
  // The spacing of 0.5 is added to the space and to the last glyph too, which gives 45.
  EXPECT_DOUBLE_EQ(m.width(id, "12 3"), 8.5 + 14.5 + 6.5 + 15.5);
}

TEST(Utf8, DamagedSequencesBecomeReplacementCharacters) {
  EXPECT_EQ(eng::to_u32("a\xC3"), (std::u32string{U'a', 0xfffd}));
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // escape.
  EXPECT_EQ(eng::to_u32("\xFF"
                        "b"),
            (std::u32string{0xfffd, U'b'}));
  EXPECT_EQ(eng::to_utf8(eng::to_u32("Kuis \xE2\x80\x94 \xF0\x9F\x98\x80")),
            "Kuis \xE2\x80\x94 \xF0\x9F\x98\x80");
}

}  // namespace
