/*
 * Starts and stops the looping menu track, checking first whether it is playing, so repeated calls
 * change nothing.
 */
#include "shell/music.h"

#include "shell/game_state.h"
#include "shell/save.h"
#include "shell/sound_priority.h"

namespace game {

void start_menu_music(eng::Runtime& rt, bool reread_setting) {
  GameState& g = gs(rt);
  // Without a reread, the flag already in the game state decides.
  if (reread_setting) g.mscOn = read_flag(rt, store::kSettingFile, "Music", "Enabled", 1);
  eng::SoundId bgm = rt.assets().need_sound("snd_bgm");
  if (!rt.sound().is_playing(bgm) && g.mscOn == 1) rt.sound().play(bgm, kPriorityNormal, true);
}

void stop_menu_music(eng::Runtime& rt) {
  eng::SoundId bgm = rt.assets().need_sound("snd_bgm");
  if (rt.sound().is_playing(bgm)) rt.sound().stop(bgm);
}

}  // namespace game
