// What the selection boards write fits where it is drawn, with the real fonts at 720x1280;
// controls are large enough to hit; and the descriptions file keeps its shape.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "selection/board_text.h"
#include "selection/obj_levels.h"
#include "selection/obj_lvl.h"
#include "shell/level_table.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

// Splits at '#', the mark for a line break in the game's texts. The list starts with one empty
// string, so out.back() is valid from the first character on. "a#b" gives two lines, an empty text
// gives one empty line, and a '#' at the end adds an empty last line.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> out(1);
  for (char c : s) {
    if (c == '#')
      out.emplace_back();
    else
      out.back() += c;
  }
  return out;
}

// Looks fonts and sprites up by name and measures with them. It holds references into a running
// Harness, so it must not outlive that harness; the tests declare it after the harness for that
// reason.
struct Fonts {
  const eng::Assets& a;
  const eng::TextMeasure& m;
  double width(const char* font, const std::string& s) const {
    return m.width(a.need_font(font), s);
  }
  double height(const char* font, const std::string& s) const {
    return m.height(a.need_font(font), s);
  }
  const eng::SpriteInfo& sprite(const char* name) const {
    return a.sprite_info(a.need_sprite(name));
  }
};

TEST(Layout, DescriptionsAndTheirItemsFitTheInfoBoard) {
  Harness h;
  h.start("rm_submode");  // the run tables are filled here
  Fonts f{h.rt().assets(), h.rt().measure()};
  const auto& box = f.sprite("spr_box");
  // This width is both handed to board_text and used as the limit for its lines, so the test and
  // the layout work from the same number.
  const double width = box.width - game::obj_levels::kTextMargin;
  const double top = h.first<game::obj_levels>()->text_top();
  const double box_top = game::obj_levels::kBoardY - 4;
  const double roll = 40;  // the rolled lower edge of the box
  // On the submode board the text ends above "HINT OWNED:".
  const double submode_limit = box_top + 4 + box.height - 102 - f.height("fnt_fact", "H") / 2;
  // The mode board has cards 0 to 2, the submode board only 0 and 1.
  for (bool modes : {true, false}) {
    for (int card = 0; card < (modes ? 3 : 2); ++card) {
      const game::BoardText t = game::board_text(h.rt(), modes, card, width);
      const std::string what = std::string(modes ? "mode " : "submode ") + std::to_string(card);
      for (const auto& l : lines(t.body))
        EXPECT_LE(f.width("fnt_fact", l), width) << what << ": " << l;
      // Items are held to their own width, not to the full text width of the board.
      for (const auto& item : t.items)
        for (const auto& l : lines(item.text))
          EXPECT_LE(f.width("fnt_fact", l), item.width) << what << ": " << l;
      const double limit = modes ? box_top + box.height - roll : submode_limit;
      // t.bottom counts from the top of the text, so text_top() is added to compare it with a
      // limit in screen coordinates.
      EXPECT_LE(top + t.bottom, limit) << what;
    }
  }
}

TEST(Layout, TheFiftyFiftyItemStandsEightPixelsLowerThanTheSpecialHint) {
  Harness h;
  h.start("rm_mode");
  const double width = 598;
  const game::BoardText challenge = game::board_text(h.rt(), true, 1, width);
  const game::BoardText trial = game::board_text(h.rt(), true, 2, width);
  // The lambda below indexes items 0 and 1, so a wrong count has to end the test here.
  ASSERT_EQ(challenge.items.size(), 2u);
  ASSERT_EQ(trial.items.size(), 2u);
  // Measures from the bottom of the first item to the top of the second, which keeps the result
  // independent of how tall the first item's text is. With a first item at 100, 30 high, and a
  // second at 140, the gap is 10; the Time Trial card would then need 18.
  const auto gap = [&](const game::BoardText& t) {
    const double first =
        h.rt().measure().height(h.rt().assets().need_font("fnt_fact"), t.items[0].text);
    return t.items[1].top - (t.items[0].top + first);
  };
  EXPECT_DOUBLE_EQ(gap(trial), gap(challenge) + 8);
}

TEST(Layout, CaptionsHintsAndCountsFitTheirPlaces) {
  Harness h;
  h.start("rm_category");
  Fonts f{h.rt().assets(), h.rt().measure()};
  // The cream strip of the ribbon.
  const double ribbon = f.sprite("spr_ribbonFold").width - 2 * 85;
  for (const char* s : {"Tutorial Mode", "Challenge Mode", "Time Trial Mode", "Full Time Mode",
                        "Part Time Mode", "Statistic"})
    EXPECT_LE(f.width("fnt_red_small", s), ribbon) << s;
  for (const auto& l : lines("Geser layar atau klik tombol disamping#untuk mengganti mode!"))
    EXPECT_LE(f.width("fnt_message2", l), eng::kLayoutWidth - 32) << l;
  const auto& box = f.sprite("spr_box");
  // The box is centred on the layout, so both text edges come from half the layout width and half
  // the box width, moved inwards by the inset.
  const double left = eng::kLayoutWidth / 2.0 - box.width / 2.0 + game::obj_levels::kTextInset;
  const double right_col = eng::kLayoutWidth / 2.0 + game::kColumnGap;
  const double box_right = eng::kLayoutWidth / 2.0 + box.width / 2.0 - game::obj_levels::kTextInset;
  // Texts beside an icon start this far in: the icon's drawn width plus the gap after it.
  const double indent = f.sprite("spr_letterButton").width * game::kIconScale + game::kIconGap;
  // Two-digit counts on the left column, before the right column starts.
  const double colon = left + indent + game::colon_column(h.rt());
  // Both numbers have two digits, to test a wide count. The 8 pixels keep it visibly apart from
  // the right column.
  EXPECT_LE(colon + f.width("fnt_fact", game::category_count(10, 25)), right_col - 8);
  EXPECT_LE(left + f.width("fnt_fact", "LEVEL COMPLETED:"), right_col - 8);
  for (const char* s : {"Normal Hint: 99", "Special Hint: 99"})
    EXPECT_LE(right_col + indent + f.width("fnt_fact", s), box_right) << s;
  EXPECT_LE(game::kHintLeft + indent + f.width("fnt_fact", "50|50: 99"), right_col - 8);
  EXPECT_LE(right_col + indent + f.width("fnt_fact", "Time Stopper: 99"), box_right);
  // The level buttons as they rest.
  const double button = f.sprite("spr_level").width * 0.8;
  // Sixteen pixels of the button's drawn width must stay free, so the text does not touch its
  // edges.
  EXPECT_LE(f.width("fnt_square", "soon"), button - 16);
  EXPECT_LE(f.width("fnt_number", "10"), button - 16);
  // Run-length buttons rest at 0.4 and draw their digits at twice that.
  EXPECT_LE(f.width("fnt_number", "25") * 0.8, f.sprite("spr_level").width * 0.4 - 8);
}

TEST(Layout, ControlsAreLargeEnoughToHit) {
  Harness h;
  h.start("rm_mode");
  Fonts f{h.rt().assets(), h.rt().measure()};
  struct Control {
    const char* sprite;
    double scale;  // as it rests
  };
  // spr_level is listed twice because it rests at two sizes, and the smaller one is the harder to
  // hit.
  const Control controls[] = {{"spr_modeCard", 0.8},
                              {"spr_rightButton", 1},
                              {"spr_category", 0.8},
                              {"spr_level", 0.8},
                              {"spr_level", 0.4}};  // the run-length buttons
  for (const Control& c : controls) {
    const auto& s = f.sprite(c.sprite);
    // The box edges are inclusive pixel positions, hence the + 1: from 0 to 109 is 110 pixels. The
    // shorter side counts, at its resting scale, so 110 at 0.8 just reaches 88, while a button at
    // 0.4 needs 220.
    EXPECT_GE(std::min(s.bbox.right - s.bbox.left + 1, s.bbox.bottom - s.bbox.top + 1) * c.scale,
              88)
        << c.sprite << " at " << c.scale;
  }
}

TEST(Layout, GridsStayClearOfTheBoardsAndTheTitle) {
  Harness h;
  h.start("rm_category");
  Fonts f{h.rt().assets(), h.rt().measure()};
  const auto& ribbon = f.sprite("spr_ribbonFold");
  const double title_bottom = 2 * f.height("fnt_title", "KATEGORI") * 0.75;
  // grid_place gives centres, so half the drawn height, at the resting scale of 0.8, leads to a
  // button's top and bottom edges.
  const double half = f.sprite("spr_category").height * 0.8 / 2;
  const game::GridPlace first = game::grid_place(h.rt(), 0);
  const game::GridPlace last = game::grid_place(h.rt(), 4);
  EXPECT_GE(first.y - half, title_bottom);
  // The ribbon is taken as centred on the board's upper edge, so its upper half reaches above
  // kBoardY and has to be left free too.
  EXPECT_LE(last.y + half, game::obj_levels::kBoardY - ribbon.height / 2.0);
  // Neighbours stand one unscaled sprite width apart but are drawn at 0.8 of it. With a 200 pixel
  // sprite the buttons are 160 wide and 40 pixels stay clear between them.
  EXPECT_DOUBLE_EQ(game::grid_place(h.rt(), 1).x - first.x, f.sprite("spr_category").width);
  // Lesson buttons sit inside their row boxes, below the ribbons.
  Harness t;
  // grid_place takes the runtime and answers for the screen it is on, so the lesson grid needs a
  // second harness. The first one stays alive because f still refers to it.
  t.start("rm_tutorial");
  const auto& row_box = f.sprite("spr_horBox");
  const double lesson_half = f.sprite("spr_level").height * 0.8 / 2;
  // Lessons 0 and 2 stand for the first and the second row.
  for (int i : {0, 2}) {
    const game::GridPlace p = game::grid_place(t.rt(), i);
    const double box_centre = p.y + game::kLessonBoxShift;
    // The upper limit is the box's top edge plus half a ribbon, since the ribbon lies across that
    // edge.
    EXPECT_GE(p.y - lesson_half, box_centre - row_box.height / 2.0 + ribbon.height / 2.0) << i;
    EXPECT_LE(p.y + lesson_half, box_centre + row_box.height / 2.0) << i;
  }
  // The second row's ribbon stays below the first row's box.
  const double gap = game::grid_place(t.rt(), 2).y - game::grid_place(t.rt(), 0).y;
  // Both boxes are shifted by the same amount from their buttons, so the distance between the
  // buttons is also that between the boxes. It has to cover one box height and the half ribbon
  // above the second box: 200 and 60 pixels would need 230.
  EXPECT_GE(gap, row_box.height + ribbon.height / 2.0);
}

TEST(Content, DescriptionsFileHasTheFiveTexts) {
  std::ifstream in(std::string(KG_CONTENT_DIR) + "/descriptions.json", std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  // The last argument turns exceptions off. A broken file, or one that could not be opened and so
  // reads as empty, gives a discarded value, which the next check reports.
  const auto j = nlohmann::json::parse(ss.str(), nullptr, false);
  ASSERT_TRUE(j.is_object()) << "descriptions.json does not parse as an object";
  const std::set<std::string> keys = {"tutorial", "challenge", "time_trial", "full_time",
                                      "part_time"};
  // This loop rejects keys that are not in the set and the loop after it finds those that are
  // missing; together they demand exactly these five.
  for (const auto& [k, v] : j.items()) {
    EXPECT_TRUE(keys.count(k)) << "unknown key " << k;
    // Ends the test before get<std::string>() can throw on another type, and lets the value()
    // calls further down rely on strings.
    ASSERT_TRUE(v.is_string()) << k;
    const std::string s = v.get<std::string>();
    EXPECT_GE(s.size(), 40u) << k;
    EXPECT_EQ(s.find('#'), std::string::npos) << k << ": the board wraps the text itself";
    const auto at = s.find("{detik}");
    if (k == "part_time") {
      EXPECT_NE(at, std::string::npos) << "part_time needs {detik} for the seconds";
      // The search goes on one character after the first match. Without a first match, at + 1
      // wraps round to 0 and the whole text is searched again, which finds nothing either.
      EXPECT_EQ(s.find("{detik}", at + 1), std::string::npos) << "{detik} twice";
    } else {
      EXPECT_EQ(at, std::string::npos) << k;
    }
  }
  for (const auto& k : keys) EXPECT_TRUE(j.contains(k)) << "missing " << k;
  // The Tutorial's is one sentence.
  const std::string tutorial = j.value("tutorial", "");
  // Only a full stop followed by a space counts as the start of another sentence, so the one that
  // ends the text is allowed.
  EXPECT_EQ(tutorial.find(". "), std::string::npos);
  // The Challenge text names the five categories.
  const std::string challenge = j.value("challenge", "");
  // The search is case-sensitive, so the names must appear in lower case.
  for (const char* c : {"olahraga", "teknologi", "hiburan", "sains", "umum"})
    EXPECT_NE(challenge.find(c), std::string::npos) << c;
}

}  // namespace
