/*
 * Runs the game without a window for the tests, on a temporary save folder that lasts as long as
 * the harness. Input calls change the backend's input state and then step a frame, since the game
 * reacts only when a frame runs. Tests then look at the recorded texts, sprites and sounds, or at
 * the save files on disk. A test starts a screen or boots the game before sending any input.
 */
#include "tests/support/harness.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "game/game.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"

namespace test {

namespace fs = std::filesystem;

Harness::Harness(HarnessOptions o) {
  // mkdtemp replaces the X characters in place, so the string must be writable and afterwards
  // holds the folder's real name.
  std::string tmpl = (fs::temp_directory_path() / "kg-test-XXXXXX").string();
  save_dir_ = mkdtemp(tmpl.data()) ? tmpl : fs::temp_directory_path().string();
  headless::Options ho{KG_ASSET_DIR, save_dir_, o.seed, o.day, o.online, o.ads};
  backend_ = std::make_unique<headless::Backend>(ho, game::install);
}

Harness::~Harness() {
  // The backend goes first, so nothing is still using the folder when it is removed. The error
  // code keeps a failed removal from throwing out of the destructor.
  backend_.reset();
  std::error_code ec;
  fs::remove_all(save_dir_, ec);
}

void Harness::start(std::string_view screen) {
  int s = rt().screen_index(screen);
  if (s < 0) {
    ADD_FAILURE() << "no screen " << screen;
    return;
  }
  game::start(rt(), s);
  step();
}

void Harness::boot() {
  game::start(rt());
  step();
}

void Harness::step(int frames) {
  for (int i = 0; i < frames; ++i) backend_->step();
}

// Press and release fall in separate frames, so a tap takes two.
void Harness::tap(double x, double y) {
  backend_->input().touch_down(0, x, y);
  step();
  backend_->input().touch_up(0, x, y);
  step();
}

bool Harness::tap(std::string_view type, int nth) {
  eng::Object* o = find(type, nth);
  if (!o) return false;
  double x = o->x, y = o->y;
  if (o->sprite_index != eng::kNone) {
    const auto& s = rt().assets().sprite_info(o->sprite_index);
    // Aims at the middle of the collision box, which may lie away from the origin. The right edge
    // is inclusive, hence the 1: edges 10 and 29 give 20.
    x += ((s.bbox.left + s.bbox.right + 1) / 2 - s.xorigin) * o->image_xscale;
    y += ((s.bbox.top + s.bbox.bottom + 1) / 2 - s.yorigin) * o->image_yscale;
  }
  tap(x, y);
  return true;
}

void Harness::double_tap(double x, double y) {
  tap(x, y);
  backend_->input().touch_down(0, x, y);
  // The second press carries the secondary signal in the same frame as its touch.
  backend_->input().secondary();
  step();
  backend_->input().touch_up(0, x, y);
  step();
}

void Harness::press(double x, double y) {
  backend_->input().touch_down(0, x, y);
  step();
}

void Harness::move(double x, double y) {
  backend_->input().touch_move(0, x, y);
  step();
}

void Harness::release() {
  // Lifts the finger where it last was, so a release after a move happens at the new place.
  const auto& t = backend_->input().state().touch[0];
  backend_->input().touch_up(0, t.x, t.y);
  step();
}

void Harness::key(int code) {
  backend_->input().key_down(code);
  step();
  backend_->input().key_up(code);
  step();
}

std::optional<eng::TextDraw> Harness::text(std::string_view needle) const {
  // Wrapped texts carry "#" where a line breaks; a needle reads it as the space it replaced.
  auto plain = [](std::string s) {
    for (char& c : s)
      if (c == '#') c = ' ';
    return s;
  };
  const std::string want = plain(std::string(needle));
  for (const auto& t : backend_->canvas().texts())
    if (plain(t.text).find(want) != std::string::npos) return t;
  return std::nullopt;
}

std::vector<eng::SpriteDraw> Harness::sprites(std::string_view name) const {
  eng::SpriteId id = backend_->assets().sprite(name);
  // An unknown sprite name gives an empty list, just like a sprite that was not drawn.
  if (id == eng::kNone) return {};
  return backend_->canvas().sprites(id);
}

bool Harness::playing(std::string_view sound) {
  eng::SoundId id = backend_->assets().sound(sound);
  return id != eng::kNone && backend_->sound().is_playing(id);
}

double Harness::read_save(std::string_view file, std::string_view section, std::string_view key,
                          double def) {
  return store::read_value(store::save_path(save_dir_, file), section, key, def);
}

bool Harness::has_save(std::string_view file, std::string_view section, std::string_view key) {
  // Tells a missing key from one whose stored value equals the default given to read_save.
  store::IniFile f(store::save_path(save_dir_, file));
  return f.has(section, key);
}

void Harness::write_save(std::string_view file, std::string_view section, std::string_view key,
                         double value) {
  store::write_value(store::save_path(save_dir_, file), section, key, value);
}

}  // namespace test
