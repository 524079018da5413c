// The statistics screen: the texts from a fixture save, the empty and damaged forms, the
// opening animation with its sound, the way in from the submode carousel, and the fit.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "stats/obj_stat.h"
#include "tests/support/harness.h"

namespace {

using game::obj_stat;
using test::Harness;

// The save the screen reads its records from, inside the harness's temporary folder.
constexpr const char* kSave = "game_save.ini";

// Starts rm_stat and steps until its box has unrolled and the texts are drawn.
obj_stat* open_stats(Harness& h) {
  // The start already runs one frame, and the unrolling is complete after 15, so the limit of 30
  // only stops a box that never opens. A missing obj_stat ends the loop at once and comes back as
  // null for the caller to check.
  h.start("rm_stat");
  auto* s = h.first<obj_stat>();
  for (int i = 0; i < 30 && s && s->scale < 1; ++i) h.step();
  h.step();
  return s;
}

// The digit ending a key picks the submode: 0 is Full Time, 1 is Part Time. Section Score feeds
// the best-score block and the played count, Benar the block with the percentage.
void write_fixture(Harness& h) {
  auto w = [&](const char* section, const char* key, double v) {
    h.write_save(kSave, section, key, v);
  };
  w("Score", "played 0", 12);
  w("Score", "benar 0", 17);
  w("Score", "jumlah 0", 20);
  w("Score", "waktu 0", 65);
  w("Score", "nilai 0", 215);
  w("Benar", "benar 0", 17);
  w("Benar", "jumlah 0", 20);
  // The Benar section has a time and a score of its own that no expected line contains: 91 in
  // place of 215 would mean the score came from the wrong section.
  w("Benar", "waktu 0", 3);
  w("Benar", "nilai 0", 91);
  w("Score", "played 1", 3);
  w("Score", "benar 1", 25);
  w("Score", "jumlah 1", 25);
  w("Score", "waktu 1", 50);  // not a Part Time key: never shown
  w("Score", "nilai 1", 100);
  w("Benar", "benar 1", 11);
  w("Benar", "jumlah 1", 20);
  w("Benar", "nilai 1", 55);
}

// The left-aligned texts of the left (Full Time) or right (Part Time) half, top to bottom.
std::vector<std::string> column(Harness& h, bool full_time) {
  std::vector<eng::TextDraw> texts;
  for (const auto& t : h.backend().canvas().texts())
    if ((t.x < eng::kLayoutWidth / 2.0) == full_time && t.halign == eng::HAlign::Left)
      texts.push_back(t);
  // The sort is stable, so texts at the same height keep the order in which they were drawn.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const auto& a, const auto& b) { return a.y < b.y; });
  std::vector<std::string> out;
  for (const auto& t : texts) out.push_back(t.text);
  return out;
}

TEST(StatsScreen, ShowsTheRecordsOfBothSubmodes) {
  Harness h;
  write_fixture(h);
  ASSERT_NE(open_stats(h), nullptr);
  EXPECT_TRUE(h.drew("STATISTIC"));
  // Worked from the fixture: 20 - 17 = 3 wrong, 65 seconds are 1:5, 17 of 20 is 85%, and the
  // closing 12 is the played count.
  const std::vector<std::string> full = {
      "FULL TIME MODE:", "BENAR: 17 DARI 20 SOAL",  "SALAH: 3", "SISA WAKTU: 1:5", "NILAI: 215",
      "FULL TIME MODE:", "BENAR: 17 DARI 20 (85%)", "SALAH: 3", "FULL TIME MODE:", "12"};
  const std::vector<std::string> part = {
      "PART TIME MODE:", "BENAR: 25 DARI 25 SOAL",  "SALAH: 0", "SISA WAKTU: -",   "NILAI: 100",
      "PART TIME MODE:", "BENAR: 11 DARI 20 (55%)", "SALAH: 9", "PART TIME MODE:", "3"};
  // The headings stand centred over both columns; drop them from the left-hand one.
  auto left = column(h, true);
  // The column titles end in a colon too, so the word MODE is what keeps "FULL TIME MODE:" in the
  // list.
  std::erase_if(left, [](const std::string& s) {
    return s.back() == ':' && s.find("MODE") == std::string::npos;
  });
  EXPECT_EQ(left, full);
  EXPECT_EQ(column(h, false), part);
  for (const char* heading : {"SKOR TERTINGGI:", "BENAR TERBANYAK(PERSENTASE DAN JUMLAH SOAL):",
                              "DIMAINKAN(SAMPAI SELESAI):"})
    EXPECT_TRUE(h.drew(heading)) << heading;
}

TEST(StatsScreen, EmptyAndDamagedSavesShowTheEmptyForms) {
  for (bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "empty");
    Harness h;
    if (damaged) {
      // Each record is broken in its own way: more right than asked (30 of 20), negative numbers,
      // words, control bytes, a huge total. The plausible time 9 and score 180 beside the 30 of 20
      // must also show as 0. The stream is a temporary, so the file is closed before the screen
      // opens.
      std::ofstream(h.save_dir() + "/" + kSave)
          << "[Score]\nplayed 0=-4\nbenar 0=30\njumlah 0=20\nwaktu 0=9\nnilai 0=180\n"
             "played 1=banyak\nbenar 1=-1\njumlah 1=10\n[Benar]\nbenar 0=5\njumlah 0=-10\n"
             "benar 1=\x01\x02\njumlah 1=1e300\n";
    }
    ASSERT_NE(open_stats(h), nullptr);
    for (bool full : {true, false}) {
      const auto col = column(h, full);
      const std::string time = full ? "SISA WAKTU: 0:0" : "SISA WAKTU: -";
      for (const std::string& want :
           {std::string("BENAR: 0 DARI 0 SOAL"), std::string("SALAH: 0"), time,
            std::string("NILAI: 0"), std::string("BENAR: 0 DARI 0 (0%)"), std::string("0")})
        EXPECT_NE(std::find(col.begin(), col.end(), want), col.end()) << want;
      // No negative number may reach the screen. The one dash allowed is the Part Time
      // placeholder, at index 12 of its line.
      for (const auto& t : col) {
        EXPECT_EQ(t.find('-'), t == "SISA WAKTU: -" ? 12u : std::string::npos) << t;
      }
    }
  }
}

// Minutes are the seconds divided by 60 and the rest follows unpadded: 125 gives 2 and 5, shown as
// 2:5. The counts, 10 of 10, are stored as well so that the time belongs to a possible record.
TEST(StatsScreen, TimeLeftInMinutesAndSecondsWithoutLeadingZeros) {
  for (auto [secs, shown] : {std::pair{125, "SISA WAKTU: 2:5"}, std::pair{60, "SISA WAKTU: 1:0"},
                             std::pair{135, "SISA WAKTU: 2:15"}, std::pair{9, "SISA WAKTU: 0:9"}}) {
    Harness h;
    h.write_save(kSave, "Score", "benar 0", 10);
    h.write_save(kSave, "Score", "jumlah 0", 10);
    h.write_save(kSave, "Score", "waktu 0", secs);
    open_stats(h);
    EXPECT_TRUE(h.drew(shown)) << shown;
  }
}

TEST(StatsScreen, RibbonThenBoxWithOneUnrollSound) {
  Harness h;
  h.start("rm_stat");  // the first frame has run
  auto* s = h.first<obj_stat>();
  ASSERT_NE(s, nullptr);
  // Drops the sounds started so far, so the count below covers only what the animation starts from
  // here on.
  h.backend().sound().take_started();
  const eng::SoundId unroll = h.rt().assets().sound("snd_unroll");
  int frames = 1, ribbon_at = -1, box_at = -1, sound_at = -1, sounds = 0, sound_scale_frame = -1;
  double stop = 0;
  for (; frames < 40; ++frames) {
    // The scale first leaves zero in the frame after the ribbon has come to rest, hence the minus
    // one: seen after frame 6, the ribbon stopped at 5. Its height is read at that same moment.
    if (ribbon_at < 0 && s->scale > 0) {
      ribbon_at = frames - 1;
      stop = s->yy;
    }
    // Tenths are not exact in binary, so the scale is compared with a tolerance.
    if (box_at < 0 && eng::approx_eq(s->scale, 1)) box_at = frames;
    if (sound_scale_frame < 0 && eng::approx_eq(s->scale, 0.4)) sound_scale_frame = frames;
    // The texts must appear in the very frame the scale reaches 1 and stay. This has to follow the
    // update of box_at and come before the next step, which draws a new frame.
    EXPECT_EQ(h.drew("NILAI: 0"), box_at > 0);
    h.step();
    for (eng::SoundId id : h.backend().sound().take_started()) {
      if (id == unroll) {
        ++sounds;
        sound_at = frames + 1;
      }
    }
  }
  const auto& a = h.rt().assets();
  EXPECT_NEAR(stop, 7.0 / 4.0 * h.rt().measure().height(a.need_font("fnt_red_small"), "STATISTIC"),
              1e-9);
  EXPECT_EQ(ribbon_at, 5);    // five steps of a fifth
  EXPECT_EQ(box_at, 5 + 10);  // then ten steps of 0.1
  EXPECT_EQ(sounds, 1);
  EXPECT_EQ(sound_at, sound_scale_frame + 1);  // in the update after the box reached 0.4
}

TEST(StatsScreen, ReachedFromTheSubmodeCarouselAndLeftWithTheBackKey) {
  Harness h;
  write_fixture(h);
  h.start("rm_submode");
  auto* b = h.find("obj_stat_button");
  ASSERT_NE(b, nullptr);
  // The tooltip is checked while the finger is still down; the button acts on the release.
  h.press(b->x, b->y);
  EXPECT_TRUE(h.drew("Lihat Statistik Permainan!"));
  h.release();
  h.step();
  EXPECT_EQ(h.screen(), "rm_stat");
  // The raw text is compared, so even a rewrite with equal values in another layout would be
  // noticed. The first copy is taken on arrival and the second after 40 frames and the way back.
  std::ifstream before_file(h.save_dir() + "/" + kSave);
  std::stringstream before;
  before << before_file.rdbuf();
  h.step(40);
  h.key(eng::kKeyBack);
  h.step();
  EXPECT_EQ(h.screen(), "rm_submode");
  // The screen only reads.
  std::ifstream after_file(h.save_dir() + "/" + kSave);
  std::stringstream after;
  after << after_file.rdbuf();
  EXPECT_EQ(before.str(), after.str());
}

TEST(StatsScreen, EveryLineFitsItsColumnAndTheBoxWithTheRealFonts) {
  Harness h;
  // Long values for every line: 25 of 25 gives the three-digit 100%, 135 seconds give 2:15, and
  // the played count has five digits.
  for (int m = 0; m < 2; ++m) {
    for (const char* section : {"Score", "Benar"}) {
      h.write_save(kSave, section, store::key("benar ", m), 25);
      h.write_save(kSave, section, store::key("jumlah ", m), 25);
      h.write_save(kSave, section, store::key("waktu ", m), 135);
      h.write_save(kSave, section, store::key("nilai ", m), 370);
    }
    h.write_save(kSave, "Score", store::key("played ", m), 99999);
  }
  open_stats(h);
  ASSERT_TRUE(h.drew("BENAR: 25 DARI 25 (100%)"));
  const auto& a = h.rt().assets();
  const eng::FontId font = a.need_font("fnt_score");
  const auto& box = a.sprite_info(a.need_sprite("spr_vertBox"));
  // The box is taken as centred on the layout, so its left edge lies one origin to the left of the
  // middle. Every line must stay 16 pixels inside both edges.
  const double box_left = eng::kLayoutWidth / 2.0 - box.xorigin, inner = 16;
  // Starts at the full width and shrinks to the leftmost thing in the Part Time column, whether a
  // title or an icon of frame 5.
  double second_column = eng::kLayoutWidth;
  for (const auto& t : h.backend().canvas().texts())
    if (t.font == font && t.text.rfind("PART TIME", 0) == 0)
      second_column = std::min(second_column, t.x);
  for (const auto& s : h.sprites("spr_score_icon"))
    if (s.frame == 5) second_column = std::min(second_column, s.x - 32 * s.xscale);
  int lines = 0;
  for (const auto& t : h.backend().canvas().texts()) {
    if (t.font != font) continue;
    ++lines;
    const double w = h.rt().measure().width(font, t.text);
    // For a centred text x is the middle, so half the measured width is taken off to find its left
    // edge.
    const double left = t.halign == eng::HAlign::Center ? t.x - w / 2 : t.x;
    const double right = left + w;
    EXPECT_GE(left, box_left + inner) << t.text;
    EXPECT_LE(right, box_left + box.width - inner) << t.text;
    // The headings span both columns; every other line keeps clear of the second one.
    if (left < second_column && t.text.find("MODE") == std::string::npos && t.text.back() == ':') {
      // Headings skip only the column check; they have already been counted and measured against
      // the box.
      continue;
    }
    if (left < second_column) {
      EXPECT_LE(right + 8, second_column) << t.text;
    }
  }
  // Three headings, and in each of the two columns blocks of 5, 3 and 2 lines, make 23. Without
  // this count the loop would pass with nothing drawn in that font.
  EXPECT_EQ(lines, 3 + 2 * (5 + 3 + 2));
}

}  // namespace

namespace {

// The statistics scroll and the shop's longer one share a strip: neither may show a sliver of
// the other's roller at its edge (the statistics box ends at its lower roller; the shop's box
// has nothing at its left edge between its rollers).
TEST(StatisticsArt, TheScrollFramesKeepToTheirOwnCells) {
  SDL_Surface* loaded = IMG_Load(KG_ASSET_DIR "/sprites/spr_vertBox.webp");
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // In RGBA32 the bytes lie in the order red, green, blue, alpha on any machine, so alpha is the
  // fourth byte of each pixel. The lookup steps rows by pitch because they may be padded.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(s, nullptr);
  auto alpha = [&](int x, int y) {
    return static_cast<const Uint8*>(s->pixels)[y * s->pitch + x * 4 + 3];
  };
  // The two frames stand side by side, each half the image wide. Pixels with alpha up to 8 of 255
  // are let through as too faint to matter.
  const int cell = s->w / 2;
  int stray = 0;
  for (int y = 690; y < s->h; ++y)
    for (int x = 0; x < cell; ++x) stray += alpha(x, y) > 8;
  // Only the first pixel column of the right-hand frame is looked at, leaving out 40 rows at the
  // top and bottom where its rollers are.
  for (int y = 40; y < s->h - 40; ++y) stray += alpha(cell, y) > 8;
  SDL_FreeSurface(s);
  EXPECT_EQ(stray, 0);
}

}  // namespace
