#include "selection/obj_lvl.h"

#include <algorithm>
#include <string>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "selection/obj_levels.h"
#include "shell/game_state.h"
#include "shell/level_table.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/screens.h"

namespace game {

namespace {
constexpr double kMarkScale = 0.3;
constexpr double kSoonDrop = 0.6;  // of the image's half height, as drawn

bool lessons(eng::Runtime& rt) { return rt.screen() == rm_tutorial; }

// The key of lesson n of row `catg`: "Challenge 2", "Time Trial 1".
std::string lesson_key(int catg, int n) { return store::key(obj_levels::Mode.at(catg), " ", n); }
}  // namespace

void obj_lvl::set_number(int n) {
  number = n;
  button_name = std::to_string(n);
}

void obj_lvl::on_create() {
  sprite_index = rt().assets().need_sprite("spr_level");
  set_size = 0.8;
  grow_limit = 1;
  set_scale(0);
  image_alpha = 0.2;
  enabled = 0;
}

void obj_lvl::first_frame() {
  eng::Runtime& r = rt();
  const std::string& category = gs(r).category;
  const int def = number == 1 ? 1 : 0;
  if (lessons(r)) {
    unlocked = read_flag(r, store::kSaveFile, "Tutorial", lesson_key(catg, number), def);
    static constexpr int kLessons[2][2] = {{rm_t1_1, rm_t1_2}, {rm_t2_1, -1}};
    rm = catg >= 0 && catg < 2 && number >= 1 && number <= 2 ? kLessons[catg][number - 1] : -1;
  } else {
    unlocked = read_flag(r, store::kSaveFile, "Levels", store::key(number, " ", category), def);
    rm = level_screen(category, number);
  }
}

void obj_lvl::on_update() {
  if (!started_) {
    started_ = true;
    first_frame();
  }
  if (!enabled) {
    set_scale(std::min(scale() + 0.1, set_size));
    image_alpha = std::min(image_alpha + 0.1, 1.0);
    if (eng::approx_ge(scale(), set_size)) {
      set_scale(set_size);
      image_alpha = 1;
      enabled = 1;
    }
  }
  if (!unlocked) {
    image_index = 3;
    return;
  }
  // Growing in, the button does not react yet, but it is not shown disabled either.
  if (enabled) obj_buttonMenu::on_update();
}

void obj_lvl::on_click() {
  eng::Runtime& r = rt();
  if (number > gs(r).levels || rm < 0) return;  // the soon button opens nothing
  gs(r).level = number;
  r.goto_screen(rm);
}

bool obj_lvl::completed() {
  eng::Runtime& r = rt();
  // Follows what is stored, reading the file again only when it has been written.
  if (!stamp_.changed(save_file(r, store::kSaveFile))) return completed_;
  if (lessons(r))
    completed_ = read_flag(r, store::kSaveFile, "Tutorial", lesson_key(catg, number + 1), 0) == 1;
  else
    completed_ = read_flag(r, store::kSaveFile, "Got Hint",
                           store::key(number + 1, " ", gs(r).category), 0) == 1;
  return completed_;
}

void obj_lvl::on_draw(eng::Draw& d) {
  eng::Object::on_draw(d);
  if (!enabled) return;
  eng::Runtime& r = rt();
  const auto& a = r.assets();
  const double grow = scale() / set_size;
  if (unlocked) {
    d.set_font(a.need_font("fnt_number"));
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    d.text_transformed(x, y, button_name, grow, grow, 0);
  }
  if (number > gs(r).levels) {
    d.set_font(a.need_font("fnt_square"));
    d.set_color(kGrey);
    d.set_alpha(0.5);
    d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
    // Under the lock of the locked frame, and under the number once it is open.
    d.text(x, y + a.sprite_info(sprite_index).yorigin * scale() * kSoonDrop, "soon");
  }
  d.reset();
  if (completed()) {
    eng::SpriteId mark = a.need_sprite("spr_checklist");
    d.sprite_ext(mark, 0, x, y + a.sprite_info(sprite_index).yorigin / 2, kMarkScale, kMarkScale, 0,
                 eng::kWhite, 1);
  }
}

}  // namespace game
