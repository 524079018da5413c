#include "tools/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "challenge/levels.h"
#include "challenge/obj_key.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"
#include "invariants/invariants.h"

namespace scenario {

std::optional<std::vector<std::string>> split(const std::string& line, std::string* error) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false, have = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (quoted) {
      if (c == '"')
        quoted = false;
      else
        word.push_back(c);
    } else if (c == '"') {
      quoted = have = true;
    } else if (c == '#' && !have && word.empty()) {
      break;  // comment to the end of the line
    } else if (c == ' ' || c == '\t' || c == '\r') {
      if (have) words.push_back(word);
      word.clear();
      have = false;
    } else {
      word.push_back(c);
      have = true;
    }
  }
  if (quoted) {
    if (error) *error = "unterminated quote";
    return std::nullopt;
  }
  if (have) words.push_back(word);
  return words;
}

bool takes_shots(const std::vector<Line>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const Line& l) { return !l.args.empty() && l.args[0] == "shot"; });
}

std::string quoted_line(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // One character: a control byte as \xNN, else the byte with the rest of its UTF-8 sequence.
    std::size_t n = 1;
    while (c >= 0xC0 && i + n < text.size() && n < 4 &&
           (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
      ++n;
    char hex[5] = {};
    if (c < 0x20 || c == 0x7F) std::snprintf(hex, sizeof hex, "\\x%02X", c);
    const std::string_view shown = hex[0] != 0 ? std::string_view(hex) : text.substr(i, n);
    if (out.size() + shown.size() > limit) break;
    out += shown;
    i += n;
  }
  if (i < text.size()) out += "\xE2\x80\xA6";  // an ellipsis says that the rest was cut
  return out;
}

bool parse(const std::string& script, std::vector<Line>* lines, std::string* error) {
  std::istringstream in(script);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    std::string why;
    auto words = split(text, &why);
    if (!words) {
      if (error) *error = "line " + std::to_string(number) + ": " + quoted_line(text) + "\n  " + why;
      return false;
    }
    if (words->empty()) continue;
    lines->push_back({number, text, std::move(*words)});
  }
  return true;
}

namespace {
constexpr std::pair<std::string_view, eng::FakeVideo> kVideoWords[] = {
    {"ready", eng::FakeVideo::Ready},
    {"none", eng::FakeVideo::None},
    {"skip", eng::FakeVideo::Skip},
    {"card", eng::FakeVideo::Card}};
constexpr const char* kAdsUsage = "usage: ads ready|none|skip|card";
}  // namespace

std::optional<eng::FakeVideo> fake_video(std::string_view word) {
  for (const auto& [w, v] : kVideoWords)
    if (w == word) return v;
  return std::nullopt;
}

std::string_view fake_video_word(eng::FakeVideo video) {
  for (const auto& [w, v] : kVideoWords)
    if (v == video) return w;
  return {};
}

namespace {

std::string normalise(std::string s) {
  for (char& c : s)
    if (c == '#') c = ' ';
  return s;
}

bool to_int(const std::string& s, int* out) {
  try {
    std::size_t used = 0;
    int v = std::stoi(s, &used);
    if (used != s.size()) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool to_double(const std::string& s, double* out) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size()) return false;
    *out = v;
    return true;
  } catch (...) {
    return false;
  }
}

bool is_setup(const std::string& cmd) {
  return cmd == "set-save" || cmd == "day" || cmd == "online" || cmd == "ads" || cmd == "seed" ||
         cmd == "check-invariants";
}

}  // namespace

// Runs the commands after setup; each returns an empty string when it held.
class Runner {
 public:
  Runner(Driver& d, std::string save_dir) : d_(d), save_dir_(std::move(save_dir)) {}

  std::string exec(const Line& line) {
    const auto& a = line.args;
    const std::string& cmd = a[0];
    auto need = [&](std::size_t lo, std::size_t hi) {
      return a.size() - 1 >= lo && a.size() - 1 <= hi;
    };
    int i1 = 0, f = 0;
    double x = 0, y = 0;
    if (cmd == "start") {
      if (!need(1, 1)) return usage("start ROOM");
      int s = d_.runtime().screen_index(a[1]);
      if (s < 0) return "no screen named " + a[1];
      d_.start(s);
      d_.step();
      return {};
    }
    if (cmd == "quit") {
      if (!need(0, 0)) return usage("quit");
      if (d_.runtime().ended()) return "the game has already ended";
      d_.runtime().end_game();  // as closing the window does: the end handlers run
      d_.step();
      return {};
    }
    if (cmd == "wait") {
      if (!need(1, 1) || !to_int(a[1], &i1) || i1 < 0) return usage("wait N");
      for (int i = 0; i < i1; ++i) d_.step();
      return {};
    }
    if (cmd == "tap" || cmd == "double-tap") {
      if (!need(1, 2)) return usage(cmd + " X Y | tap obj_NAME [K]");
      if (!point(a, &x, &y)) return where_;
      tap(x, y, false);
      if (cmd == "double-tap") tap(x, y, true);
      return {};
    }
    if (cmd == "touch") {
      // Several fingers down in one frame, all up the next.
      const std::size_t fingers = (a.size() - 1) / 2;
      if (a.size() < 3 || (a.size() - 1) % 2 != 0 || fingers > eng::kTouchPoints)
        return usage("touch X1 Y1 [X2 Y2 ...] (up to 5 fingers)");
      std::vector<std::pair<double, double>> at(fingers);
      for (std::size_t k = 0; k < fingers; ++k)
        if (!to_double(a[1 + 2 * k], &at[k].first) || !to_double(a[2 + 2 * k], &at[k].second))
          return usage("touch X1 Y1 [X2 Y2 ...] (up to 5 fingers)");
      for (std::size_t k = 0; k < fingers; ++k)
        d_.input().touch_down(static_cast<int>(k), at[k].first, at[k].second);
      d_.step();
      for (std::size_t k = 0; k < fingers; ++k)
        d_.input().touch_up(static_cast<int>(k), at[k].first, at[k].second);
      d_.step();
      return {};
    }
    if (cmd == "press" && a.size() >= 2 && a[1].rfind("obj_", 0) == 0) {
      // Held on an object, so what shows while a finger is down (a tooltip) can be shot.
      if (!need(1, 2)) return usage("press obj_NAME [K]");
      if (!point(a, &x, &y)) return where_;
      d_.input().touch_down(0, x, y);
      d_.step();
      return {};
    }
    if (cmd == "press" || cmd == "move") {
      if (!need(2, 3) || !to_double(a[1], &x) || !to_double(a[2], &y) ||
          (a.size() == 4 && !finger(a[3], &f)))
        return usage(cmd + " X Y [F]");
      if (cmd == "press")
        d_.input().touch_down(f, x, y);
      else
        d_.input().touch_move(f, x, y);
      d_.step();
      return {};
    }
    if (cmd == "release") {
      if (!need(0, 1) || (a.size() == 2 && !finger(a[1], &f))) return usage("release [F]");
      const auto& t = d_.input().state().touch[f];
      d_.input().touch_up(f, t.x, t.y);
      d_.step();
      return {};
    }
    if (cmd == "key" || cmd == "hold" || cmd == "unhold") {
      if (!need(1, 1) || !to_int(a[1], &i1) || i1 < 0 || i1 >= eng::kKeyCount)
        return usage(cmd + " CODE");
      if (cmd != "unhold") d_.input().key_down(i1);
      if (cmd == "hold") {
        d_.step();
        return {};
      }
      if (cmd == "key") d_.step();
      d_.input().key_up(i1);
      d_.step();
      return {};
    }
    if (cmd == "type") {
      if (!need(1, 1)) return usage("type TEXT");
      for (char c : a[1]) {
        int code = (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
        if (!((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))) continue;
        d_.input().key_down(code);
        d_.step();
        d_.input().key_up(code);
        d_.step();
      }
      return {};
    }
    if (cmd == "tap-answer") {
      if (!need(0, 0)) return usage("tap-answer");
      return tap_answer();
    }
    if (cmd == "frame") {
      if (std::string why = frame(a); !why.empty()) return why;
      d_.step();
      return {};
    }
    if (cmd == "shot") {
      if (!need(1, 1)) return usage("shot FILE.png");
      std::string err;
      std::error_code ec;
      auto folder = std::filesystem::path(a[1]).parent_path();
      if (!folder.empty()) std::filesystem::create_directories(folder, ec);
      if (!d_.screenshot(a[1], &err)) return "could not write " + a[1] + ": " + err;
      return {};
    }
    if (cmd == "expect") return expect(a);
    return "unknown command '" + cmd + "'";
  }

 private:
  static std::string usage(const std::string& form) { return "usage: " + form; }

  // The answer of the level on screen, as the level table holds it, tapped key by key on the
  // on-screen keyboard; the given characters fill themselves in.
  std::string tap_answer() {
    eng::Runtime& rt = d_.runtime();
    const game::LevelRecord* level = game::level_of_screen(rt.screen());
    if (!level) return "no level on screen " + rt.screen_name();
    for (char ch : level->answer) {
      if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) continue;
      const auto* keys = rt.first<game::obj_key>();
      if (!keys) return "no on-screen keyboard";
      bool found = false;
      for (int r = 0; r < static_cast<int>(keys->key_char.size()) && !found; ++r)
        for (int c = 0; c < static_cast<int>(keys->key_char[r].size()) && !found; ++c)
          if (keys->key_char[r][c] == std::string(1, ch)) {
            const eng::Rect k = keys->key_rect(r, c);
            tap((k.left + k.right) / 2, (k.top + k.bottom) / 2, false);
            found = true;
          }
      if (!found) return std::string("the keyboard has no key ") + ch;
    }
    return {};
  }

  // The events of one frame: "down F X Y", "move F X Y", "up F", "key CODE", "keyup CODE",
  // "double" (a double tap), in any number and order. Recorded sessions replay with it.
  std::string frame(const std::vector<std::string>& a) {
    const std::string form =
        "usage: frame [down F X Y | move F X Y | up F | key CODE | keyup CODE | double]...";
    int f = 0, code = 0;
    double x = 0, y = 0;
    for (std::size_t k = 1; k < a.size();) {
      const std::string& ev = a[k];
      auto left = a.size() - k - 1;
      if ((ev == "down" || ev == "move") && left >= 3 && finger(a[k + 1], &f) &&
          to_double(a[k + 2], &x) && to_double(a[k + 3], &y)) {
        if (ev == "down")
          d_.input().touch_down(f, x, y);
        else
          d_.input().touch_move(f, x, y);
        k += 4;
      } else if (ev == "up" && left >= 1 && finger(a[k + 1], &f)) {
        const auto& t = d_.input().state().touch[f];
        d_.input().touch_up(f, t.x, t.y);
        k += 2;
      } else if ((ev == "key" || ev == "keyup") && left >= 1 && to_int(a[k + 1], &code) &&
                 code >= 0 && code < eng::kKeyCount) {
        if (ev == "key")
          d_.input().key_down(code);
        else
          d_.input().key_up(code);
        k += 2;
      } else if (ev == "double") {
        d_.input().secondary();
        k += 1;
      } else {
        return form;
      }
    }
    return {};
  }

  bool finger(const std::string& s, int* f) {
    return to_int(s, f) && *f >= 0 && *f < eng::kTouchPoints;
  }

  // A point given as "X Y" or as "obj_NAME [K]".
  bool point(const std::vector<std::string>& a, double* x, double* y) {
    if (a[1].rfind("obj_", 0) == 0) {
      int k = 1;
      if (a.size() == 3 && (!to_int(a[2], &k) || k < 1)) {
        where_ = "usage: tap obj_NAME [K], K from 1";
        return false;
      }
      if (!eng::object_centre(d_.runtime(), a[1], k - 1, x, y)) {
        where_ = "found " + std::to_string(d_.runtime().count_named(a[1])) + " live " + a[1];
        return false;
      }
      return true;
    }
    if (a.size() != 3 || !to_double(a[1], x) || !to_double(a[2], y)) {
      where_ = "usage: tap X Y | tap obj_NAME [K]";
      return false;
    }
    return true;
  }

  void tap(double x, double y, bool second) {
    d_.input().touch_down(0, x, y);
    if (second) d_.input().secondary();
    d_.step();
    d_.input().touch_up(0, x, y);
    d_.step();
  }

  std::string drawn_texts() const {
    std::string all;
    for (const auto& t : d_.canvas().texts()) {
      if (!all.empty()) all += " | ";
      all += "\"" + t.text + "\"";
    }
    return all.empty() ? "no text" : all;
  }

  std::string expect(const std::vector<std::string>& a) {
    if (a.size() < 2) return usage("expect WHAT ...");
    const std::string& what = a[1];
    eng::Runtime& rt = d_.runtime();
    if (what == "room") {
      if (a.size() != 3) return usage("expect room rm_NAME");
      if (rt.screen_name() != a[2]) return "found room " + rt.screen_name();
      return {};
    }
    if (what == "text" || what == "no-text") {
      if (a.size() != 3) return usage("expect " + what + " \"T\"");
      std::string needle = normalise(a[2]);
      bool found = false;
      for (const auto& t : d_.canvas().texts())
        if (normalise(t.text).find(needle) != std::string::npos) found = true;
      if (found != (what == "text")) return "drawn: " + drawn_texts();
      return {};
    }
    if (what == "sound" || what == "no-sound") {
      if (a.size() != 3) return usage("expect " + what + " snd_NAME");
      eng::SoundId id = rt.assets().sound(a[2]);
      if (id == eng::kNone) return "no sound named " + a[2];
      bool playing = rt.sound().is_playing(id);
      if (playing != (what == "sound")) return a[2] + (playing ? " is playing" : " is not playing");
      return {};
    }
    if (what == "save") {
      if (a.size() != 6) return usage("expect save FILE SECTION KEY VALUE");
      double want = 0;
      if (!to_double(a[5], &want)) return usage("expect save FILE SECTION KEY VALUE (a number)");
      store::IniFile file(store::save_path(save_dir_, a[2]));
      if (!file.has(a[3], a[4])) return "no key [" + a[3] + "] " + a[4] + " in " + a[2];
      double got = file.read(a[3], a[4], 0);
      if (std::fabs(got - want) > 1e-9) {
        std::ostringstream s;
        s << "found " << got;
        return s.str();
      }
      return {};
    }
    if (what == "object") {
      int want = -1;
      if (a.size() < 3 || a.size() > 4 || (a.size() == 4 && (!to_int(a[3], &want) || want < 0)))
        return usage("expect object obj_NAME [COUNT]");
      int got = rt.count_named(a[2]);
      if (want < 0 ? got == 0 : got != want) return "found " + std::to_string(got);
      return {};
    }
    if (what == "sprite") {
      int want = -1;
      if (a.size() < 3 || a.size() > 4 || (a.size() == 4 && (!to_int(a[3], &want) || want < 0)))
        return usage("expect sprite spr_NAME [COUNT]");
      eng::SpriteId id = rt.assets().sprite(a[2]);
      if (id == eng::kNone) return "no sprite named " + a[2];
      int got = static_cast<int>(d_.canvas().sprites(id).size());
      if (want < 0 ? got == 0 : got != want) return "drawn " + std::to_string(got) + " times";
      return {};
    }
    if (what == "exit") {
      if (!rt.ended()) return "the game is still running on " + rt.screen_name();
      return {};
    }
    return "unknown expectation '" + what + "'";
  }

  Driver& d_;
  std::string save_dir_;
  std::string where_;
};

// Checks the invariants after every frame of the driver it wraps; the first break is kept.
class CheckedDriver final : public Driver {
 public:
  CheckedDriver(std::unique_ptr<Driver> d, const std::string& save_dir)
      : d_(std::move(d)), inv_(save_dir) {
    inv_.begin(d_->runtime());
  }
  eng::Runtime& runtime() override { return d_->runtime(); }
  eng::InputQueue& input() override { return d_->input(); }
  eng::RecordingCanvas& canvas() override { return d_->canvas(); }
  void step() override {
    d_->step();
    if (broken_.empty()) broken_ = inv_.check(d_->runtime());
  }
  void start(int screen) override {
    d_->start(screen);
    inv_.begin(d_->runtime());
  }
  void set_device(int day, bool online, eng::FakeVideo ads) override {
    d_->set_device(day, online, ads);
  }
  bool screenshot(const std::string& path, std::string* error) override {
    return d_->screenshot(path, error);
  }
  // What broke, once, with the frame it broke in.
  std::string take_broken() {
    std::string b = std::move(broken_);
    broken_.clear();
    return b.empty()
               ? b
               : "invariant broken in frame " + std::to_string(d_->runtime().frame()) + ": " + b;
  }

 private:
  std::unique_ptr<Driver> d_;
  game::Invariants inv_;
  std::string broken_;
};

namespace {

// Reads one setup line into `setup`; an empty string when it held.
std::string read_setup(const Line& l, Setup* setup) {
  const auto& a = l.args;
  int v = 0;
  if (a[0] == "set-save") {
    double value = 0;
    if (a.size() != 5 || !to_double(a[4], &value)) return "usage: set-save FILE SECTION KEY VALUE";
    setup->saves.push_back({a[1], a[2], a[3], value});
  } else if (a[0] == "day") {
    if (a.size() != 2 || !to_int(a[1], &v) || v < 1 || v > 31) return "usage: day 1..31";
    setup->day = v;
  } else if (a[0] == "online") {
    if (a.size() != 2 || (a[1] != "0" && a[1] != "1")) return "usage: online 0|1";
    setup->online = a[1] == "1";
  } else if (a[0] == "ads") {
    const std::optional<eng::FakeVideo> video = a.size() == 2 ? fake_video(a[1]) : std::nullopt;
    if (!video) return kAdsUsage;
    setup->ads = *video;
  } else if (a[0] == "check-invariants") {
    if (a.size() != 1) return "usage: check-invariants";
    setup->invariants = true;
  } else if (a[0] == "seed") {
    if (a.size() != 2 || !to_int(a[1], &v) || v < 0) return "usage: seed N";
    setup->seed = static_cast<unsigned>(v);
  }
  return {};
}

// Day, network and video outcome can change mid-game; saves and the seed are set before it.
bool is_device(const std::string& cmd) { return cmd == "day" || cmd == "online" || cmd == "ads"; }

}  // namespace

Session::Session(std::string save_dir, DriverFactory make_driver)
    : save_dir_(std::move(save_dir)), make_driver_(std::move(make_driver)) {}

Session::~Session() = default;

std::string Session::exec(const Line& l) {
  const std::string& cmd = l.args[0];
  if (!driver_ && is_setup(cmd)) return read_setup(l, &setup_);
  if (is_device(cmd)) {
    if (std::string why = read_setup(l, &setup_); !why.empty()) return why;
    if (driver_) driver_->set_device(setup_.day, setup_.online, setup_.ads);
    return {};
  }
  if (is_setup(cmd)) return cmd + " belongs before the first command";
  if (!driver_) {
    for (const auto& s : setup_.saves) {
      store::IniFile file(store::save_path(save_dir_, s.file));
      file.write(s.section, s.key, s.value);
      if (!file.close()) return "could not write " + s.file + " in " + save_dir_;
    }
    driver_ = make_driver_(setup_);
    if (setup_.invariants) {
      auto c = std::make_unique<CheckedDriver>(std::move(driver_), save_dir_);
      checked_ = c.get();
      driver_ = std::move(c);
    }
    runner_ = std::make_unique<Runner>(*driver_, save_dir_);
  }
  std::string why = runner_->exec(l);
  if (why.empty() && checked_) why = checked_->take_broken();
  return why;
}

Driver* Session::driver() { return driver_.get(); }

Result run(const std::vector<Line>& lines, const std::string& save_dir,
           const DriverFactory& make_driver) {
  Session session(save_dir, make_driver);
  for (const Line& l : lines) {
    std::string why = session.exec(l);
    if (!why.empty())
      return Result{false, "line " + std::to_string(l.number) + ": " + quoted_line(l.text) +
                               "\n  " + quoted_line(why, 400)};
  }
  return {};
}

}  // namespace scenario
