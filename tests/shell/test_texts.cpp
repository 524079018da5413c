/*
 * Measures the shell's fixed texts with the game's own fonts and checks that each one fits where
 * it is drawn. The first two tests start the main menu through the harness to reach the assets and
 * the text measurer, then compare widths against a sprite less its margin or against the screen
 * less 40. Widths are looked up at run time, so a changed font, sprite or wording can each make a
 * row fail. The last test needs no harness, as it checks just the capitals that some of those
 * texts pass through.
 */
#include <gtest/gtest.h>

#include "engine/text.h"
#include "shell/config.h"
#include "shell/text_util.h"
#include "tests/support/harness.h"

namespace {

using test::Harness;

struct Fit {
  // Not owned: a row made with c_str() points into a std::string that must outlive the table.
  const char* text;
  const char* font;
  const char* box;  // the sprite whose width holds the text
  double margin;    // what the layout takes off that width
  bool wrapped;     // drawn through scr_wrap
};

// Every fixed text of the shell's panels, with the real fonts at the widths they are drawn at.
TEST(Texts, EveryFixedTextFitsItsBox) {
  Harness h;
  h.start("rm_menu");
  const auto& a = h.rt().assets();
  const auto& m = h.rt().measure();
  // The capitalised texts are kept in named strings because the table stores bare pointers;
  // calling c_str() on a temporary inside a row would leave that pointer dangling.
  const std::string back_run =
      game::upper("Yakin ingin kembali ke menu pilihan? Progress tidak akan disimpan!");
  const std::string back_lesson = game::upper(
      "Yakin ingin kembali ke menu pilihan? Progress tutorial tidak akan disimpan dan diulang!");
  const std::string tap_start = game::upper("Sentuh layar untuk mulai!");
  const std::string tap_back = game::upper("Tekan kembali untuk membatalkan!");
  const std::string skip = game::upper("Sentuh 2x untuk melewati!");
  const Fit fits[] = {
      {"YAKIN INGIN KELUAR?", "fnt_message", "spr_panel", 36, true},
      {"Cara Main?", "fnt_message", "spr_panel", 36, true},
      {"MODE CHALLENGE TERBUKA!#KEMBALI KE MENU PILIHAN UNTUK MEMAINKAN!", "fnt_message",
       "spr_panel", 36, true},
      {"MODE TIME TRIAL TERBUKA!#KEMBALI KE MENU PILIHAN UNTUK MEMAINKAN!", "fnt_message",
       "spr_panel", 36, true},
      {"KAMU MENDAPATKAN 1 BUAH ITEM!", "fnt_message", "spr_panel", 36, true},
      {back_run.c_str(), "fnt_message", "spr_panel", 36, true},
      {back_lesson.c_str(), "fnt_message", "spr_panel", 36, true},
      {"Pilih Jumlah Soal!", "fnt_message2", "spr_panel", 36, true},
      {tap_start.c_str(), "fnt_message", "spr_panel", 36, false},
      {tap_back.c_str(), "fnt_message", "spr_panel", 36, false},
      {skip.c_str(), "fnt_fact", "spr_bigBox", 12, false},
      {"INSTRUCTION!", "fnt_white", "spr_buttonize", 16, false},
      {"FUN FACT", "fnt_white", "spr_buttonize", 16, false},
      {"FULL TIME", "fnt_white", "spr_buttonize", 16, false},
      {"PART TIME", "fnt_white", "spr_buttonize", 16, false},
      {"STATISTIC", "fnt_white", "spr_ribbon", 32, false},
      {"MODE :  PART TIME", "fnt_fact", "spr_bigBox", 60, false},
      {"WAKTU:  1 MENIT 50 DETIK", "fnt_fact", "spr_bigBox", 60, false},
  };
  for (const Fit& f : fits) {
    eng::FontId font = a.need_font(f.font);
    // The room left for text: a sprite 400 wide with a margin of 36 would leave 364.
    double width = a.sprite_info(a.need_sprite(f.box)).width - f.margin;
    // Wrapped rows are measured after scr_wrap has worked with the same width; the others must fit
    // exactly as written. The failure message prints the shown text, so the line breaks can be
    // seen.
    std::string shown = f.wrapped ? eng::scr_wrap(m, font, f.text, width) : f.text;
    EXPECT_LE(m.width(font, shown), width) << f.text << " in " << f.font << ": " << shown;
  }
}

}  // namespace

// The splash's notice and every credits line stay on the 720-pixel screen with a margin.
TEST(Texts, NoticeAndCreditsFitTheScreen) {
  Harness h;
  h.start("rm_menu");
  const auto& a = h.rt().assets();
  const auto& m = h.rt().measure();
  const game::Credits& c = game::credits();
  // Single credits and the lists are gathered into one vector, since they share a font and a
  // limit: 720 - 40 = 680.
  std::vector<std::string> names = {c.version, c.programmer, c.artist, c.documenter};
  for (const auto* list : {&c.sound, &c.idea, &c.thanks})
    names.insert(names.end(), list->begin(), list->end());
  for (const auto& n : names)
    EXPECT_LE(m.width(a.need_font("fnt_credit"), n), eng::kLayoutWidth - 40) << n;
  EXPECT_LE(m.width(a.need_font("fnt_message"), c.notice), eng::kLayoutWidth - 40);
  for (const char* head : {"Programmer", "Sound Engineer", "Game Documenter", "Published By:"})
    EXPECT_LE(m.width(h.gs().fnt_white, head), eng::kLayoutWidth - 40) << head;
}

// In UTF-8 the small e with acute is C3 A9 and its capital C3 89, so the second byte drops by
// 0x20. The same step would turn the division sign C3 B7 into the multiplication sign C3 97, so
// that byte has to be left alone.
TEST(Texts, CapitalsIncludeAccentedLetters) {
  EXPECT_EQ(game::upper("Dalam Pok\xC3\xA9mon, ya?"), "DALAM POK\xC3\x89MON, YA?");
  EXPECT_EQ(game::upper("12 \xC3\xB7 3"), "12 \xC3\xB7 3");  // no capital division sign
}
