// The shipped faces are cut down to the characters the game draws: every character of every
// content text and of every fixed text in the game's sources, as written and in capitals, must
// still be in each of them. Found here on its own (string literals, JSON strings), not with
// the build's list, so a fault in either shows.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "engine/text.h"
#include "shell/text_util.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void strings_of(const nlohmann::json& j, std::vector<std::string>* out) {
  if (j.is_string()) out->push_back(j.get<std::string>());
  if (j.is_object())
    for (const auto& [k, v] : j.items()) strings_of(v, out);
  if (j.is_array())
    for (const auto& v : j) strings_of(v, out);
}

// Where each drawn character first shows up, for the message.
using Found = std::map<char32_t, std::string>;

void add_text(const std::string& text, const std::string& where, Found* found) {
  for (const std::string& form : {text, game::upper(text)})
    for (char32_t c : eng::to_u32(form))
      if (c >= 0x20 && c != U'#' && !(c >= 0x7F && c < 0xA0)) found->emplace(c, where);
}

Found drawn_characters() {
  Found found;
  const fs::path root = KG_SOURCE_DIR;
  for (const auto& e : fs::directory_iterator(root / "content")) {
    if (e.path().extension() != ".json") continue;
    std::vector<std::string> texts;
    strings_of(nlohmann::json::parse(read(e.path())), &texts);
    for (const std::string& t : texts) add_text(t, e.path().filename().string(), &found);
  }
  // String literals of the game's own code: its fixed texts.
  const std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  for (const auto& e : fs::recursive_directory_iterator(root)) {
    const std::string rel = fs::relative(e.path(), root).string();
    if (rel.rfind("build", 0) == 0 || rel.rfind("tests", 0) == 0 || rel.rfind("tools", 0) == 0 ||
        rel.rfind("bench", 0) == 0 || rel.rfind("fuzz", 0) == 0 || rel.rfind(".", 0) == 0)
      continue;
    const auto ext = e.path().extension();
    if (!e.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    const std::string code = read(e.path());
    for (std::sregex_iterator m(code.begin(), code.end(), literal), end; m != end; ++m)
      add_text((*m)[1].str(), rel, &found);
  }
  return found;
}

TEST(FontSubset, EveryDrawnCharacterIsInEveryShippedFace) {
  ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
  const Found found = drawn_characters();
  ASSERT_GT(found.size(), 95u);
  int faces = 0;
  for (const auto& e : fs::directory_iterator(fs::path(KG_ASSET_DIR) / "fonts")) {
    if (e.path().extension() != ".ttf") continue;
    ++faces;
    TTF_Font* font = TTF_OpenFont(e.path().c_str(), 20);
    ASSERT_NE(font, nullptr) << TTF_GetError();
    // What the whole face lacks (emoji: pictures, baked from their own font) it cannot lose.
    const fs::path whole = fs::path(KG_NOTO_FONT_DIR) / e.path().filename();
    TTF_Font* full = TTF_OpenFont(whole.c_str(), 20);
    ASSERT_NE(full, nullptr) << whole << ": " << TTF_GetError();
    for (const auto& [c, where] : found) {
      if (TTF_GlyphIsProvided32(full, c)) {
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, c))
            << e.path().filename() << " lacks U+" << std::hex << static_cast<unsigned>(c) << " ("
            << eng::to_utf8(std::u32string(1, c)) << "), drawn in " << where;
      }
    }
    TTF_CloseFont(font);
    TTF_CloseFont(full);
  }
  EXPECT_GE(faces, 2);
  TTF_Quit();
}

TEST(FontSubset, TheFacesShipCutDown) {
  for (const auto& e : fs::directory_iterator(fs::path(KG_ASSET_DIR) / "fonts")) {
    if (e.path().extension() == ".ttf") {
      EXPECT_LT(fs::file_size(e.path()), 150u * 1024) << e.path() << " is the whole face";
    }
  }
}

}  // namespace
