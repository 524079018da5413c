#pragma once
// What the content checks share: reading a content file, counting characters as the game
// does (Unicode code points) and judging one picture description.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace content_test {

// The parsed content/<name>, or a discarded value when it is missing or not JSON.
nlohmann::json ReadContent(const std::string& name);

// Decodes UTF-8; returns false on malformed input.
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out);

// Code points of a valid UTF-8 text; 0 for a malformed one.
size_t CodePoints(const std::string& s);

// Which picture forms a file may use. The question bank's answer pictures know emoji,
// digits and shapes; the level strips add `text`, a text inside a shape and `scene`.
struct PictureRules {
  bool allow_text = false;
};

// Checks one picture description; returns an empty text when it is valid.
std::string PictureProblem(const nlohmann::json& p, const PictureRules& rules = {});

}  // namespace content_test
