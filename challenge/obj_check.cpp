/*
 * Compares the answer row with the right answer in capitals and, on a match, stores progress and
 * rewards before the panel opens. A mismatch only sounds the buzzer and sets the box's alph. A
 * match sets the answered flag and takes the lesson or the level path by the box's tutorial field.
 */
#include "challenge/obj_check.h"

#include <algorithm>
#include <climits>
#include <string>

#include "challenge/levels.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/game_state.h"
#include "shell/obj_panel.h"
#include "shell/save.h"
#include "shell/sound_priority.h"
#include "shell/text_util.h"

namespace game {

void open_level_end(eng::Runtime& rt, std::string_view category, int level) {
  const int pick = rt.random().irandom(3);
  message_box(rt, "", PanelType::LevelSolved, PanelAction::None, PanelAction::None,
              std::string(kPraise[pick]), 0);
  scr_funfact(rt, category, level);
}

void obj_check::on_create() {
  sprite_index = rt().assets().need_sprite("spr_check");
  set_size = grow_limit = 0.8;
  image_xscale = image_yscale = 0.8;
  silent = true;  // the buzzer or the win jingle instead
}

void obj_check::on_update() {
  if (gs(rt()).answered == 0) obj_buttonMenu::on_update();
}

void obj_check::judge() {
  eng::Runtime& r = rt();
  auto* box = r.first<obj_questBox>();
  auto* row = r.first<obj_inputBoxes>();
  if (box == nullptr || row == nullptr) return;
  if (row->text != upper(box->correct_answer)) {
    const eng::SoundId buzz = r.assets().need_sound("snd_buzzer");
    // A buzzer still sounding is left to finish, so quick repeated checks do not stack it.
    if (!r.sound().is_playing(buzz)) r.sound().play(buzz, kPriorityNormal, false);
    box->alph = 2;
    return;
  }
  // Set before either path, so that on_update stops passing frames to the button once the answer
  // is right.
  gs(r).answered = 1;
  if (box->tutorial == 1)
    lesson_solved();
  else
    level_solved();
}

void obj_check::level_solved() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  // Makes sure that slots 0 and 1, raised below, exist; added slots start at 0.
  if (g.get.size() < 4) g.get.resize(4, 0);
  const int L = g.level;
  const std::string next = store::key(L + 1, " ", g.category);
  store::IniFile save(save_file(r, store::kSaveFile));
  auto add_hint = [&](std::string_view key) {
    save.write_count("Hints", key, store::add_count(save.read_count("Hints", key, 0), 1));
  };
  // In this order: the next level opens, then the rewards, then the progress count.
  save.write("Levels", next, 1);
  // The mark is keyed by the level that opens, so solving level 3 sets the mark for 4 and
  // replaying level 3 pays no second hint.
  if (save.read_int("Got Hint", next, 0) != 1) {
    ++g.get[0];
    add_hint("Hint1");
    save.write("Got Hint", next, 1);
    // Written on the first solving only, so replaying level 2 after level 6 does not pull the
    // stored progress back to 2.
    save.write("Levels", g.category, L);
  }
  // This mark carries no category, so the reward is paid once per save file.
  if (g.complete >= 5 && save.read_int("Got Hint2", "completed 5", 0) != 1) {
    ++g.get[1];
    add_hint("Hint2");
    save.write("Got Hint2", "completed 5", 1);
  }
  // Has its own mark, apart from the one above, so a single solving can pay both special hints.
  if (g.special == 1 && save.read_int("Got Hint2", next, 0) != 1) {
    save.write("Got Hint2", next, 1);
    add_hint("Hint2");
    ++g.get[1];
  }
  save.close();
  open_level_end(r, g.category, L);
}

void obj_check::lesson_solved() {
  eng::Runtime& r = rt();
  const int L = gs(r).level;
  write_save(r, store::kSaveFile, "Tutorial", store::key("Challenge ", L + 1), 1);
  open_level_end(r, kLessonCategory, L);
}

}  // namespace game
