/*
 * Builds and animates the board shared by the selection screens. Creation reads the saved progress
 * and hint counts, prepares their texts, and makes either a carousel card or a button grid.
 * Updates then drive the animation values in order: pos brings the ribbon down, scale unrolls the
 * box, and alpha fades the captions in. The draw code reads these values and does not change them.
 * last_mode follows the card's mode with a delay, and that difference restarts the unrolling for a
 * new card.
 */
#include "selection/obj_levels.h"

#include <algorithm>

#include "engine/runtime.h"
#include "persistence/ini_store.h"
#include "selection/obj_category.h"
#include "selection/obj_lvl.h"
#include "selection/obj_mode.h"
#include "selection/obj_select.h"
#include "selection/obj_swipe.h"
#include "shell/depths.h"
#include "shell/game_state.h"
#include "shell/level_table.h"
#include "shell/palette.h"
#include "shell/save.h"
#include "shell/screens.h"
#include "shell/sound_priority.h"

namespace game {

namespace {
constexpr double kW = eng::kLayoutWidth, kH = eng::kLayoutHeight;
constexpr double kGridTop = 96;        // the first row's top edge on the category and level boards
constexpr double kLessonTop = 214;     // the same on the lesson board, before the ribbon's share
constexpr double kLessonRowGap = 128;  // room between lesson rows for the row boxes
constexpr double kTitleStep = 4;       // pixels per frame

const eng::SpriteInfo& info(eng::Runtime& rt, const char* name) {
  return rt.assets().sprite_info(rt.assets().need_sprite(name));
}
}  // namespace

// Columns are centred on the screen: three columns stand at -1, 0 and 1 button widths from the
// middle, two at -0.5 and 0.5. The row is an integer division, so button 4 of a three-column grid
// is in column 1, row 1.
GridPlace grid_place(eng::Runtime& rt, int i) {
  const int s = rt.screen();
  const bool lessons = s == rm_tutorial;
  const int cols = lessons ? 2 : 3;
  // The grid is spaced by its own button image; the first row's top edge sits at the board's
  // top line, so the art offset is half a button as it rests.
  const auto& b = info(rt, s == rm_category ? "spr_category" : "spr_level");
  // Must agree with the set_size of obj_category and obj_lvl, or the first row's top edge leaves
  // the board's top line.
  const double rest = 0.8;
  const double col = i % cols, row = i / cols;
  const double x = kW / 2 + (col - (cols - 1) / 2.0) * b.width;
  const double art = b.height * rest / 2;
  if (lessons) {
    const double ribbon = info(rt, "spr_ribbonFold").height;
    return {x, kLessonTop + art + ribbon / 4 - 4 + row * (b.height + kLessonRowGap)};
  }
  return {x, kGridTop + art + row * b.height};
}

bool obj_levels::carousel() const {
  const int s = rt().screen();
  return s == rm_mode || s == rm_submode;
}

// On the level board the view points into GameState's category, so use it at once and do not keep
// it across a change of category.
std::string_view obj_levels::title() const {
  switch (rt().screen()) {
    case rm_mode:
      return "PILIH MODE";
    case rm_submode:
      return "TIME TRIAL";
    case rm_category:
      return "KATEGORI";
    case rm_tutorial:
      return "TUTORIAL";
    default:
      return gs(rt()).category;
  }
}

double obj_levels::text_top() const {
  return kBoardY +
         rt().assets().sprite_info(rt().assets().need_sprite("spr_ribbonFold")).height / 2.0 +
         kTextGap;
}

void obj_levels::on_create() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  depth = kDepthBoard;
  g.levels = 12;
  {
    store::IniFile save(save_file(r, store::kSaveFile));
    h1 = save.read_count("Hints", "Hint1", 0);
    h2 = save.read_count("Hints", "Hint2", 0);
    h3 = save.read_count("Hints", "Hint3", 0);
    h4 = save.read_count("Hints", "Hint4", 0);
    // Slot 5 holds the sums and has to start at 0 before the loop adds to it.
    completed[5] = ctg[5] = 0;
    for (std::size_t c = 0; c < kCategories.size(); ++c) {
      ctg[c] = kCategories[c].levels;
      // The game only ever stores 0 to the level count here; a damaged file's value is taken
      // as the nearest possible count, so no board shows "7/3" and the total cannot overflow.
      completed[c] = std::clamp(save.read_int("Levels", kCategories[c].key, 0), 0, ctg[c]);
      ctg[5] += ctg[c];
      completed[5] += completed[c];
    }
  }
  g.complete = completed[5];
  for (std::size_t c = 0; c < count_text_.size(); ++c)
    count_text_[c] = category_count(completed[c], ctg[c]);
  hint_text_ = {"Normal Hint: " + std::to_string(h1), "Special Hint: " + std::to_string(h2),
                "50|50: " + std::to_string(h3), "Time Stopper: " + std::to_string(h4)};
  colon_ = colon_column(r);
  pos = kBoardY;
  scale = 0;
  alpha = 0;
  yy = 0;
  const int s = r.screen();
  if (s == rm_mode || s == rm_submode) {
    if (s == rm_mode)
      a = r.create<obj_mode>(kW / 2, kH / 4);
    else
      a = r.create<obj_submode>(kW / 2, kH / 4);
    a->mode = last_card(r, s == rm_mode ? "Mode" : "Submode", a->cards());
    // Starting equal to the card's mode, this keeps the first update from taking the restored card
    // for a new one.
    last_mode = a->mode;
    g.total_mode = a->cards();
  } else {
    make_grid();
  }
}

// Makes levels + 1 buttons. On a level board the extra one is the "soon" button, which obj_lvl
// knows by its number being above g.levels. The lesson board sets levels to 2 and gets three
// buttons: row 0 with lessons 1 and 2, row 1 with lesson 1. An unknown category has 0 levels and
// shows just the "soon" button.
void obj_levels::make_grid() {
  eng::Runtime& r = rt();
  GameState& g = gs(r);
  const int s = r.screen();
  if (s == rm_tutorial) {
    // Buttons per row, which draw_lesson_rows uses to find a row's first button; it must match the
    // column count in grid_place.
    Mod = 2;
    divide = 2;
    g.levels = 2;
  } else if (s == rm_category) {
    g.levels = 4;
  } else {
    const CategoryInfo* c = find_category(g.category);
    g.levels = c ? c->levels : 0;
  }
  for (int i = 0; i <= g.levels; ++i) {
    const GridPlace p = grid_place(r, i);
    if (s == rm_category) {
      r.create<obj_category>(p.x, p.y)->button_name = i + 1;
      continue;
    }
    auto* b = r.create<obj_lvl>(p.x, p.y);
    b->set_number(divide ? i % divide + 1 : i + 1);
    b->catg = divide ? i / divide : 0;
  }
}

// False during a slide and until on_update has taken over the new mode, so no text of the old card
// appears under the new one.
bool obj_levels::card_settled() const { return a && !a->sliding() && a->mode == last_mode; }

void obj_levels::on_update() {
  eng::Runtime& r = rt();
  const auto& in = r.input();
  const int s = r.screen();
  // A drag starts only once the card has nearly grown in, and only off the card and the arrows, so
  // that their own presses are not also taken as swipes.
  if (a && in.pressed() && eng::approx_ge(a->scale(), a->set_size - 0.1)) {
    bool on_controls = a->contains(in.touch_x(), in.touch_y());
    r.each<obj_select>([&](obj_select& b) {
      on_controls = on_controls || b.contains(in.touch_x(), in.touch_y());
    });
    if (!on_controls) r.create<obj_swipe>(in.touch_x(), in.touch_y());
  }
  if (s == rm_tutorial) {
    scale = std::min(1.0, scale + 0.16);
  } else if (pos > 0 && !eng::approx_eq(pos, 0)) {
    // A tenth of the way per frame: the ribbon needs ten frames, and only then does the box begin
    // to unroll.
    pos = std::max(0.0, pos - kBoardY / 10);
  } else {
    pos = 0;
    scale = std::min(1.0, scale + 0.1);
  }
  // Waits for the slide to end, then rolls the box up at once; it opens again from the next frame
  // on.
  if (a && a->mode != last_mode && !a->sliding()) {
    alpha = scale = 0;
    last_mode = a->mode;
  }
  alpha = std::min(1.0, alpha + 0.1);
  eng::SoundId unroll = r.assets().need_sound("snd_unroll");
  // scale passes 0.1 in a single frame of each unrolling, which makes this the moment to start the
  // sound. The level board draws no box and stays silent.
  if (eng::approx_eq(scale, 0.1) && s != rm_levels && !r.sound().is_playing(unroll))
    r.sound().play(unroll, kPriorityNormal, false);
  const double top = r.measure().height(gs(r).fnt_title, title());
  // The title slides down until its middle is one title height below the screen's top; at height
  // 50 it goes 4, 8 and so on to 48, then stops at 50.
  yy = std::min(yy + kTitleStep, top);
}

void obj_levels::on_draw(eng::Draw& d) {
  d.set_font(gs(rt()).fnt_title);
  d.set_color(kRed);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  d.text(kW / 2, yy, title());
  d.reset();
  const int s = rt().screen();
  if (s == rm_tutorial)
    draw_lesson_rows(d);
  else if (s != rm_levels)
    draw_info_board(d);
  d.reset();
}

}  // namespace game
