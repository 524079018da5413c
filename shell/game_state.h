#pragma once
// The one record every screen shares while the game runs. Nothing here is saved as such;
// what must survive a restart goes to the save files.
#include <array>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/types.h"

namespace eng {
class Object;
}

namespace game {

struct GameState : eng::Context {
  // Panel coupling and pause.
  int paused = 0;
  int Y = 0;
  int N = 0;

  // Challenge play.
  std::string category;
  int level = 0;
  int levels = 0;
  int complete = 0;
  int special = 0;
  int answered = 0;

  // Time Trial play.
  int mode = 0;
  int pilihan = 0;
  std::array<std::array<int, 3>, 2> jmlh{};
  std::array<std::array<int, 3>, 2> wkt{};
  int jml = 0;
  std::vector<int> n;
  int Score = 0;
  int last_time = 0;
  int message_shown = 0;
  int total_soal = 0;
  std::vector<std::string> pertanyaan;
  std::vector<std::array<std::string, 4>> jawab;
  std::vector<std::string> jb_benar;
  std::vector<eng::SpriteId> gbr;

  // Rewards and shop. `get` is made on first use: empty until then.
  std::vector<int> get;
  int coin = 0;
  int play = 0;
  eng::Object* item = nullptr;  // the shop item asked for; none when no purchase is pending

  // Settings and drawing.
  int mscOn = 1;
  eng::FontId fnt_white = eng::kNone;
  eng::FontId fnt_title = eng::kNone;
  int total_mode = 0;
};

// The shared state of the running game.
inline GameState& gs(eng::Runtime& rt) { return static_cast<GameState&>(*rt.context()); }

}  // namespace game
