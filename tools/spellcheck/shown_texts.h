#pragma once
// The texts the game may show a player: every text value of the content files and the string
// literals of the game's sources that are not plainly code (see shown_texts.cpp for the rule).
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace spellcheck {

struct ShownText {
  std::string where;  // "content/questions.json" or "shell/menu.cpp:120"
  std::string text;
};

// The text values of one content file, keys and names the code looks up left out.
void add_json_texts(const nlohmann::json& doc, const std::string& where,
                    std::vector<ShownText>& out);

// The string literals of one C++ source that may reach the screen; adjacent literals are
// joined as the compiler joins them. `where` names the file; the line number is added. With
// `script`, the source is a web page's script: '…' and `…` are texts too, and a text without a
// space is a name. `first_line` is the source's first line in its file.
void add_source_texts(std::string_view source, const std::string& where,
                      std::vector<ShownText>& out, bool script = false, int first_line = 1);

// Every content/*.json file, every C++ source of the game's folders and the scripts of the web
// page under `root`, in a stable order.
std::vector<ShownText> collect_shown_texts(const std::filesystem::path& root);

}  // namespace spellcheck
