#include "tools/spellcheck/shown_texts.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "tools/bakecommon/files.h"

namespace spellcheck {
namespace {

// How a string literal of the game's code is told from a shown text. Every literal counts as
// shown, so a new text is checked the day it lands, except what is plainly code:
//  - literals on preprocessor lines (#include);
//  - literals that are an argument of a call that takes a name, not a text: asset, content
//    and save-file look-ups, JSON access and messages for authors on standard error (the
//    innermost call counts; `[` of a JSON look-up counts as a call);
//  - literals shaped like a name: no space and an `_`, `/`, `\` or `.` in them
//    ("spr_button", "questions.json", "engine/draw.h").
// Save keys and section names held in tables are the few code words left over; they stand
// in the allow-list under their own reason.
bool takes_a_name(std::string_view call) {
  static constexpr std::array<std::string_view, 4> kPrefixes = {"need_", "read", "write", "bad_"};
  static constexpr std::array<std::string_view, 12> kNames = {
      "at",   "value", "contains", "find",    "file",   "sprite",
      "font", "sound", "key",      "fprintf", "printf", "[]"};
  for (std::string_view p : kPrefixes)
    if (call.starts_with(p)) return true;
  return std::find(kNames.begin(), kNames.end(), call) != kNames.end();
}

bool shaped_like_a_name(std::string_view s) {
  if (s.find_first_of(" \t\n") != std::string_view::npos) return false;
  return s.find_first_of("_/\\.") != std::string_view::npos;
}

// Keys of content files whose values are names the code looks up, never shown.
bool names_key(std::string_view key) { return key == "strip" || key == "shape" || key == "kind"; }

void walk_json(const nlohmann::json& j, std::string_view key, const std::string& where,
               std::vector<ShownText>& out) {
  if (j.is_string()) {
    const std::string s = j.get<std::string>();
    if (!names_key(key) && !shaped_like_a_name(s)) out.push_back({where, s});
  } else if (j.is_object()) {
    for (const auto& [k, v] : j.items()) walk_json(v, k, where, out);
  } else if (j.is_array()) {
    for (const auto& v : j) walk_json(v, key, where, out);
  }
}

bool ident_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// The identifier that ends at `end` (exclusive), skipping blanks before it.
std::string_view name_before(std::string_view s, std::size_t end) {
  while (end > 0 && (s[end - 1] == ' ' || s[end - 1] == '\t' || s[end - 1] == '\n')) --end;
  std::size_t begin = end;
  while (begin > 0 && ident_char(s[begin - 1])) --begin;
  return s.substr(begin, end - begin);
}

// A simple escape is read as its character; anything else (\n, \t, \x…) parts words.
char unescape(char c) { return c == '"' || c == '\\' || c == '\'' || c == '?' ? c : ' '; }

std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

}  // namespace

void add_json_texts(const nlohmann::json& doc, const std::string& where,
                    std::vector<ShownText>& out) {
  walk_json(doc, "", where, out);
}

void add_source_texts(std::string_view s, const std::string& where, std::vector<ShownText>& out,
                      bool script, int first_line) {
  std::vector<std::string_view> calls;  // innermost last
  int line = first_line;
  bool line_start = true;          // only blanks since the last line break
  bool literal_continues = false;  // only blanks since the last literal ended
  bool skip_current = false;       // the literal being joined is code
  std::string text;
  int text_line = 0;
  auto flush = [&] {
    // A page's script speaks to the browser in single words ('block', 'webgl'); its texts
    // for the player are sentences.
    const bool one_word = script && text.find_first_of(" \t\n") == std::string::npos;
    if (!text.empty() && !skip_current && !shaped_like_a_name(text) && !one_word)
      out.push_back({where + ":" + std::to_string(text_line), text});
    text.clear();
  };
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    if (c == '\n') {
      ++line;
      line_start = true;
      ++i;
      continue;
    }
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') {
      i = s.find('\n', i);
      if (i == std::string_view::npos) break;
      continue;
    }
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      const std::size_t end = s.find("*/", i + 2);
      const std::size_t stop = end == std::string_view::npos ? s.size() : end + 2;
      line += static_cast<int>(std::count(s.begin() + i, s.begin() + stop, '\n'));
      i = stop;
      continue;
    }
    if (c == '#' && line_start) {  // a preprocessor line, with its continuations
      for (; i < s.size(); ++i) {
        if (s[i] != '\n') continue;
        if (s[i - 1] != '\\') break;
        ++line;
      }
      continue;
    }
    line_start = false;
    if (c == '\'' && !script) {  // a character literal, unless it is a digit separator (1'000)
      const std::string_view before = name_before(s, i);
      const bool separator = !before.empty() && before != "u8" && before != "u" && before != "U" &&
                             before != "L" && i > 0 && ident_char(s[i - 1]);
      ++i;
      if (!separator) {
        while (i < s.size() && s[i] != '\'') i += s[i] == '\\' ? 2 : 1;
        ++i;
      }
      literal_continues = false;
      continue;
    }
    if (c == '"' || (script && (c == '\'' || c == '`'))) {
      if (!literal_continues) {
        flush();
        text_line = line;
        skip_current = (!calls.empty() && takes_a_name(calls.back()));
      }
      std::string literal;
      const bool raw = !script && i > 0 && s[i - 1] == 'R';
      if (raw) {  // R"delim( … )delim"
        const std::size_t open = s.find('(', i);
        if (open == std::string_view::npos) break;
        std::string close = ")";
        close.append(s.substr(i + 1, open - i - 1));
        close.push_back('"');
        const std::size_t end = s.find(close, open);
        const std::size_t stop = end == std::string_view::npos ? s.size() : end;
        literal = std::string(s.substr(open + 1, stop - open - 1));
        line += static_cast<int>(std::count(literal.begin(), literal.end(), '\n'));
        i = stop + close.size();
      } else {
        for (++i; i < s.size() && s[i] != c && (s[i] != '\n' || c == '`'); ++i) {
          if (s[i] == '\n') ++line;
          if (s[i] == '\\' && i + 1 < s.size()) {
            literal += unescape(s[++i]);
          } else {
            literal += s[i];
          }
        }
        ++i;
      }
      text += literal;
      literal_continues = true;
      continue;
    }
    literal_continues = false;
    if (c == '(' || c == '[' || c == '{') {
      calls.push_back(c == '(' ? name_before(s, i) : c == '[' ? "[]" : "{}");
    } else if ((c == ')' || c == ']' || c == '}') && !calls.empty()) {
      calls.pop_back();
    }
    ++i;
  }
  flush();
}

std::vector<ShownText> collect_shown_texts(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<ShownText> out;
  auto sorted_files = [](const fs::path& dir, auto keep) {
    std::vector<fs::path> files;
    if (fs::is_directory(dir))
      for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file() && keep(e.path().extension().string())) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
  };
  for (const fs::path& f :
       sorted_files(root / "content", [](const std::string& ext) { return ext == ".json"; }))
    add_json_texts(bakecommon::read_json(f.string()), "content/" + f.filename().string(), out);
  // The game's own folders; the runtime, the platforms and the tools show no game text.
  static constexpr std::array<std::string_view, 8> kGameFolders = {
      "game", "shell", "selection", "challenge", "timetrial", "tutorial", "shop", "stats"};
  for (std::string_view folder : kGameFolders) {
    for (const fs::path& f : sorted_files(
             root / folder, [](const std::string& ext) { return ext == ".cpp" || ext == ".h"; })) {
      add_source_texts(read_text(f), std::string(folder) + "/" + f.filename().string(), out);
    }
  }
  // The web page's own messages (loading, a browser that cannot run the game), in its scripts.
  const fs::path web = root / "platform" / "sdl" / "web";
  for (const fs::path& f :
       sorted_files(web, [](const std::string& ext) { return ext == ".html"; })) {
    const std::string page = read_text(f);
    const std::string where = "platform/sdl/web/" + f.filename().string();
    for (std::size_t at = page.find("<script"); at != std::string::npos;
         at = page.find("<script", at + 1)) {
      const std::size_t open = page.find('>', at);
      const std::size_t close = page.find("</script>", open);
      if (open == std::string::npos || close == std::string::npos) break;
      const int line = 1 + static_cast<int>(std::count(page.begin(), page.begin() + open, '\n'));
      add_source_texts(std::string_view(page).substr(open + 1, close - open - 1), where, out,
                       /*script=*/true, line);
    }
  }
  return out;
}

}  // namespace spellcheck
