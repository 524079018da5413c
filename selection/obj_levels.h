#pragma once
// The selection board of the five selection screens: the sliding title; on the two carousel
// screens the card and the info board that describes the card shown; on the category, level
// and lesson boards the button grid, and the progress, hint counts or lesson rows.
#include <array>
#include <string>
#include <string_view>

#include "engine/object.h"
#include "selection/board_text.h"

namespace game {

class CarouselCard;

class obj_levels : public eng::Object {
  KG_OBJECT(obj_levels, eng::Object)
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  std::array<int, 6> ctg{};        // level counts by category, then their sum
  std::array<int, 6> completed{};  // progress counts by category, then their sum
  static constexpr std::array<std::string_view, 2> Mode = {"Challenge", "Time Trial"};
  int h1 = 0, h2 = 0, h3 = 0, h4 = 0;
  CarouselCard* a = nullptr;
  int last_mode = 0;
  int Mod = 3;
  int divide = 0;
  double pos = 0;
  double scale = 0;
  double alpha = 0;
  double yy = 0;

  // Board geometry, shared with the tests that check what fits.
  static constexpr double kBoardY = eng::kLayoutHeight * 2 / 5.0;  // the ribbon's rest line
  static constexpr double kTextInset = 22;   // description, from the box's left edge
  static constexpr double kTextMargin = 42;  // box width minus the description width
  static constexpr double kTextGap = 40;     // description, below the ribbon's lower edge
  // Top of the description text.
  double text_top() const;
  // The title of this screen.
  std::string_view title() const;
  bool carousel() const;

 private:
  void make_grid();
  bool card_settled() const;
  void draw_info_board(eng::Draw& d);
  void draw_description(eng::Draw& d, double left, double top, double width);
  void draw_submode_hints(eng::Draw& d);
  void draw_category_stats(eng::Draw& d, double left, double top);
  void draw_lesson_rows(eng::Draw& d);
  BoardText text_;     // laid out once per card shown
  int text_for_ = -1;  // the card `text_` belongs to
  // The counts as drawn, made once: they are read at creation and not refreshed.
  std::array<std::string, 6> count_text_;  // ": 2/3" by category, then the total
  std::array<std::string, 4> hint_text_;   // "Normal Hint: 3" ... "Time Stopper: 1"
  double colon_ = 0;                       // see colon_column()
};

// Centre of grid button i on the current screen.
struct GridPlace {
  double x, y;
};
GridPlace grid_place(eng::Runtime& rt, int i);

}  // namespace game
