/*
 * Turns script text into numbered lines of words and plays them against a Driver, one line at a
 * time. Lines go from read_script through parse to run, which hands them in order to one Session.
 * The Session collects setup commands in a Setup until the first other command, which writes the
 * saves, makes the driver and creates the Runner; from then on the Runner feeds input, steps
 * frames and checks expectations. Tables pair each command's form with a handler, so argument
 * counts are checked before a handler indexes its words. Commands report through a string: empty
 * means the line held, anything else says why not and ends the run.
 */
#include "tools/scenario/scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "challenge/levels.h"
#include "challenge/obj_key.h"
#include "invariants/invariants.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"

namespace scenario {

// Splits on spaces, tabs and carriage returns, so a script with CRLF endings reads the same.
// Quotes may open in the middle of a word and are dropped: a"b c"d gives the single word ab cd.
// There is no escape, so a word cannot contain a quote.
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
      // Setting have here lets "" count as an empty word, which word.empty() alone could not tell
      // from no word at all.
      quoted = have = true;
    } else if (c == '#' && !have && word.empty()) {
      // Only a # at the start of a word opens a comment; one inside a word or inside quotes is
      // kept as text.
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

// On failure *error is set and *text is not to be used, as it may hold a partial read. error must
// not be null here, unlike in split and parse.
bool read_script(const std::string& path, std::string* text, std::string* error) {
  std::ifstream in(path);
  // The error_code overload keeps is_directory from throwing; a path it cannot examine counts as
  // no directory.
  std::error_code ec;
  if (!in || std::filesystem::is_directory(path, ec)) {  // a folder opens, then reads as nothing
    *error = "cannot read script " + path;
    return false;
  }
  text->clear();
  std::vector<char> piece(1 << 16);
  // Reading in 64 KiB pieces bounds the memory: the loop stops once the limit is passed, so the
  // text exceeds it by at most one piece. The last, short read sets the stream's fail state, and
  // gcount still gives the bytes that arrived.
  while (in && text->size() <= kMaxScriptBytes) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    text->append(piece.data(), static_cast<std::size_t>(in.gcount()));
  }
  if (text->size() > kMaxScriptBytes) {
    *error = "script " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) +
             " MB; not a script";
    return false;
  }
  return true;
}

// Looks at the parsed words, so a commented-out shot does not count, and the answer is known
// before any line has run.
bool takes_shots(const std::vector<Line>& lines) {
  return std::any_of(lines.begin(), lines.end(),
                     [](const Line& l) { return !l.args.empty() && l.args[0] == "shot"; });
}

// Makes text fit for a one-line message of about limit bytes. The limit counts output bytes, so an
// escaped control byte costs four, and the ellipsis comes on top of it.
std::string quoted_line(std::string_view text, std::size_t limit) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    // One character: a control byte as \xNN, else the byte with the rest of its UTF-8 sequence.
    std::size_t n = 1;
    // A lead byte is 0xC0 or above and its followers have the form 10xxxxxx. Taking up to three of
    // them with it means that a cut never falls inside a character: E2 82 AC is copied whole or
    // not at all.
    while (c >= 0xC0 && i + n < text.size() && n < 4 &&
           (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80)
      ++n;
    // Five bytes hold the four characters of an escape such as \x1B and the terminating zero; an
    // empty hex means the character is shown as it is.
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

// Appends to *lines without clearing it, and lines read before a failure stay there. Words are
// split for the whole script up front, so an unterminated quote on the last line is reported
// before the game starts.
bool parse(const std::string& script, std::vector<Line>* lines, std::string* error) {
  std::istringstream in(script);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Counted before blank and comment lines are skipped, so the number matches what an editor
    // shows.
    ++number;
    std::string why;
    auto words = split(text, &why);
    if (!words) {
      if (error)
        *error = "line " + std::to_string(number) + ": " + quoted_line(text) + "\n  " + why;
      return false;
    }
    if (words->empty()) continue;
    lines->push_back({number, text, std::move(*words)});
  }
  return true;
}

namespace {
// One table serves both directions, so a word that fake_video accepts is also the one that
// fake_video_word gives back.
constexpr std::pair<std::string_view, eng::FakeVideo> kVideoWords[] = {
    {"ready", eng::FakeVideo::Ready},
    {"none", eng::FakeVideo::None},
    {"skip", eng::FakeVideo::Skip},
    {"card", eng::FakeVideo::Card}};
}  // namespace

std::optional<eng::FakeVideo> fake_video(std::string_view word) {
  for (const auto& [w, v] : kVideoWords)
    if (w == word) return v;
  return std::nullopt;
}

// The result views a string literal and never dangles; a value with no row in the table gives an
// empty view.
std::string_view fake_video_word(eng::FakeVideo video) {
  for (const auto& [w, v] : kVideoWords)
    if (v == video) return w;
  return {};
}

namespace {

// Applied to both the drawn text and the wanted text, so a # matches a space on either side.
std::string normalise(std::string s) {
  for (char& c : s)
    if (c == '#') c = ' ';
  return s;
}

// The whole word must be a number: for "12x" stoi stops after 2 of 3 characters, so it is refused.
// stoi throws when there are no digits or the value overflows an int; that also returns false, and
// *out keeps its old value, which lets callers preset a default.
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

// One line's words and the form of the command they call, for the usage it prints.
struct Call {
  // Both members are references: a Call must not outlive the Line whose words it views or the
  // table row it came from.
  const std::vector<std::string>& a;
  const CommandForm& form;
  std::string usage() const { return "usage: " + std::string(form.usage); }
};

// Whether the words after the name (after "expect WHAT" for an expectation) fit the form.
bool count_fits(const CommandForm& form, std::size_t words) {
  // An expectation's name has a space and takes up two words. "expect room rm_a" has 3 words, less
  // 2 for the name, so 1 argument, which its form's 1 to 1 allows. Handlers rely on this check
  // when they index a[1] or a[2] without looking at the size.
  const int name_words = form.name.find(' ') == std::string_view::npos ? 1 : 2;
  const auto given = static_cast<int>(words) - name_words;
  return given >= form.min_args && (form.max_args == kAnyCount || given <= form.max_args);
}

}  // namespace

// Runs the commands after setup; each returns an empty string when it held.
class Runner {
 public:
  // Keeps a reference to the driver, which must outlive the Runner and stay the same object.
  Runner(Driver& d, std::string save_dir) : d_(d), save_dir_(std::move(save_dir)) {}

  std::string exec(const Line& line);

  std::string start(const Call& c) {
    int s = d_.runtime().screen_index(c.a[1]);
    if (s < 0) return "no screen named " + c.a[1];
    // start only asks the driver for the screen; the step after it runs a frame there before the
    // next line is executed.
    d_.start(s);
    d_.step();
    return {};
  }

  std::string wait(const Call& c) {
    int n = 0;
    if (!to_int(c.a[1], &n) || n < 0) return c.usage();
    for (int i = 0; i < n; ++i) d_.step();
    return {};
  }

  std::string tap(const Call& c) { return tap_point(c, false); }
  std::string double_tap(const Call& c) { return tap_point(c, true); }

  // Several fingers down in one frame, all up the next.
  std::string touch(const Call& c) {
    const auto& a = c.a;
    // Coordinates come in pairs: four of them make a.size() 5 and two fingers, finger 1 reading
    // a[3] and a[4]. The form's upper limit keeps k below kTouchPoints.
    if ((a.size() - 1) % 2 != 0) return c.usage();
    std::vector<std::pair<double, double>> at((a.size() - 1) / 2);
    // All the numbers are parsed before the first finger goes down, so a bad line leaves no input
    // queued.
    for (std::size_t k = 0; k < at.size(); ++k)
      if (!to_double(a[1 + 2 * k], &at[k].first) || !to_double(a[2 + 2 * k], &at[k].second))
        return c.usage();
    for (std::size_t k = 0; k < at.size(); ++k)
      d_.input().touch_down(static_cast<int>(k), at[k].first, at[k].second);
    d_.step();
    for (std::size_t k = 0; k < at.size(); ++k)
      d_.input().touch_up(static_cast<int>(k), at[k].first, at[k].second);
    d_.step();
    return {};
  }

  std::string press(const Call& c) {
    // Coordinates may be followed by a finger number, an object name by its K, so the two forms
    // part here. The form allows three arguments for the first; the object form then has to refuse
    // a third itself.
    if (c.a[1].rfind("obj_", 0) != 0) return finger_at(c, true);
    // Held on an object, so what shows while a finger is down (a tooltip) can be shot.
    double x = 0, y = 0;
    if (c.a.size() > 3) return c.usage();
    if (std::string why = point(c, &x, &y); !why.empty()) return why;
    d_.input().touch_down(0, x, y);
    d_.step();
    return {};
  }
  std::string move(const Call& c) { return finger_at(c, false); }

  std::string release(const Call& c) {
    int f = 0;
    if (c.a.size() == 2 && !finger(c.a[1], &f)) return c.usage();
    // The finger is lifted where the input state last had it, so release needs no coordinates.
    // Without a number it is finger 0, the one that taps and a plain press use.
    const auto& t = d_.input().state().touch[f];
    d_.input().touch_up(f, t.x, t.y);
    d_.step();
    return {};
  }

  std::string key(const Call& c) { return key_frames(c, true, true); }
  std::string hold(const Call& c) { return key_frames(c, true, false); }
  std::string unhold(const Call& c) { return key_frames(c, false, true); }

  std::string type(const Call& c) {
    for (char ch : c.a[1]) {
      // Key codes for letters are those of the capitals, so 'a' becomes 65, the code of 'A'. Each
      // letter or digit takes two frames, one down and one up; other characters are skipped and
      // take none.
      int code = (ch >= 'a' && ch <= 'z') ? ch - 'a' + 'A' : ch;
      if (!((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9'))) continue;
      d_.input().key_down(code);
      d_.step();
      d_.input().key_up(code);
      d_.step();
    }
    return {};
  }

  // The answer of the level on screen, as the level table holds it, tapped key by key on the
  // on-screen keyboard; the given characters fill themselves in.
  std::string tap_answer(const Call&) {
    eng::Runtime& rt = d_.runtime();
    const game::LevelRecord* level = game::level_of_screen(rt.screen());
    if (!level) return "no level on screen " + rt.screen_name();
    for (char ch : level->answer) {
      if (!((ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_')) continue;
      // Looked up again for each character, because every tap runs two frames of the game and the
      // keyboard object may not survive them.
      const auto* keys = rt.first<game::obj_key>();
      if (!keys) return "no on-screen keyboard";
      bool found = false;
      for (int r = 0; r < static_cast<int>(keys->key_char.size()) && !found; ++r)
        for (int c = 0; c < static_cast<int>(keys->key_char[r].size()) && !found; ++c)
          if (keys->key_char[r][c] == std::string(1, ch)) {
            const eng::Rect k = keys->key_rect(r, c);
            // The middle of the key is tapped, at the place the keyboard itself reports, so the
            // script does not depend on the layout.
            tap_at((k.left + k.right) / 2, (k.top + k.bottom) / 2, false);
            found = true;
          }
      if (!found) return std::string("the keyboard has no key ") + ch;
    }
    return {};
  }

  // The events of one frame: "down F X Y", "move F X Y", "up F", "key CODE", "keyup CODE",
  // "double" (a double tap), in any number and order. Recorded sessions replay with it.
  std::string frame(const Call& c) {
    const auto& a = c.a;
    int f = 0, code = 0;
    double x = 0, y = 0;
    // Each branch moves k past its own words. For "down 0 10 20", k is 1 and left is 3, which is
    // just enough; k then becomes 5 and the loop ends. All the events are queued before the single
    // step below, so they fall in the same frame.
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
      } else if ((ev == "key" || ev == "keyup") && left >= 1 && key_code(a[k + 1], &code)) {
        if (ev == "key")
          d_.input().key_down(code);
        else
          d_.input().key_up(code);
        k += 2;
      } else if (ev == "double") {
        d_.input().secondary();
        k += 1;
      } else {
        // An unknown word, too few words after an event and a number out of range all end here,
        // since each branch tests its arguments in its own condition.
        return c.usage();
      }
    }
    d_.step();
    return {};
  }

  std::string shot(const Call& c) {
    const std::string& file = c.a[1];
    std::string err;
    std::error_code ec;
    auto folder = std::filesystem::path(file).parent_path();
    // An error here is not reported on its own: if the folder could not be made, the screenshot
    // fails and its message is returned.
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    if (!d_.screenshot(file, &err)) return "could not write " + file + ": " + err;
    return {};
  }

  std::string quit(const Call&) {
    if (d_.runtime().ended()) return "the game has already ended";
    d_.runtime().end_game();  // as closing the window does: the end handlers run
    d_.step();
    return {};
  }

  std::string expect(const Call& c);

  std::string expect_room(const Call& c) {
    eng::Runtime& rt = d_.runtime();
    if (rt.screen_name() != c.a[2]) return "found room " + rt.screen_name();
    return {};
  }

  std::string expect_text(const Call& c) { return drawn_text(c, true); }
  std::string expect_no_text(const Call& c) { return drawn_text(c, false); }
  std::string expect_sound(const Call& c) { return sound_playing(c, true); }
  std::string expect_no_sound(const Call& c) { return sound_playing(c, false); }

  std::string expect_save(const Call& c) {
    const auto& a = c.a;
    double want = 0;
    if (!to_double(a[5], &want)) return c.usage() + " (a number)";
    // Compares with the file on disk, not with the game's memory, so a value counts only once the
    // game has written it.
    return check_save(save_dir_, a[2], a[3], a[4], want);
  }

  std::string expect_object(const Call& c) {
    int want = -1;
    if (!count_wanted(c.a, &want)) return c.usage();
    int got = d_.runtime().count_named(c.a[2]);
    // Without a count, want is -1 and one or more will do; a given count must match exactly, so 0
    // asserts that there is none.
    if (want < 0 ? got == 0 : got != want) return "found " + std::to_string(got);
    return {};
  }

  std::string expect_sprite(const Call& c) {
    int want = -1;
    if (!count_wanted(c.a, &want)) return c.usage();
    eng::SpriteId id = d_.runtime().assets().sprite(c.a[2]);
    // Reported apart from the count, or a misspelt name with COUNT 0 would pass as a sprite that
    // was not drawn.
    if (id == eng::kNone) return "no sprite named " + c.a[2];
    int got = static_cast<int>(d_.canvas().sprites(id).size());
    if (want < 0 ? got == 0 : got != want) return "drawn " + std::to_string(got) + " times";
    return {};
  }

  std::string expect_exit(const Call&) {
    eng::Runtime& rt = d_.runtime();
    if (!rt.ended()) return "the game is still running on " + rt.screen_name();
    return {};
  }

 private:
  static bool finger(const std::string& s, int* f) {
    return to_int(s, f) && *f >= 0 && *f < eng::kTouchPoints;
  }

  static bool key_code(const std::string& s, int* code) {
    return to_int(s, code) && *code >= 0 && *code < eng::kKeyCount;
  }

  // The optional COUNT of "expect object|sprite NAME [COUNT]"; -1 when not given.
  static bool count_wanted(const std::vector<std::string>& a, int* want) {
    // With COUNT present the words are expect, object, NAME and COUNT, so the size is 4. Otherwise
    // *want keeps the caller's -1, which is why a negative COUNT is refused.
    return a.size() != 4 || (to_int(a[3], want) && *want >= 0);
  }

  // The key down for a frame, up for a frame, or down then up.
  std::string key_frames(const Call& c, bool down, bool up) {
    int code = 0;
    if (!key_code(c.a[1], &code)) return c.usage();
    // key takes two frames, one for each half; hold and unhold take one each, so other commands
    // can run while the key is down.
    if (down) {
      d_.input().key_down(code);
      d_.step();
    }
    if (up) {
      d_.input().key_up(code);
      d_.step();
    }
    return {};
  }

  std::string finger_at(const Call& c, bool down) {
    const auto& a = c.a;
    int f = 0;
    double x = 0, y = 0;
    // The size test comes first because press may arrive with a single word, and a[2] would then
    // be out of range.
    if (a.size() < 3 || !to_double(a[1], &x) || !to_double(a[2], &y) ||
        (a.size() == 4 && !finger(a[3], &f)))
      return c.usage();
    if (down)
      d_.input().touch_down(f, x, y);
    else
      d_.input().touch_move(f, x, y);
    d_.step();
    return {};
  }

  // A point given as "X Y" or as "obj_NAME [K]"; an empty string when it is found.
  std::string point(const Call& c, double* x, double* y) {
    const auto& a = c.a;
    // Scripts count objects from 1 and object_centre from 0. "tap obj_x 2" asks for index 1; if it
    // is not there, the message says how many there are.
    if (a[1].rfind("obj_", 0) == 0) {
      int k = 1;
      if (a.size() == 3 && (!to_int(a[2], &k) || k < 1)) return c.usage() + ", K from 1";
      if (!eng::object_centre(d_.runtime(), a[1], k - 1, x, y))
        return "found " + std::to_string(d_.runtime().count_named(a[1])) + " live " + a[1];
    } else if (a.size() != 3 || !to_double(a[1], x) || !to_double(a[2], y)) {
      return c.usage();
    }
    return {};
  }

  std::string tap_point(const Call& c, bool second) {
    double x = 0, y = 0;
    if (std::string why = point(c, &x, &y); !why.empty()) return why;
    tap_at(x, y, false);
    // A double tap is a full tap followed by another that also carries the secondary event, four
    // frames in all.
    if (second) tap_at(x, y, true);
    return {};
  }

  // Down and up go in separate frames, so the game sees the finger held for one frame before it
  // lifts.
  void tap_at(double x, double y, bool second) {
    d_.input().touch_down(0, x, y);
    if (second) d_.input().secondary();
    d_.step();
    d_.input().touch_up(0, x, y);
    d_.step();
  }

  std::string drawn_text(const Call& c, bool want) {
    std::string needle = normalise(c.a[2]);
    bool found = false;
    // A part of one drawn text is enough to match, but a text drawn in several calls is compared
    // piece by piece.
    for (const auto& t : d_.canvas().texts())
      if (normalise(t.text).find(needle) != std::string::npos) found = true;
    if (found != want) return "drawn: " + drawn_texts();
    return {};
  }

  std::string drawn_texts() const {
    std::string all;
    for (const auto& t : d_.canvas().texts()) {
      if (!all.empty()) all += " | ";
      all += "\"" + t.text + "\"";
    }
    return all.empty() ? "no text" : all;
  }

  std::string sound_playing(const Call& c, bool want) {
    eng::Runtime& rt = d_.runtime();
    eng::SoundId id = rt.assets().sound(c.a[2]);
    // Checked for both expectations, so that no-sound with a misspelt name fails and does not hold
    // by accident.
    if (id == eng::kNone) return "no sound named " + c.a[2];
    bool playing = rt.sound().is_playing(id);
    if (playing != want) return c.a[2] + (playing ? " is playing" : " is not playing");
    return {};
  }

  Driver& d_;
  std::string save_dir_;
};

namespace {

std::string set_save(const Call& c, Setup* setup) {
  double value = 0;
  if (!to_double(c.a[4], &value)) return c.usage();
  // The value is only noted here; write_saves puts it in the file when the first game command
  // arrives, in script order.
  setup->saves.push_back({c.a[1], c.a[2], c.a[3], value});
  return {};
}

std::string set_day(const Call& c, Setup* setup) {
  int v = 0;
  if (!to_int(c.a[1], &v) || v < 1 || v > 31) return c.usage();
  setup->day = v;
  return {};
}

std::string set_online(const Call& c, Setup* setup) {
  if (c.a[1] != "0" && c.a[1] != "1") return c.usage();
  setup->online = c.a[1] == "1";
  return {};
}

std::string set_ads(const Call& c, Setup* setup) {
  // Parsed into a local first, so an unknown word leaves the earlier setting as it was.
  const std::optional<eng::FakeVideo> video = fake_video(c.a[1]);
  if (!video) return c.usage();
  setup->ads = *video;
  return {};
}

std::string set_seed(const Call& c, Setup* setup) {
  int v = 0;
  if (!to_int(c.a[1], &v) || v < 0) return c.usage();
  setup->seed = static_cast<unsigned>(v);
  return {};
}

std::string set_invariants(const Call&, Setup* setup) {
  setup->invariants = true;
  return {};
}

// A command: its form, and what it does to the setup or to the running game.
struct Command {
  // A row sets either setup or run, and Session::exec tells the two kinds apart by whether setup
  // is null. A new command needs exactly one of them.
  CommandForm form;
  std::string (*setup)(const Call&, Setup*) = nullptr;
  std::string (Runner::*run)(const Call&) = nullptr;
};

// Two words, X and Y, for each finger: with 5 touch points the form takes at most 10 arguments.
constexpr int kFingerWords = 2 * eng::kTouchPoints;
static_assert(eng::kTouchPoints == 5, "the touch usage says how many fingers");

// Every command; the README lists each one. An expectation's arguments are counted after its
// word, and `expect` hands the line on to it.
const Command kCommands[] = {
    {{"set-save", "set-save FILE SECTION KEY VALUE", 4, 4, When::Setup}, set_save},
    {{"day", "day 1..31", 1, 1, When::Device}, set_day},
    {{"online", "online 0|1", 1, 1, When::Device}, set_online},
    {{"ads", "ads ready|none|skip|card", 1, 1, When::Device}, set_ads},
    {{"seed", "seed N", 1, 1, When::Setup}, set_seed},
    {{"check-invariants", "check-invariants", 0, 0, When::Setup}, set_invariants},
    {{"start", "start ROOM", 1, 1}, nullptr, &Runner::start},
    {{"wait", "wait N", 1, 1}, nullptr, &Runner::wait},
    {{"tap", "tap X Y | tap obj_NAME [K]", 1, 2}, nullptr, &Runner::tap},
    {{"press", "press X Y [F] | press obj_NAME [K]", 1, 3}, nullptr, &Runner::press},
    {{"move", "move X Y [F]", 2, 3}, nullptr, &Runner::move},
    {{"release", "release [F]", 0, 1}, nullptr, &Runner::release},
    {{"double-tap", "double-tap X Y | double-tap obj_NAME [K]", 1, 2},
     nullptr,
     &Runner::double_tap},
    {{"touch", "touch X1 Y1 [X2 Y2 ...] (up to 5 fingers)", 2, kFingerWords},
     nullptr,
     &Runner::touch},
    {{"frame", "frame [down F X Y | move F X Y | up F | key CODE | keyup CODE | double]...", 0,
      kAnyCount},
     nullptr,
     &Runner::frame},
    {{"key", "key CODE", 1, 1}, nullptr, &Runner::key},
    {{"hold", "hold CODE", 1, 1}, nullptr, &Runner::hold},
    {{"unhold", "unhold CODE", 1, 1}, nullptr, &Runner::unhold},
    {{"type", "type TEXT", 1, 1}, nullptr, &Runner::type},
    {{"tap-answer", "tap-answer", 0, 0}, nullptr, &Runner::tap_answer},
    {{"shot", "shot FILE.png", 1, 1}, nullptr, &Runner::shot},
    {{"expect", "expect WHAT ...", 1, kAnyCount}, nullptr, &Runner::expect},
    {{"quit", "quit", 0, 0}, nullptr, &Runner::quit},
};

// Names include the word expect and one space, since Runner::expect looks them up in that form and
// count_fits takes the space as a sign of a two-word name.
const Command kExpectations[] = {
    {{"expect room", "expect room rm_NAME", 1, 1}, nullptr, &Runner::expect_room},
    {{"expect text", "expect text \"T\"", 1, 1}, nullptr, &Runner::expect_text},
    {{"expect no-text", "expect no-text \"T\"", 1, 1}, nullptr, &Runner::expect_no_text},
    {{"expect sound", "expect sound snd_NAME", 1, 1}, nullptr, &Runner::expect_sound},
    {{"expect no-sound", "expect no-sound snd_NAME", 1, 1}, nullptr, &Runner::expect_no_sound},
    {{"expect save", "expect save FILE SECTION KEY VALUE", 4, 4}, nullptr, &Runner::expect_save},
    {{"expect object", "expect object obj_NAME [COUNT]", 1, 2}, nullptr, &Runner::expect_object},
    {{"expect sprite", "expect sprite spr_NAME [COUNT]", 1, 2}, nullptr, &Runner::expect_sprite},
    {{"expect exit", "expect exit", 0, 0}, nullptr, &Runner::expect_exit},
};

template <std::size_t N>
const Command* find(const Command (&table)[N], std::string_view name) {
  for (const Command& c : table)
    if (c.form.name == name) return &c;
  return nullptr;
}

}  // namespace

const std::vector<CommandForm>& commands() {
  // Built on the first call and shared afterwards. The bare expect row is left out because the
  // expectations listed after it give its real forms.
  static const std::vector<CommandForm> all = [] {
    std::vector<CommandForm> forms;
    for (const Command& c : kCommands)
      if (c.run != &Runner::expect) forms.push_back(c.form);
    for (const Command& c : kExpectations) forms.push_back(c.form);
    return forms;
  }();
  return all;
}

std::string Runner::exec(const Line& line) {
  const Command* c = find(kCommands, line.args[0]);
  if (!c) return "unknown command '" + line.args[0] + "'";
  const Call call{line.args, c->form};
  if (!count_fits(c->form, line.args.size())) return call.usage();
  // run is set here because Session::exec deals with setup commands itself and passes on only the
  // others.
  return (this->*c->run)(call);
}

std::string Runner::expect(const Call& c) {
  const std::string& what = c.a[1];
  const Command* e = find(kExpectations, "expect " + what);
  if (!e) return "unknown expectation '" + what + "'";
  // The same words are passed on with the expectation's own form, so usage() prints the line for
  // that expectation and not the general one.
  const Call call{c.a, e->form};
  if (!count_fits(e->form, c.a.size())) return call.usage();
  return (this->*e->run)(call);
}

// Checks the invariants after every frame of the driver it wraps; the first break is kept.
class CheckedDriver final : public Driver {
 public:
  CheckedDriver(std::unique_ptr<Driver> d, const std::string& save_dir)
      : d_(std::move(d)), inv_(save_dir) {
    // The checks need a starting state before the first step, so the wrapped driver must already
    // have a runtime.
    inv_.begin(d_->runtime());
  }
  eng::Runtime& runtime() override { return d_->runtime(); }
  eng::InputQueue& input() override { return d_->input(); }
  eng::RecordingCanvas& canvas() override { return d_->canvas(); }
  void step() override {
    d_->step();
    // Once a break is held, later frames are not checked until take_broken clears it, so the first
    // cause is not overwritten by what follows from it.
    if (broken_.empty()) broken_ = inv_.check(d_->runtime());
  }
  void start(int screen) override {
    d_->start(screen);
    // A jump to another screen is not something to compare with the frame before, so the checks
    // begin afresh from the state after it.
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
    // A moved-from string has no guaranteed content; clearing it makes step() check again.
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

std::string write_saves(const std::string& dir, const std::vector<Setup::SaveValue>& saves) {
  for (const auto& s : saves) {
    store::IniFile file(store::save_path(dir, s.file));
    file.write(s.section, s.key, s.value);
    // Closing is where a failed write shows. The first failure stops the loop, and files already
    // written stay as they are.
    if (!file.close()) return "could not write " + s.file + " in " + dir;
  }
  return {};
}

std::string check_save(const std::string& dir, const std::string& file, const std::string& section,
                       const std::string& key, double want) {
  store::IniFile ini(store::save_path(dir, file));
  // Asked before reading, because read falls back to 0 and a missing key would pass for a saved 0.
  if (!ini.has(section, key)) return "no key [" + section + "] " + key + " in " + file;
  double got = ini.read(section, key, 0);
  // The margin absorbs rounding between the script's decimal text and the stored number.
  if (std::fabs(got - want) > 1e-9) {
    std::ostringstream s;
    s << "found " << got;
    return s.str();
  }
  return {};
}

Session::Session(std::string save_dir, DriverFactory make_driver)
    : save_dir_(std::move(save_dir)), make_driver_(std::move(make_driver)) {}

// Defined here, where Runner is a complete type, which the unique_ptr holding it needs in order to
// delete it.
Session::~Session() = default;

std::string Session::exec(const Line& l) {
  const std::string& name = l.args[0];
  const Command* c = find(kCommands, name);
  if (!c) return "unknown command '" + name + "'";
  if (c->setup) {
    // Such settings are used up when the driver is made, so a later change would have no effect;
    // Device commands pass at either time.
    if (driver_ && c->form.when == When::Setup) return name + " belongs before the first command";
    const Call call{l.args, c->form};
    if (!count_fits(c->form, l.args.size())) return call.usage();
    if (std::string why = c->setup(call, &setup_); !why.empty()) return why;
    // Day, network and video outcome can change mid-game.
    if (driver_) driver_->set_device(setup_.day, setup_.online, setup_.ads);
    return {};
  }
  if (!driver_) {
    // The saves must be on disk before the driver is made, as the game boots while it is created.
    // If writing fails, driver_ stays null.
    if (std::string why = write_saves(save_dir_, setup_.saves); !why.empty()) return why;
    driver_ = make_driver_(setup_);
    if (setup_.invariants) {
      auto checked = std::make_unique<CheckedDriver>(std::move(driver_), save_dir_);
      // The plain pointer is taken before ownership moves to driver_, because take_broken is not
      // part of Driver. It stays valid as long as driver_ keeps this object.
      checked_ = checked.get();
      driver_ = std::move(checked);
    }
    runner_ = std::make_unique<Runner>(*driver_, save_dir_);
  }
  std::string why = runner_->exec(l);
  // A command's own failure is reported first; a broken invariant is asked for only when the
  // command held.
  if (why.empty() && checked_) why = checked_->take_broken();
  return why;
}

// Null until the first command that is not setup has started the game; the Session keeps
// ownership.
Driver* Session::driver() { return driver_.get(); }

// Stops at the first line that fails, since later lines build on the state it should have reached.
// The reason also goes through quoted_line, so drawn text with control bytes in it cannot upset
// the output, and it is cut at 400 bytes.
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
