#pragma once
// A Challenge level driven headless: a level screen opened with a question of the test's own,
// so each test shows the answer shape it is about whatever the shipped content holds.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "challenge/level_start.h"
#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_key.h"
#include "challenge/obj_questBox.h"
#include "shell/level_table.h"
#include "shell/obj_panel.h"
#include "tests/support/harness.h"

namespace ch {

using game::obj_inputBoxes;
using game::obj_key;
using game::obj_questBox;
using test::Harness;

inline constexpr const char* kSave = "game_save.ini";

struct Question {
  std::string answer = "BOLA";
  std::string sentence = "Apa ini";
  int type = 2;
  std::string category = "sport";
  int level = 1;
};

// Opens `screen` with question `q` and steps until the box has made its controls.
inline void open_level(Harness& h, const Question& q, std::string_view screen = "rm_l10") {
  h.start(screen);
  auto& g = h.gs();
  g.category = q.category;
  g.level = q.level;
  if (const auto* c = game::find_category(q.category)) g.levels = c->levels;
  game::set_soal(h.rt(), q.sentence, "SATU", "DUA", "TIGA", q.answer, q.answer, q.type);
  h.step(10);
}

// The box and the row, also while a panel holds them frozen.
template <typename T>
T* any(Harness& h) {
  T* found = nullptr;
  h.rt().visit_all([&](eng::Object& o) {
    if (!found) found = dynamic_cast<T*>(&o);
  });
  return found;
}
inline obj_questBox* box(Harness& h) { return any<obj_questBox>(h); }
inline obj_inputBoxes* row(Harness& h) { return any<obj_inputBoxes>(h); }
inline std::string typed(Harness& h) { return row(h)->text; }

// Types with the hardware keys (letters and digits; '<' is Delete).
inline void type(Harness& h, std::string_view s) {
  for (char c : s) h.key(c == '<' ? eng::kKeyDelete : c);
}

inline game::obj_panel* panel(Harness& h) { return h.first<game::obj_panel>(); }

// Taps the check button and lets the frame of the release run.
inline void check(Harness& h) { ASSERT_TRUE(h.tap("obj_check")); }

}  // namespace ch
