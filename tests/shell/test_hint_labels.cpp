// The owned-hint counts on the bottom bar of a level and of a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/harness.h"

namespace {

using test::Harness;

struct Piece {
  double left, right;
};

// The texts drawn on the bar's label line, left to right, with their measured extents.
std::vector<Piece> bar_labels(Harness& h) {
  std::vector<Piece> out;
  for (const auto& call : h.backend().canvas().last_frame())
    if (auto* t = std::get_if<eng::TextDraw>(&call); t && t->y == eng::kLayoutHeight - 20)
      out.push_back({t->x, t->x + h.rt().measure().width(t->font, t->text)});
  std::sort(out.begin(), out.end(), [](const Piece& a, const Piece& b) { return a.left < b.left; });
  return out;
}

struct Case {
  const char* screen;
  const char* first_key;   // the left label's count
  const char* second_key;  // the right label's count
  int first, second;
};

// However many hints are owned, the two labels never run into each other, the back button
// or the screen's edge.
TEST(HintLabels, CountsOfAnyLengthKeepTheirLabelsApartAndOnScreen) {
  const Case cases[] = {
      {"rm_l18", "Hint2", "Hint1", 3, 12},
      {"rm_l18", "Hint2", "Hint1", 104, 125},
      {"rm_l18", "Hint2", "Hint1", 99999, 99999},
      {"rm_fulltime", "Hint4", "Hint3", 125, 104},
      {"rm_fulltime", "Hint4", "Hint3", 99999, 99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.screen) + " " + std::to_string(c.first) + "/" +
                 std::to_string(c.second));
    Harness h;
    h.write_save("game_save.ini", "Hints", c.first_key, c.first);
    h.write_save("game_save.ini", "Hints", c.second_key, c.second);
    h.start(c.screen);
    h.step(30);
    if (std::string(c.screen) == "rm_fulltime") {
      h.tap(360, 640);  // past the instruction panel
      h.step(20);
    }
    const std::vector<Piece> pieces = bar_labels(h);
    ASSERT_EQ(pieces.size(), 4u);  // two names, two counts
    const eng::Object* back = h.find("obj_backtomenu");
    ASSERT_NE(back, nullptr);
    EXPECT_GT(pieces.front().left, back->x + back->sprite_width() * back->image_xscale / 2);
    EXPECT_LE(pieces.back().right, eng::kLayoutWidth - 8);
    for (std::size_t i = 0; i + 1 < pieces.size(); ++i)
      EXPECT_LE(pieces[i].right, pieces[i + 1].left + 0.5) << i;
    EXPECT_GE(pieces[2].left - pieces[1].right, 16);  // a clear gap between the two labels
  }
}

}  // namespace
