// The question box: its growth, title, picture row, music and the controls it creates.
#include "tests/challenge/level.h"

namespace {

using namespace ch;

TEST(QuestionBox, GrowsToExactlyFullSizeInNineFramesThenMakesItsControls) {
  Harness h;
  h.start("rm_l10");
  h.rt().destroy_all<obj_questBox>();  // a box of the test's own, made now
  h.step();
  game::set_soal(h.rt(), "Apa ini", "A", "B", "C", "D", "BOLA", 2);
  EXPECT_DOUBLE_EQ(box(h)->image_xscale, 0.1);
  for (int f = 1; f < 9; ++f) {
    h.step();
    EXPECT_LT(box(h)->image_xscale, 1) << f;
    EXPECT_EQ(h.count("obj_inputBoxes"), 0);
  }
  h.step();
  EXPECT_EQ(box(h)->image_xscale, 1);
  h.step();
  for (const char* t :
       {"obj_inputBoxes", "obj_check", "obj_clear", "obj_key", "obj_hint", "obj_hint2"})
    EXPECT_EQ(h.count(t), 1) << t;
  h.step(30);
  EXPECT_EQ(h.count("obj_key"), 1);
  EXPECT_EQ(box(h)->image_xscale, 1);
}

TEST(QuestionBox, TitleAndLayout) {
  Harness h;
  open_level(h, {.answer = "BOLA", .level = 2}, "rm_l9");
  auto title = h.text("sport - 2");
  ASSERT_TRUE(title.has_value());
  EXPECT_EQ(title->colors[0], (eng::Color{255, 0, 0}));
  EXPECT_EQ(title->colors[2], (eng::Color{255, 160, 64}));
  EXPECT_EQ(title->font, h.gs().fnt_title);
  EXPECT_EQ(h.find("obj_check")->x, 180);
  EXPECT_EQ(h.find("obj_clear")->x, 540);
  EXPECT_EQ(h.find("obj_hint2")->x, 360);
  EXPECT_LT(box(h)->y, h.find("obj_inputBoxes")->y);
  EXPECT_LT(h.find("obj_inputBoxes")->y, h.find("obj_check")->y);
  EXPECT_LT(h.find("obj_check")->y, h.find("obj_key")->y);
  // The first row of keys is centred, its gaps counted.
  auto* keys = h.first<obj_key>();
  EXPECT_NEAR(keys->key_rect(0, 0).left, eng::kLayoutWidth - keys->key_rect(0, 9).right,
              keys->space);
  for (const char* label : {"NORMAL HINT:", "SPECIAL HINT:"}) EXPECT_TRUE(h.drew(label));
}

TEST(QuestionBox, TheLessonTitleAndTheTutorialFlagSwitchTheControlsOff) {
  Harness h;
  h.start("rm_t1_2");
  h.gs().level = 2;
  game::set_soal(h.rt(), "Apa ini", "A", "B", "C", "D", "e-KTPABCDEFGH", 2);
  box(h)->tutorial = 1;
  h.step(10);
  EXPECT_TRUE(h.drew("Challenge - 2"));
  for (const char* t : {"obj_check", "obj_clear", "obj_hint", "obj_hint2"})
    EXPECT_EQ(static_cast<game::obj_buttonMenu*>(h.find(t))->enabled, 0) << t;
  EXPECT_EQ(h.first<obj_key>()->enabled, 0);
}

// A box of the test's own with a strip, made before its first draw.
obj_questBox* box_with_strip(Harness& h, const char* strip) {
  h.start("rm_l10");
  h.rt().destroy_all<obj_questBox>();
  h.step();
  game::set_soal(h.rt(), "Apa ini", "A", "B", "C", "D", "BOLA", 2);
  box(h)->strip = strip;
  h.step(10);
  return box(h);
}

// The strip's frames side by side, centred on the box (a four-frame sprite stands in), looked
// up once, at the first draw; a strip not baked draws nothing.
TEST(QuestionBox, DrawsThePictureRowAndNothingForAStripNotBaked) {
  Harness h;
  const auto& a = h.rt().assets();
  EXPECT_EQ(box_with_strip(h, "spr_hint3")->spr, a.sprite("spr_hint3"));
  auto frames = h.sprites("spr_hint3");
  ASSERT_EQ(frames.size(), 4u);
  const auto& info = a.sprite_info(a.sprite("spr_hint3"));
  EXPECT_DOUBLE_EQ(frames[0].x - info.xorigin, 360 - 2 * info.width);
  EXPECT_DOUBLE_EQ(frames[3].x - info.xorigin, 360 + info.width);
  box(h)->strip = "spr_hint4";
  h.step();
  EXPECT_TRUE(h.sprites("spr_hint4").empty());
  Harness h2;
  EXPECT_EQ(box_with_strip(h2, "spr_lv_not_baked")->spr, eng::kNone);
}

TEST(QuestionBox, PlayMusicStartsAfterTenFramesUnlessMusicIsOff) {
  for (int on : {1, 0}) {
    Harness h;
    h.write_save("game_setting.ini", "Music", "Enabled", on);
    h.start("rm_l10");
    game::set_soal(h.rt(), "Apa ini", "A", "B", "C", "D", "BOLA", 2);
    h.step(7);
    EXPECT_FALSE(h.playing("snd_bgm_play"));
    h.step(4);
    EXPECT_EQ(h.playing("snd_bgm_play"), on == 1);
    h.key(eng::kKeyBack);
    EXPECT_EQ(h.screen(), "rm_levels");
    EXPECT_FALSE(h.playing("snd_bgm_play"));
  }
}

}  // namespace
