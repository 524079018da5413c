#pragma once
// The check button: judges the answer row. A wrong answer buzzes and flashes "INCORRECT"; a
// right one stores the progress and the rewards and opens the level-end panel with the fun fact.
#include <string_view>

#include "shell/button.h"

namespace game {

class obj_check : public obj_buttonMenu {
  KG_OBJECT(obj_check, obj_buttonMenu)
 public:
  void on_create() override;
  void on_update() override;

  // Judges what the row holds now.
  void judge();

 protected:
  void on_click() override { judge(); }

 private:
  void level_solved();
  void lesson_solved();
};

// The four praises of the level-end ribbon, one picked at random.
inline constexpr std::string_view kPraise[4] = {"Mantap!!!", "Siiip", "Selamat!", "Congratz"};

// Opens the level-end panel with a random praise and the fun fact of `category` level `level`.
void open_level_end(eng::Runtime& rt, std::string_view category, int level);

}  // namespace game
