#pragma once
// Runs a scenario script against the game: one command a line, "#" starts a comment,
// arguments split on spaces, double quotes group. The commands are listed in the README.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input.h"
#include "engine/recording_canvas.h"
#include "engine/runtime.h"

namespace scenario {

struct Line {
  int number = 0;
  std::string text;
  std::vector<std::string> args;
};

// Splits one line into words; returns nothing for blank and comment lines.
std::optional<std::vector<std::string>> split(const std::string& line, std::string* error);
// Parses a script; on a syntax error fills `error` with the line number and the line.
bool parse(const std::string& script, std::vector<Line>* lines, std::string* error);
// True when the script writes screenshots, the one command that looks at the pixels drawn.
bool takes_shots(const std::vector<Line>& lines);

// The largest script read: a long recorded session is well under it; anything larger is not a
// script (an endless device, a wrong file) and would cost memory many times its size.
inline constexpr std::size_t kMaxScriptBytes = std::size_t{8} << 20;

// Reads a script file whole, in bounded pieces, so an endless device or a huge file is refused
// rather than swallowed; false with the reason when it cannot.
bool read_script(const std::string& path, std::string* text, std::string* error);

// `text` as a message may quote it: control bytes written as \xNN, cut after `limit` bytes
// (never inside a UTF-8 character) with "…" to say so.
std::string quoted_line(std::string_view text, std::size_t limit = 160);

// One command as scripts write it: its name ("expect room" for an expectation), its usage (as
// "usage: " messages print it) and how many arguments follow the name. commands() lists every
// command the reader takes; tools that read scripts too take their syntax from here.
// `When` says where a command may stand: only in the setup before the first other command, in
// the setup or later (the device changing while the game runs), or in the game (the first such
// command starts it).
enum class When { Setup, Device, Game };
struct CommandForm {
  std::string_view name;
  std::string_view usage;
  int min_args = 0;
  int max_args = 0;  // kAnyCount: no upper bound
  When when = When::Game;
};
inline constexpr int kAnyCount = -1;
const std::vector<CommandForm>& commands();

// What a script needs of a backend.
class Driver {
 public:
  virtual ~Driver() = default;
  virtual eng::Runtime& runtime() = 0;
  virtual eng::InputQueue& input() = 0;
  virtual eng::RecordingCanvas& canvas() = 0;
  virtual void step() = 0;
  // A fresh game start, straight onto `screen`.
  virtual void start(int screen) = 0;
  // The scripted device changed while the game runs (day, network, video outcome).
  virtual void set_device(int day, bool online, eng::FakeVideo ads) = 0;
  // Writes the last frame as PNG; false with a reason when it cannot.
  virtual bool screenshot(const std::string& path, std::string* error) = 0;
};

// The script's words for what the stand-in device's rewarded videos do.
std::optional<eng::FakeVideo> fake_video(std::string_view word);
std::string_view fake_video_word(eng::FakeVideo video);

// The setup lines a script may give before `start`.
struct Setup {
  unsigned seed = 1;
  int day = 1;
  bool online = true;
  eng::FakeVideo ads = eng::FakeVideo::Ready;
  struct SaveValue {
    std::string file, section, key;
    double value;
  };
  std::vector<SaveValue> saves;
  bool invariants = false;  // check the game's invariants after every frame
};

// Writes each value into its save file in `dir`, as `set-save` does; an empty string when every
// file was stored, else which could not be.
std::string write_saves(const std::string& dir, const std::vector<Setup::SaveValue>& saves);
// Whether the save file `file` in `dir` holds `want` at `section` `key`, as `expect save` checks:
// an empty string when it does, else what was found.
std::string check_save(const std::string& dir, const std::string& file, const std::string& section,
                       const std::string& key, double want);

// Makes the backend once the setup is known (the save values are already written).
using DriverFactory = std::function<std::unique_ptr<Driver>(const Setup&)>;

struct Result {
  bool ok = true;
  std::string message;  // for a failing line: its number, the line and what was found
};

class Runner;
class CheckedDriver;

// A script run line by line, for tools that write the script as they play it.
class Session {
 public:
  Session(std::string save_dir, DriverFactory make_driver);
  ~Session();
  // Runs one line: setup lines until the first other command, which starts the game. An empty
  // string when the line held, else what was found.
  std::string exec(const Line& line);
  // The game, once the first command after setup has started it.
  Driver* driver();

 private:
  std::string save_dir_;
  DriverFactory make_driver_;
  Setup setup_;
  std::unique_ptr<Driver> driver_;
  CheckedDriver* checked_ = nullptr;
  std::unique_ptr<Runner> runner_;
};

// Runs the script. `save_dir` is where the game keeps its files during the run.
Result run(const std::vector<Line>& lines, const std::string& save_dir,
           const DriverFactory& make_driver);

}  // namespace scenario
