#pragma once
// A Time Trial run driven headless: start it in a submode and length, touch the instruction
// panel away, wait for answers, and pick the right or a wrong answer button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/obj_panel.h"
#include "shell/screens.h"
#include "shell/text_util.h"
#include "tests/support/harness.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_hint.h"
#include "timetrial/obj_questBox2.h"

namespace tt {

using game::obj_buttonAnswer2;
using game::obj_questBox2;
using test::Harness;

// Opens the run screen for `mode` and run-length position `pilihan`, hints owned as given.
inline void open_run(Harness& h, int mode, int pilihan, int hint3 = 0, int hint4 = 0) {
  h.start("rm_menu");
  h.write_save("game_save.ini", "Hints", "Hint3", hint3);
  h.write_save("game_save.ini", "Hints", "Hint4", hint4);
  h.gs().mode = mode;
  h.gs().pilihan = pilihan;
  h.rt().goto_screen(game::rm_fulltime);
  h.step();
}

// The box, also while a panel holds it frozen.
inline obj_questBox2* box(Harness& h) {
  obj_questBox2* found = nullptr;
  h.rt().visit_all([&](eng::Object& o) {
    if (!found) found = dynamic_cast<obj_questBox2*>(&o);
  });
  return found;
}

inline game::obj_panel* panel(Harness& h, game::PanelType type) {
  auto* p = h.first<game::obj_panel>();
  return p != nullptr && p->type == type ? p : nullptr;
}

// Steps until `done` holds; false after `limit` frames.
template <typename F>
bool step_until(Harness& h, F done, int limit = 400) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return true;
    h.step();
  }
  return done();
}

inline std::vector<obj_buttonAnswer2*> buttons(Harness& h) {
  std::vector<obj_buttonAnswer2*> out;
  h.rt().each<obj_buttonAnswer2>([&](obj_buttonAnswer2& b) { out.push_back(&b); });
  return out;
}

inline bool taking(Harness& h) { return game::answers_taken(h.rt()); }

// Every button still standing takes answers (on the first question the button that starts the
// run does so a frame after the others).
inline bool ready(Harness& h) {
  bool all = taking(h);
  for (auto* b : buttons(h)) all = all && (b->takes_answers() || b->deleted == 1);
  return all;
}

// Waits for the instruction panel, touches it away and waits until answers are taken.
inline void start_clock(Harness& h) {
  ASSERT_TRUE(step_until(h, [&] {
    auto* p = panel(h, game::PanelType::Instructions);
    return p != nullptr && p->open();
  }));
  h.tap(360, 640);
  ASSERT_TRUE(step_until(h, [&] { return ready(h); }));
}

// The button whose text is (or is not) the right answer.
inline obj_buttonAnswer2* pick(Harness& h, bool right) {
  for (auto* b : buttons(h))
    if ((b->button_name == box(h)->correct_answer) == right && b->deleted == 0) return b;
  return nullptr;
}

inline void tap(Harness& h, const eng::Object* o) { h.tap(o->x, o->y); }

// Answers the current question (right or wrong) once answers are taken; returns at the end of
// the frame of the answer.
inline void answer(Harness& h, bool right) {
  ASSERT_TRUE(step_until(h, [&] { return ready(h); }));
  auto* b = pick(h, right);
  ASSERT_NE(b, nullptr);
  tap(h, b);
}

}  // namespace tt
