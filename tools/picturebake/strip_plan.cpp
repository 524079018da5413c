/*
 * Turns the question bank's JSON into checked strip plans, one per distinct strip name.
 * plan_strips walks the questions in order, parse_entry reads one question, and parse_picture
 * reads each of its pictures through small typed readers. A reader throws EntryError with the bare
 * problem, and the loops over pictures and scene parts catch it and put the position in front, so
 * a message grows from the inside out. PictureForms widens what parse_picture accepts; questions
 * are read with the narrow default.
 */
#include "tools/picturebake/strip_plan.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "tools/bakecommon/files.h"
#include "tools/picturebake/bake_error.h"
#include "tools/picturebake/emoji_text.h"

namespace picturebake {
namespace {

using bakecommon::EntryError;
using nlohmann::json;

constexpr std::size_t kMaxLabel = 12;  // characters: a label is a word or a unit
constexpr std::size_t kMaxDigits = 4;
constexpr std::size_t kMaxText = 4;  // characters: a syllable or a sign, drawn large

}  // namespace

// The size test comes first because it keeps begin() + 4 inside the string, and it also refuses a
// bare "spr_". The ranges are spelled out so that the result doesn't depend on the locale, and
// each byte of a non-ASCII letter fails them.
bool is_strip_name(const std::string& s) {
  return s.size() > 4 && s.rfind("spr_", 0) == 0 &&
         std::all_of(s.begin() + 4, s.end(), [](unsigned char c) {
           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '_';
         });
}

namespace {

// Returns a reference into `j`, so it lasts only as long as `j` does. On a value that isn't an
// object find gives end(), so that case is reported as a missing key too.
const json& field(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) throw EntryError(std::string("has no \"") + key + "\"");
  return *it;
}

std::string text_at(const json& j, const char* key) {
  // field has to run before j[key]: operator[] on a const json is undefined for a missing key.
  if (!field(j, key).is_string()) throw EntryError(std::string("\"") + key + "\" must be a text");
  std::string v = j[key].get<std::string>();
  if (v.empty()) throw EntryError(std::string("\"") + key + "\" is empty");
  return v;
}

// Checks the array lengths before indexing, then reads answer k before picture k so that a
// picture's error can quote its answer.
StripPlan parse_entry(const json& q) {
  if (!q.is_object()) throw EntryError("must be an object");
  StripPlan s;
  s.name = text_at(q, "strip");
  if (!is_strip_name(s.name))
    throw EntryError("strip \"" + s.name + "\" must be spr_ followed by letters, digits or _");
  const json& answers = field(q, "answers");
  const json& pictures = field(q, "pictures");
  if (!answers.is_array() || answers.size() != kFrames)
    throw EntryError("\"answers\" must list 4 answers");
  if (!pictures.is_array() || pictures.size() != kFrames)
    throw EntryError("\"pictures\" must list 4 pictures, one per answer");
  for (int k = 0; k < kFrames; ++k) {
    if (!answers[k].is_string()) throw EntryError("answer " + std::to_string(k) + " is not a text");
    s.answers[k] = answers[k].get<std::string>();
    try {
      s.frames[k] = parse_picture(pictures[k]);
    } catch (const EntryError& e) {
      // A bad third picture reads, for example: picture 2 (answer "Gajah"): "label" is empty.
      throw EntryError("picture " + std::to_string(k) + " (answer \"" + s.answers[k] +
                       "\"): " + e.what());
    }
  }
  // A frame is told apart from its neighbours by its picture alone.
  for (int a = 0; a < kFrames; ++a)
    for (int b = a + 1; b < kFrames; ++b) {
      // Compares the six pairs of frames. Equality covers every field of PictureSpec, so two
      // pictures with the same emoji but different labels count as different. Equal answers need
      // equal pictures, and different answers need different ones.
      const bool same_answer = s.answers[a] == s.answers[b];
      const bool same_picture = s.frames[a] == s.frames[b];
      if (same_answer != same_picture)
        throw EntryError("pictures " + std::to_string(a) + " and " + std::to_string(b) +
                         (same_picture ? " are equal but their answers differ"
                                       : " differ but their answers are equal"));
    }
  return s;
}

// A short text drawn large: a syllable or a sign, on one line.
std::string short_text(const json& j, const char* key) {
  std::string t = text_at(j, key);
  const auto chars = decode_utf8(t);
  if (!chars) throw EntryError(std::string(key) + " is not valid UTF-8");
  // The length counts code points, not bytes, so four accented letters pass even at eight bytes.
  // The lower bound of 1 is already held by text_at, which refuses an empty text.
  if (chars->size() > kMaxText || t.find_first_of(" #") != std::string::npos)
    throw EntryError(std::string(key) + " \"" + t +
                     "\" must be 1 to 4 characters without a space or #");
  return t;
}

// An emoji text the font can draw as pictures, and a shape that has its SVG.
std::string emoji_at(const json& j) {
  std::string v = text_at(j, "emoji");
  try {
    // Called only for its exception, the pieces are dropped. The exception is turned into an
    // EntryError so that the loops above can add their position to it.
    split_emoji(v);
  } catch (const std::invalid_argument& e) {
    throw EntryError("emoji \"" + v + "\" " + e.what());
  }
  return v;
}

std::string shape_at(const json& j) {
  std::string v = text_at(j, "shape");
  const auto& names = shape_names();
  if (std::find(names.begin(), names.end(), v) == names.end())
    throw EntryError("shape \"" + v + "\" is not one of the known shapes");
  return v;
}

std::string share_text(double v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

// Reads an optional number, with both bounds included. A missing key returns `fallback` without a
// range check, so a caller must pass one that lies in range. Whole numbers such as 1 are accepted
// as well.
double share_at(const json& j, const char* key, double fallback, double lo, double hi) {
  if (!j.contains(key)) return fallback;
  if (!j[key].is_number()) throw EntryError(std::string("\"") + key + "\" must be a number");
  const double v = j[key].get<double>();
  if (!(v >= lo && v <= hi))
    throw EntryError(std::string("\"") + key + "\" must lie from " + share_text(lo) + " to " +
                     share_text(hi));
  return v;
}

// Reads one scene part. With only its content given, the part sits at the centre (0.5, 0.5) at
// size 1, unflipped.
SceneLayer parse_layer(const json& j) {
  if (!j.is_object()) throw EntryError("must be an object");
  SceneLayer l;
  int kinds = 0;
  // Goes through every key, so a misspelt "sise" is an error instead of a silent default.
  for (const auto& [key, value] : j.items()) {
    if (key == "emoji" || key == "shape" || key == "text")
      ++kinds;
    else if (key != "x" && key != "y" && key != "size" && key != "flip")
      throw EntryError("has an unknown key \"" + key + "\"");
  }
  // This check lets the last branch below take "text" for granted, as one of the three is now
  // known to be present.
  if (kinds != 1) throw EntryError("needs exactly one of \"emoji\", \"shape\" or \"text\"");
  if (j.contains("emoji")) {
    l.kind = SceneLayer::Kind::emoji;
    l.value = emoji_at(j);
  } else if (j.contains("shape")) {
    l.kind = SceneLayer::Kind::shape;
    l.value = shape_at(j);
  } else {
    l.kind = SceneLayer::Kind::text;
    l.value = short_text(j, "text");
  }
  // Centres may sit a little past the room's edge; a part never outgrows half again the room.
  l.x = share_at(j, "x", 0.5, 0, 1);
  l.y = share_at(j, "y", 0.5, 0, 1);
  l.size = share_at(j, "size", 1, 0.05, 1.5);
  if (j.contains("flip")) {
    if (!j["flip"].is_boolean()) throw EntryError("\"flip\" must be true or false");
    l.flip = j["flip"].get<bool>();
  }
  return l;
}

std::vector<SceneLayer> parse_scene(const json& j) {
  // The array test comes first because size() on an object would count its keys.
  if (!j.is_array() || j.empty() || j.size() > kMaxSceneLayers)
    throw EntryError("\"scene\" must list 1 to " + std::to_string(kMaxSceneLayers) + " parts");
  std::vector<SceneLayer> layers;
  for (std::size_t k = 0; k < j.size(); ++k) {
    try {
      // Parts keep their order in the file, which is the order they are stacked in, bottom first.
      layers.push_back(parse_layer(j[k]));
    } catch (const EntryError& e) {
      throw EntryError("scene part " + std::to_string(k) + ": " + e.what());
    }
  }
  return layers;
}

}  // namespace

// Counts the content keys first and picks the branch afterwards, so a picture with two contents is
// refused, not settled by branch order. The one pair let through is a shape with a text, and only
// when `forms.text` is set.
PictureSpec parse_picture(const json& j, const PictureForms& forms) {
  if (!j.is_object()) throw EntryError("must be an object");
  PictureSpec p;
  int kinds = 0;
  for (const auto& [key, value] : j.items()) {
    // Without `forms.text`, "text" and "scene" fall through to the unknown-key error and are never
    // counted.
    if (key == "emoji" || key == "digits" || key == "shape" ||
        (forms.text && (key == "text" || key == "scene"))) {
      ++kinds;
    } else if (key != "label" && key != "kind") {  // the kind is for the content checks
      throw EntryError("has an unknown key \"" + key + "\"");
    }
  }
  // A text may also stand inside a shape (the number in a magnifying glass).
  const bool text_in_shape = forms.text && kinds == 2 && j.contains("shape") && j.contains("text");
  if (kinds != 1 && !text_in_shape)
    throw EntryError(forms.text ? "needs exactly one of \"emoji\", \"digits\", \"shape\", "
                                  "\"text\" or \"scene\", or a \"shape\" with a \"text\""
                                : "needs exactly one of \"emoji\", \"digits\" or \"shape\"");
  if (j.contains("emoji")) {
    p.kind = PictureSpec::Kind::emoji;
    p.value = emoji_at(j);
  } else if (j.contains("digits")) {
    p.kind = PictureSpec::Kind::digits;
    p.value = text_at(j, "digits");
    // Counting bytes is enough here, since the test beside it lets only ASCII digits through. The
    // value stays a text, so leading zeros such as "007" are kept.
    if (p.value.size() > kMaxDigits ||
        !std::all_of(p.value.begin(), p.value.end(), [](char c) { return c >= '0' && c <= '9'; }))
      throw EntryError("digits \"" + p.value + "\" must be 1 to 4 digits 0-9");
  } else if (j.contains("shape")) {
    p.kind = PictureSpec::Kind::shape;
    p.value = shape_at(j);
    // A shape with a text lands here because "shape" is tested before the final text branch; the
    // text goes to `inside` and `value` keeps the shape's name.
    if (text_in_shape) p.inside = short_text(j, "text");
  } else if (j.contains("scene")) {
    p.kind = PictureSpec::Kind::scene;
    p.layers = parse_scene(j["scene"]);
    // The same constant for each scene, so two scenes compare by their layers.
    p.value = "scene";
  } else {
    p.kind = PictureSpec::Kind::text;
    p.value = short_text(j, "text");
  }
  if (j.contains("label")) {
    // A scene tells its sentence by its parts alone.
    if (p.kind == PictureSpec::Kind::scene) throw EntryError("a scene carries no label");
    p.label = text_at(j, "label");
    const auto chars = decode_utf8(p.label);
    if (!chars) throw EntryError("label is not valid UTF-8");
    // Counted in code points, so a label of 12 accented letters passes though it takes more than
    // 12 bytes.
    if (chars->size() > kMaxLabel)
      throw EntryError("label \"" + p.label + "\" is longer than 12 characters");
  }
  return p;
}

std::string PictureSpec::describe() const {
  // Indexed by the value of Kind, so the order must match the enum; a new kind needs its word here
  // at the same place.
  const char* kinds[] = {"emoji", "digits", "shape", "text", "scene"};
  std::string out = std::string(kinds[static_cast<int>(kind)]);
  if (kind == Kind::scene) {
    out += " of";
    for (const SceneLayer& l : layers) out += " \"" + l.value + "\"";
  } else {
    out += " \"" + value + "\"";
  }
  // Gives, for example: shape "magnifier" holding "7", label "Tujuh".
  if (!inside.empty()) out += " holding \"" + inside + "\"";
  if (!label.empty()) out += ", label \"" + label + "\"";
  return out;
}

const std::vector<std::string>& shape_names() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. shape_at matches these names exactly, case included.
  static const std::vector<std::string> names = {
      "circle", "triangle", "square", "rectangle", "pentagon", "hexagon", "octagon", "star", "cube",
      "sphere", "cone", "cylinder", "magnifier",
      // planets, traffic signs, chess pieces, soybeans and rice: what no emoji shows
      "mercury", "venus", "mars", "jupiter", "sign_stop", "sign_no_entry", "sign_give_way",
      "sign_no_stopping", "sign_no_parking", "sign_parking", "sign_turn_left", "chess_pawn",
      "chess_knight", "chess_king", "chess_rook", "soybeans", "rice",
      // what the level pictures need beyond emoji: a bare racket, a shuttle, a stupa temple, the
      // sign ≈ the face lacks
      "racket", "shuttlecock", "stupa", "almost_equal"};
  return names;
}

// Groups questions by strip name. With entries 0, 1 and 2 naming spr_a, spr_b and spr_a, the
// result is two strips, spr_a with entries {0, 2} and spr_b with {1}.
std::vector<StripPlan> plan_strips(const json& doc, const std::string& file) {
  if (!doc.is_object() || !doc.contains("questions") || !doc["questions"].is_array())
    throw BakeError(file, "needs {\"questions\": [...]}");
  std::vector<StripPlan> strips;
  // Holds positions in `strips`, not pointers, because push_back may move the elements.
  std::map<std::string, std::size_t> by_name;
  const json& questions = doc["questions"];
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const std::string where = "entry " + std::to_string(i);
    StripPlan entry =
        bakecommon::read_entry(file, where, [&] { return parse_entry(questions[i]); });
    entry.entries = {static_cast<int>(i)};
    // strips.size() is the position the entry will take if it is new. The name is copied into the
    // map here, before the entry is moved away.
    const auto [it, fresh] = by_name.try_emplace(entry.name, strips.size());
    if (fresh) {
      strips.push_back(std::move(entry));
      continue;
    }
    StripPlan& shared = strips[it->second];
    const std::string first = "entry " + std::to_string(shared.entries.front());
    const std::string pair = where + " shares strip " + entry.name + " with " + first;
    // Compared place by place: the same four answers in another order don't match, because frame k
    // must show answer k for each entry that shares the strip.
    for (int k = 0; k < kFrames; ++k) {
      if (entry.answers[k] != shared.answers[k])
        throw BakeError(file, pair + ", but answer " + std::to_string(k) + " is \"" +
                                  shared.answers[k] + "\" in " + first + " and \"" +
                                  entry.answers[k] + "\" in " + where);
      if (!(entry.frames[k] == shared.frames[k]))
        throw BakeError(file, pair + ", but picture " + std::to_string(k) + " is " +
                                  shared.frames[k].describe() + " in " + first + " and " +
                                  entry.frames[k].describe() + " in " + where);
    }
    // Indices arrive in rising order, so front() stays the first user of the strip, the one that
    // messages name.
    shared.entries.push_back(static_cast<int>(i));
  }
  if (strips.empty()) throw BakeError(file, "lists no questions");
  return strips;
}

// The path also serves as the file name in error messages.
std::vector<StripPlan> read_strip_plan(const std::string& path) {
  return plan_strips(bakecommon::read_json(path), path);
}

}  // namespace picturebake
