#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/tooltip.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

class Probe : public eng::Object {
  KG_OBJECT(obj_probe, eng::Object)
};

// The bubble of a button near the right edge moves left so its text stays on screen, while
// its pointer stays over the button.
TEST(Tooltip, BubbleNearTheRightEdgeShiftsLeftKeepingItsPointer) {
  for (double x : {360.0, 690.0}) {
    Harness h;
    h.start("rm_menu");
    auto* b = h.rt().create<Probe>(x, 600);
    b->sprite_index = h.rt().assets().need_sprite("spr_info");
    eng::Draw& d = h.rt().draw();
    const std::string text = "Kirim soal ke pengembang!";
    h.backend().canvas().begin_frame();
    game::draw_tooltip_bubble(d, *b, text);
    h.backend().canvas().end_frame();
    auto t = h.text("Kirim soal");
    ASSERT_TRUE(t);
    double w = h.rt().measure().width(h.rt().assets().need_font("fnt_small"), t->text);
    EXPECT_LE(t->x + w / 2, eng::kLayoutWidth) << x;
    bool pointer = false;
    for (const auto& call : h.backend().canvas().last_frame())
      if (auto* s = std::get_if<eng::ShapeDraw>(&call))
        pointer = pointer || (s->shape == eng::Shape::Triangle && s->x1 == x);
    EXPECT_TRUE(pointer) << x;
    if (x == 360) {
      EXPECT_EQ(t->x, 360);  // no shift where it fits
    }
  }
}

// Wherever its button stands, at the sides or at the top of the screen, the whole bubble
// stays on the screen with a margin and its pointer touches the button.
TEST(Tooltip, TheBubbleStaysOnTheScreenWithItsPointerOnTheButton) {
  struct Case {
    double x, y;
    bool below;  // no room above: the bubble hangs under the button
  };
  const Case cases[] = {
      {360, 600, false}, {690, 600, false}, {25, 600, false}, {640, 70, true}, {360, 1200, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Harness h;
    h.start("rm_menu");
    auto* b = h.rt().create<Probe>(c.x, c.y);
    b->sprite_index = h.rt().assets().need_sprite("spr_info");
    const auto& si = h.rt().assets().sprite_info(b->sprite_index);
    h.backend().canvas().begin_frame();
    game::draw_tooltip_bubble(h.rt().draw(), *b, "Putar Video untuk mendapatkan koin!");
    h.backend().canvas().end_frame();
    int boxes = 0, pointers = 0;
    for (const auto& call : h.backend().canvas().last_frame()) {
      auto* s = std::get_if<eng::ShapeDraw>(&call);
      if (!s) continue;
      if (s->shape == eng::Shape::RoundRect) {
        ++boxes;
        EXPECT_GE(std::min(s->x1, s->x2), 8);
        EXPECT_LE(std::max(s->x1, s->x2), eng::kLayoutWidth - 8);
        EXPECT_GE(std::min(s->y1, s->y2), 8);
        EXPECT_EQ(std::min(s->y1, s->y2) > c.y, c.below);
      }
      if (s->shape == eng::Shape::Triangle) {
        ++pointers;
        EXPECT_EQ(s->x1, c.x);
        EXPECT_EQ(s->y1, c.below ? c.y - si.yorigin + si.height : c.y - si.yorigin);
      }
    }
    EXPECT_EQ(boxes, 2);  // filled, then outlined
    EXPECT_EQ(pointers, 2);
  }
}

// The lesson tooltip shows its text only when it stands on its target at full size.
TEST(Tooltip, IntroTextOnlyWhenTheBoxHasSettled) {
  Harness h;
  h.start("rm_menu");
  eng::Draw& d = h.rt().draw();
  struct Case {
    double box_x, box_y, scale;
    bool text;
  };
  const Case cases[] = {{300, 400, 1, true},     // settled
                        {300, 400, 0.6, false},  // still growing
                        {280, 400, 1, false},    // still gliding
                        {300, 395, 1, false}};
  for (const Case& c : cases) {
    game::IntroBox box;
    box.box_x = c.box_x;
    box.box_y = c.box_y;
    box.scale = c.scale;
    h.backend().canvas().begin_frame();
    game::aim_introtext(box, 300, 400, 40, 0, 1, 1);
    game::draw_introtext(d, box, "Ketuk kotak jawaban");
    h.backend().canvas().end_frame();
    EXPECT_EQ(h.drew("Ketuk kotak jawaban"), c.text) << c.box_x << "," << c.box_y << " " << c.scale;
    EXPECT_EQ(box.last_box_x, 300);
    EXPECT_EQ(box.selisih_x, 40);
  }
}

}  // namespace

namespace {

// Every tooltip bubble of the main menu, box and text, lies on the screen while pressed.
TEST(Tooltip, MenuBubblesStayOnScreen) {
  Harness h;
  h.start("rm_menu");
  h.step(16);
  const int n = h.count("obj_buttonInfo");
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    eng::Object* b = h.find("obj_buttonInfo", i);
    h.press(b->x, b->y);
    int boxes = 0;
    for (const auto& call : h.backend().canvas().last_frame())
      if (auto* s = std::get_if<eng::ShapeDraw>(&call); s && s->shape == eng::Shape::RoundRect) {
        ++boxes;
        EXPECT_GE(std::min(s->y1, s->y2), 0) << b->type_name();
        EXPECT_GE(std::min(s->x1, s->x2), 0) << b->type_name();
        EXPECT_LE(std::max(s->x2, s->x1), eng::kLayoutWidth) << b->type_name();
      }
    EXPECT_EQ(boxes, 2) << b->type_name();  // filled, then outlined
    h.move(360, 560);
    h.release();
  }
}

}  // namespace
