/*
 * Reads content files and judges picture descriptions, answering with a reason that is empty when
 * nothing is wrong. PictureProblem hands each part of a scene to LayerProblem, which takes off the
 * placement keys and calls PictureProblem on the rest. This goes one level deep, because a part
 * may not hold a scene itself. The checks run in order and stop at the first problem, and later
 * ones read values whose type an earlier one has proved. Limits on text and label count code
 * points from DecodeUtf8, not bytes.
 */
#include "content_support.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <sstream>

using nlohmann::json;

namespace content_test {

// A file that can't be opened leaves the stream empty, and parsing empty text with exceptions off
// gives the discarded value, so both failures end alike.
json ReadContent(const std::string& name) {
  std::ifstream in(std::string(KG_CONTENT_DIR) + "/" + name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return json::parse(ss.str(), nullptr, /*allow_exceptions=*/false);
}

// The lead byte tells how many bytes follow and gives the top bits; each following byte adds six.
// C3 89 gives 3, then 3 * 64 + 9 = 0xC9. On failure `out` keeps what was decoded before the bad
// byte.
bool DecodeUtf8(const std::string& s, std::vector<char32_t>& out) {
  out.clear();
  for (size_t i = 0; i < s.size();) {
    // Plain char may be signed, which would make bytes from 0x80 up negative and let them pass as
    // ASCII.
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      cp = b & 0x07;
    } else {
      return false;
    }
    // The last byte needed is at i + extra and must lie inside the text, or the loop below would
    // read past the end.
    if (i + static_cast<size_t>(extra) >= s.size()) return false;  // cut short
    for (int k = 1; k <= extra; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // kMin holds the smallest value that needs each length, so overlong forms fail: C0 80 decodes
    // to 0, below 0x80. Surrogates and values above 0x10FFFF are no characters either.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += 1 + extra;
  }
  return true;
}

// An empty text also gives 0, so 0 alone doesn't tell it from a malformed one.
size_t CodePoints(const std::string& s) {
  std::vector<char32_t> cps;
  return DecodeUtf8(s, cps) ? cps.size() : 0;
}

namespace {

// Code points that may appear in an emoji picture: emoji blocks, flags, joiners and
// variation selectors, limited to characters of Unicode 15 and earlier.
bool IsEmojiCodePoint(char32_t c) {
  if (c == 0x00A9 || c == 0x00AE || c == 0x200D || c == 0x20E3 || c == 0xFE0F) return true;
  if (c >= 0x203C && c <= 0x3299) return true;    // symbols, arrows, dingbats
  if (c >= 0x1F000 && c <= 0x1F9FF) return true;  // pictographs, flags, faces
  if (c >= 0xE0020 && c <= 0xE007F) return true;  // tag sequences
  // Symbols and Pictographs Extended-A as assigned up to Unicode 15.0.
  static constexpr std::array<std::pair<char32_t, char32_t>, 7> kExtA = {{{0x1FA70, 0x1FA7C},
                                                                          {0x1FA80, 0x1FA88},
                                                                          {0x1FA90, 0x1FABD},
                                                                          {0x1FABF, 0x1FAC5},
                                                                          {0x1FACE, 0x1FADB},
                                                                          {0x1FAE0, 0x1FAE8},
                                                                          {0x1FAF0, 0x1FAF8}}};
  // Both ends count as inside. The gaps between ranges are refused: 0x1FA7D lies after the first
  // range and before the second.
  for (const auto& [lo, hi] : kExtA)
    if (c >= lo && c <= hi) return true;
  return false;
}

// Built at the first call and kept, so the returned reference stays valid. Names must match
// exactly, capitals included.
const std::set<std::string>& Shapes() {
  static const std::set<std::string> shapes = {
      "circle", "triangle", "square", "rectangle", "pentagon", "hexagon", "octagon", "star", "cube",
      "sphere", "cone", "cylinder", "magnifier",
      // planets, traffic signs, chess pieces, soybeans and rice of the question bank
      "mercury", "venus", "mars", "jupiter", "sign_stop", "sign_no_entry", "sign_give_way",
      "sign_no_stopping", "sign_no_parking", "sign_parking", "sign_turn_left", "chess_pawn",
      "chess_knight", "chess_king", "chess_rook", "soybeans", "rice",
      // and those of the level pictures
      "racket", "shuttlecock", "stupa", "almost_equal"};
  return shapes;
}

// Without allow_text, "text" is no kind and ends up reported as an unknown key.
bool IsKind(const std::string& key, const PictureRules& rules) {
  return key == "emoji" || key == "digits" || key == "shape" || (rules.allow_text && key == "text");
}

}  // namespace

namespace {

// A missing key passes, as placement is optional. The number test must come before get<double>(),
// which throws on other types. Both bounds are allowed.
bool ShareInRange(const json& layer, const char* key, double lo, double hi) {
  if (!layer.contains(key)) return true;
  return layer[key].is_number() && layer[key].get<double>() >= lo && layer[key].get<double>() <= hi;
}

// A part of a scene: one emoji, shape or text, placed by its centre and sized as a share of
// the picture.
std::string LayerProblem(const json& layer) {
  if (!layer.is_object()) return "not an object";
  // `art` gathers the picture keys alone, since PictureProblem would refuse x, y, size and flip as
  // unknown.
  json art = json::object();
  for (const auto& [key, value] : layer.items()) {
    if (key == "x" || key == "y" || key == "size" || key == "flip") continue;
    if (key != "emoji" && key != "shape" && key != "text") return "unknown key " + key;
    art[key] = value;
  }
  if (art.size() != 1) return "needs exactly one of emoji, shape, text";
  if (!ShareInRange(layer, "x", 0, 1) || !ShareInRange(layer, "y", 0, 1))
    return "x and y must lie from 0 to 1";
  if (!ShareInRange(layer, "size", 0.05, 1.5)) return "size must lie from 0.05 to 1.5";
  if (layer.contains("flip") && !layer["flip"].is_boolean()) return "flip must be true or false";
  // allow_text is needed here because a part may be a text.
  return PictureProblem(art, {.allow_text = true});
}

}  // namespace

std::string PictureProblem(const json& p, const PictureRules& rules) {
  if (!p.is_object()) return "not an object";
  // With allow_text off, a scene falls through to the key loop and is refused there as an unknown
  // key.
  if (rules.allow_text && p.contains("scene")) {
    if (p.size() != 1) return "a scene stands alone, without a label or other keys";
    const json& layers = p["scene"];
    if (!layers.is_array() || layers.empty() || layers.size() > 6)
      return "a scene lists 1 to 6 parts";
    for (size_t k = 0; k < layers.size(); ++k)
      if (std::string why = LayerProblem(layers[k]); !why.empty())
        return "scene part " + std::to_string(k) + ": " + why;
    return {};
  }
  // Counts the picture forms; label and kind go along with a picture but don't make one. The
  // string test in this loop lets the code below call get<std::string>() without a throw.
  int kinds = 0;
  for (const auto& [key, value] : p.items()) {
    // `kind` names what the picture shows, for the checks of a file that asks for it.
    if (!IsKind(key, rules) && key != "label" && key != "kind") return "unknown key " + key;
    if (!value.is_string()) return key + " is not a text";
    if (key != "label" && key != "kind") ++kinds;
  }
  // The one pair allowed: a shape "circle" with a text "A" counts two kinds and passes, while an
  // emoji with a shape also counts two and is refused.
  const bool text_in_shape =
      rules.allow_text && kinds == 2 && p.contains("shape") && p.contains("text");
  if (kinds != 1 && !text_in_shape)
    return rules.allow_text
               ? "needs exactly one of emoji, digits, shape, text (or a shape with a text)"
               : "needs exactly one of emoji, digits, shape";
  if (p.contains("emoji")) {
    std::vector<char32_t> cps;
    const std::string e = p["emoji"].get<std::string>();
    if (!DecodeUtf8(e, cps) || cps.empty()) return "empty or malformed emoji";
    // Joiners, variation selectors and tags pass IsEmojiCodePoint but show nothing alone, so at
    // least one other character must be present.
    bool pictograph = false;
    for (char32_t c : cps) {
      if (!IsEmojiCodePoint(c)) return "emoji holds a non-emoji character";
      if (c != 0x200D && c != 0xFE0F && c != 0x20E3 && !(c >= 0xE0020 && c <= 0xE007F))
        pictograph = true;
    }
    if (!pictograph) return "emoji holds only joiners";
  }
  // Bytes can be counted here, since only ASCII digits pass. The value is a text, so leading zeros
  // such as "007" are kept.
  if (p.contains("digits")) {
    const std::string d = p["digits"].get<std::string>();
    if (d.empty() || d.size() > 6 ||
        !std::all_of(d.begin(), d.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return "digits must be 1 to 6 decimal digits";
  }
  if (p.contains("shape") && Shapes().count(p["shape"].get<std::string>()) == 0)
    return "unknown shape";
  // Four code points may take up to 16 bytes, so the decoded length is tested. '#' is refused as a
  // line break.
  if (p.contains("text")) {
    const std::string t = p["text"].get<std::string>();
    std::vector<char32_t> cps;
    if (!DecodeUtf8(t, cps) || cps.empty() || cps.size() > 4)
      return "text must be 1 to 4 characters";
    if (std::find(cps.begin(), cps.end(), U' ') != cps.end() ||
        std::find(cps.begin(), cps.end(), U'#') != cps.end())
      return "text holds a space or a line break";
  }
  // Unlike a text, a label may hold spaces; only its length and encoding are checked.
  if (p.contains("label")) {
    const std::string l = p["label"].get<std::string>();
    std::vector<char32_t> cps;
    if (!DecodeUtf8(l, cps) || cps.empty() || cps.size() > 12)
      return "label must be 1 to 12 characters";
  }
  return {};
}

}  // namespace content_test
