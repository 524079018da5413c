#pragma once
// The one record every screen shares while the game runs. Nothing here is saved as such;
// what must survive a restart goes to the save files.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime.h"
#include "engine/types.h"

namespace eng {
class Object;
}

namespace game {

// Where the shell reaches objects of other subsystems without knowing their types.
struct Hooks {
  // The score counter of a run's result panel, its top-left corner at (x, y).
  std::function<void(eng::Runtime&, double x, double y)> make_score_counter;
  // The reward display of the level-end and result panels, at the panel's centre.
  std::function<void(eng::Runtime&, double x, double y)> make_reward_display;
  // A run-length button of the run-length panel.
  std::function<void(eng::Runtime&, double x, double y, int run_length, int index)>
      make_run_length_button;
  // Whether a Time Trial question is shown after the run has started (the back key asks).
  std::function<bool(eng::Runtime&)> run_question_shown;
};

struct GameState : eng::Context {
  Hooks hooks;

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

  // Storage troubles met before this game started, and whether the player has been told of a
  // later one (once per run of the game).
  std::uint64_t troubles_before = 0;
  bool storage_told = false;
};

// The shared state of the running game.
inline GameState& gs(eng::Runtime& rt) { return static_cast<GameState&>(*rt.context()); }

}  // namespace game
