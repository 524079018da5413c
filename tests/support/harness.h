#pragma once
// Starts the game headless on any screen with a fresh save folder, a fixed seed, a chosen day
// and network state; steps frames, taps, presses keys, and reads state, drawing, sounds and saves.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/headless.h"
#include "shell/game_state.h"

namespace test {

struct HarnessOptions {
  unsigned seed = 7;
  int day = 1;
  bool online = true;
  eng::FakeVideo ads = eng::FakeVideo::Ready;
};

class Harness {
 public:
  explicit Harness(HarnessOptions o = {});
  ~Harness();

  eng::Runtime& rt() { return backend_->runtime(); }
  game::GameState& gs() { return game::gs(rt()); }
  headless::Backend& backend() { return *backend_; }
  const std::string& save_dir() const { return save_dir_; }

  // A game start straight onto `screen`, then one frame.
  void start(std::string_view screen);
  // The game as it boots: the splash.
  void boot();
  void step(int frames = 1);
  std::string screen() { return rt().screen_name(); }

  void tap(double x, double y);
  // Taps the centre of the nth live object of that type; false when there is none.
  bool tap(std::string_view type, int nth = 0);
  void double_tap(double x, double y);
  void press(double x, double y);
  void move(double x, double y);
  void release();
  void key(int code);

  // Drawing of the last frame.
  std::optional<eng::TextDraw> text(std::string_view needle) const;
  bool drew(std::string_view needle) const { return text(needle).has_value(); }
  std::vector<eng::SpriteDraw> sprites(std::string_view name) const;
  bool playing(std::string_view sound);

  int count(std::string_view type) { return rt().count_named(type); }
  eng::Object* find(std::string_view type, int nth = 0) { return rt().first_named(type, nth); }
  template <typename T>
  T* first() {
    return rt().first<T>();
  }

  double read_save(std::string_view file, std::string_view section, std::string_view key,
                   double def);
  bool has_save(std::string_view file, std::string_view section, std::string_view key);
  void write_save(std::string_view file, std::string_view section, std::string_view key,
                  double value);

 private:
  std::string save_dir_;
  std::unique_ptr<headless::Backend> backend_;
};

}  // namespace test
