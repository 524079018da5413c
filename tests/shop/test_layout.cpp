// The shop's screen as drawn: on the screen, every text inside its plate, the scroll clear
// of the bottom bar.
#include <gtest/gtest.h>

#include "tests/shop/shop_fixture.h"

namespace {

using namespace shop_test;

TEST(ShopLayout, CoinOnScreenTextsInsideTheirPlatesScrollAboveTheBar) {
  Harness h;
  h.write_save(kSave, "Hints", "Hint3", 104);  // a three-digit count, the widest line
  ASSERT_NE(open_shop(h), nullptr);
  h.step();
  const auto& a = h.rt().assets();
  const auto& m = h.rt().measure();
  const auto coin = h.sprites("spr_coinUI");
  ASSERT_EQ(coin.size(), 1u);
  const auto& ci = a.sprite_info(coin[0].sprite);
  EXPECT_GE(coin[0].x - ci.xorigin, 8);
  const auto& pi = a.sprite_info(a.need_sprite("spr_shop_info"));
  const auto plates = h.sprites("spr_shop_info");
  ASSERT_EQ(plates.size(), 4u);
  int inside = 0;
  for (const auto& call : h.backend().canvas().last_frame()) {
    auto* t = std::get_if<eng::TextDraw>(&call);
    if (!t) continue;
    const double w = m.width(t->font, t->text), th = m.height(t->font, t->text);
    const double left = t->halign == eng::HAlign::Center ? t->x - w / 2 : t->x;
    for (const auto& p : plates) {
      const double pl = p.x - pi.xorigin, pt = p.y - pi.yorigin;
      if (t->x < pl || t->x > pl + pi.width || t->y < pt || t->y > pt + pi.height) continue;
      ++inside;
      EXPECT_GE(left, pl + 10) << t->text;
      EXPECT_LE(left + w, pl + pi.width - 10) << t->text;
      EXPECT_LE(t->y + th, pt + pi.height - 4) << t->text;
    }
  }
  EXPECT_EQ(inside, 16);  // a name and three lines on each plate
  const auto box = h.sprites("spr_vertBox");
  ASSERT_EQ(box.size(), 1u);
  const auto& bi = a.sprite_info(box[0].sprite);
  const double bar_top = eng::kLayoutHeight - a.sprite_info(a.need_sprite("spr_line")).height;
  const double box_bottom = box[0].y - bi.yorigin * box[0].yscale + bi.height * box[0].yscale;
  EXPECT_LE(box_bottom, bar_top);
  EXPECT_GE(box_bottom, bar_top - 120);  // the scroll uses the screen, not its top half
  for (const auto& p : plates) EXPECT_LE(p.y + pi.height, box_bottom - 40);
}

}  // namespace
