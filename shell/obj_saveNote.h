#pragma once
// A short note at the top of the screen, the first time the game cannot save or cannot read a
// save file: the player keeps playing from memory and should know that progress may not last.
// It stays over screen changes and panels for a few seconds, then goes.
#include <string>

#include "engine/object.h"

namespace game {

class obj_saveNote : public eng::Object {
  KG_OBJECT(obj_saveNote, eng::Object)
  KG_RUNS_WHILE_PAUSED
 public:
  void on_create() override;
  void on_update() override;
  void on_draw(eng::Draw& d) override;

  // Shows the note once per run of the game when the store has met trouble.
  static void show_if_needed(eng::Runtime& rt);

  std::string text;
  int frames_left = 0;
};

}  // namespace game
