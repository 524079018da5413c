#include "challenge/level_start.h"

#include "challenge/levels.h"
#include "challenge/obj_questBox.h"
#include "shell/game_state.h"
#include "shell/level_table.h"

namespace game {

void set_soal(eng::Runtime& rt, const std::string& text, const std::string& option1,
              const std::string& option2, const std::string& option3, const std::string& option4,
              const std::string& answer, int type) {
  auto* box = rt.first<obj_questBox>();
  if (box == nullptr)
    box = rt.create<obj_questBox>(eng::kLayoutWidth / 2.0, eng::kLayoutHeight / 4.0);
  box->text = text;
  box->type = type;
  box->correct_answer = answer;
  box->jb = {option1, option2, option3, option4};
}

void start_level(eng::Runtime& rt) {
  const LevelRecord* r = level_of_screen(rt.screen());
  if (r == nullptr) return;
  GameState& g = gs(rt);
  // The level board sets these before it opens a level; a screen opened any other way (a
  // script, a test) still plays as that level with its own keys and title.
  g.level = r->level;
  if (const CategoryInfo* c = find_category(r->category)) {
    g.category = std::string(c->key);
    g.levels = c->levels;
  } else {
    g.levels = 2;  // the two Challenge lessons
  }
  if (r->special) g.special = 1;
  const auto& o = r->options;
  set_soal(rt, r->sentence, o[0], o[1], o[2], o[3], r->answer, r->box_type);
  if (auto* box = rt.first<obj_questBox>()) box->strip = r->strip;
}

}  // namespace game
