#include "tools/scenario/recorder.h"

#include <fstream>
#include <sstream>

#include "persistence/ini_document.h"
#include "persistence/save_files.h"

namespace scenario {

namespace {

constexpr const char* kFiles[] = {"game_save.ini", "game_setting.ini", "dat.sav"};

// Calls fn(file, section, key, value text) for every number in the save files of `dir`.
template <typename F>
void each_saved_value(const std::string& dir, F&& fn) {
  for (const char* file : kFiles) {
    std::ifstream in(store::save_path(dir, file), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    store::IniDocument::parse(text.str())
        .visit([&](const std::string& s, const std::string& k, const std::string& v) {
          if (store::parse_number(v)) fn(file, s, k, v);
        });
  }
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Exact, so a replayed touch lands where the recorded one did, to the sub-pixel.
std::string num(double v) { return store::format_number(v).value_or("0"); }

}  // namespace

std::vector<std::string> save_setup_lines(const std::string& dir) {
  std::vector<std::string> lines;
  each_saved_value(dir, [&](const char* file, const std::string& s, const std::string& k,
                            const std::string& v) {
    lines.push_back(std::string("set-save ") + file + " " + quoted(s) + " " + quoted(k) + " " + v);
  });
  return lines;
}

std::vector<std::string> final_expectations(const eng::Runtime& rt, const std::string& dir) {
  std::vector<std::string> lines = {"# where the session ended"};
  // A session closed by the exit question or the window still checks every saved value: the
  // game's end handlers are among what wrote them.
  lines.push_back(rt.ended() ? "expect exit" : "expect room " + rt.screen_name());
  each_saved_value(dir, [&](const char* file, const std::string& s, const std::string& k,
                            const std::string& v) {
    lines.push_back(std::string("expect save ") + file + " " + quoted(s) + " " + quoted(k) + " " +
                    v);
  });
  return lines;
}

Recorder::Recorder(const std::string& path) : out_(std::fopen(path.c_str(), "w")) {}

Recorder::~Recorder() {
  if (!out_) return;
  flush_idle();
  std::fclose(out_);
}

void Recorder::line(const std::string& text) {
  if (!out_) return;
  flush_idle();
  std::fprintf(out_, "%s\n", text.c_str());
}

void Recorder::flush_idle() {
  if (out_ && idle_ > 0) std::fprintf(out_, "wait %d\n", idle_);
  idle_ = 0;
}

void Recorder::frame(const eng::InputState& in) {
  // The events that make the input queue give exactly this frame's state.
  std::string events;
  for (int f = 0; f < eng::kTouchPoints; ++f) {
    const eng::TouchPoint& t = in.touch[f];
    const eng::TouchPoint& was = last_.touch[f];
    const std::string at = std::to_string(f) + " " + num(t.x) + " " + num(t.y);
    if (t.pressed) {
      events += " down " + at;
    } else if (t.x != was.x || t.y != was.y) {
      events += " move " + at;
    }
    if (t.released) events += " up " + std::to_string(f);
  }
  if (in.secondary_pressed) events += " double";
  for (int c = 0; c < eng::kKeyCount; ++c) {
    if (in.key_pressed[c]) events += " key " + std::to_string(c);
    if (in.key_released[c]) events += " keyup " + std::to_string(c);
  }
  last_ = in;
  if (events.empty()) {
    ++idle_;
    return;
  }
  line("frame" + events);
}

void Recorder::finish(const eng::Runtime& rt, const std::string& save_dir) {
  for (const auto& l : final_expectations(rt, save_dir)) line(l);
  if (out_) std::fflush(out_);
}

}  // namespace scenario
