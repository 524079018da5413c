/*
 * Collects the typed answer in text and draws it over one box per character of the right answer.
 * Hardware keys come in through take_keys, on-screen ones through type_char and backspace, and
 * fill_given then appends the characters that need no typing. fixedText is the prefix locked by
 * hints, and neither backspace nor clear goes below it.
 */
#include "challenge/obj_inputBoxes.h"

#include "challenge/obj_key.h"
#include "challenge/obj_questBox.h"
#include "engine/runtime.h"
#include "shell/palette.h"
#include "shell/text_util.h"

namespace game {

namespace {
constexpr int kRepeatDelay = 15;
const std::string kNoAnswer;

// The codes of letter and digit keys equal their ASCII capitals and digits, so the code itself is
// the character; 0 stands for a key that types nothing.
char key_char(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return static_cast<char>(code);
  return 0;
}
}  // namespace

void obj_inputBoxes::on_create() { sprite_index = rt().assets().need_sprite("spr_boxTex"); }

const std::string& obj_inputBoxes::answer() const {
  auto* box = rt().first<obj_questBox>();
  return box != nullptr ? box->correct_answer : kNoAnswer;
}

void obj_inputBoxes::fill_given() {
  const std::string& a = answer();
  while (text.size() < a.size() && given(a[text.size()])) text.push_back(a[text.size()]);
}

void obj_inputBoxes::type_char(char c) {
  if (text.size() < answer().size()) text.push_back(c);
  fill_given();
}

void obj_inputBoxes::backspace() {
  const std::string& a = answer();
  if (text.size() <= fixedText.size()) return;
  // Looks at the answer, not at text: on_update has put text in capitals, so a filled small letter
  // there would pass for a typed one.
  auto last_given = [&] { return text.size() <= a.size() && given(a[text.size() - 1]); };
  const bool was_given = last_given();
  // For the answer "A-B", "A-B" loses only its "B", but "A-" loses the given "-" and then the "A"
  // that brought it in. Without that second removal the player could not get back past a filled
  // character.
  text.pop_back();
  if (!was_given) return;
  while (text.size() > fixedText.size() && last_given()) text.pop_back();
  if (text.size() > fixedText.size()) text.pop_back();
}

void obj_inputBoxes::clear() { text = upper(fixedText); }

void obj_inputBoxes::key_went_down(int code) {
  const auto& in = rt().input();
  if (char c = key_char(code); c != 0 && given(c) == false && text.size() < answer().size()) {
    text.push_back(c);
    fill_given();
  }
  if (code == eng::kKeyDelete && !in.key_is_held(eng::kKeyCtrl)) backspace();
}

void obj_inputBoxes::on_update() {
  take_keys();
  // Last, so that what this frame typed and filled is in capitals before the check (which
  // runs after the row) judges it. Answers are plain ASCII (the level table checks it).
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
}

void obj_inputBoxes::take_keys() {
  const auto& in = rt().input();
  if (in.key_released.any()) {
    holdKey = 0;
    alarm[0] = -1;
  }
  // A lesson that locks the on-screen keyboard locks typing on a hardware one too, or a key
  // pressed early would stand in the row where the lesson's own step puts the first character.
  if (auto* k = rt().first<obj_key>(); k != nullptr && k->enabled == 0) {
    holdKey = 0;
    alarm[0] = -1;
    return;
  }
  // Keys that go down in the same frame are all handled, in code order, and the last of them is
  // the one that repeats.
  for (int code = 0; code < eng::kKeyCount; ++code) {
    if (!in.key_down(code)) continue;
    alarm[0] = kRepeatDelay;
    held_code_ = code;
    key_went_down(code);
  }
  // Once holdKey is set the held key acts again each frame, except in a frame with a fresh press,
  // which the loop above has already handled.
  if (holdKey == 1 && !in.key_pressed.any() && in.key_is_held(held_code_))
    key_went_down(held_code_);
}

void obj_inputBoxes::on_timer(int i) {
  if (i == 0 && rt().input().key_is_held(held_code_)) holdKey = 1;
}

void obj_inputBoxes::on_end_update() {
  // Allows the next hint: the values start at 0 and 1, a hint makes them 1 and 1, and this step
  // makes them 1 and 2.
  if (length == lastLength) ++lastLength;
}

void obj_inputBoxes::on_draw(eng::Draw& d) {
  const std::string& a = answer();
  const auto& info = rt().assets().sprite_info(sprite_index);
  const double w = info.width, n = static_cast<double>(a.size());
  d.set_font(rt().assets().need_font("fnt_input"));
  d.set_color(eng::kBlack);
  d.set_align(eng::HAlign::Center, eng::VAlign::Middle);
  // Boxes stand w + 2 apart around x: with w = 40 and two characters the centres are x - 22 and x
  // + 20.
  auto centre = [&](std::size_t i) { return x - (w + 2) * n / 2 + i * (w + 2) + w / 2; };
  const double cy = y - info.yorigin + info.height / 2.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // fixedText keeps the answer's own case, so given() can still tell a revealed letter from a
    // filled one.
    const bool revealed = i < fixedText.size() && !given(fixedText[i]);
    const eng::Color tint = revealed ? kRevealed : given(a[i]) ? kGiven : eng::kWhite;
    if (a[i] != ' ')
      d.sprite_ext(sprite_index, 0, centre(i) - w / 2 + info.xorigin, y, 1, 1, 0, tint, 1);
    // Shows a given character before the typing reaches it. Once text covers the box the loop
    // below draws it instead, so it is not drawn twice.
    if (a[i] != ' ' && given(a[i]) && text.size() < i + 1)
      d.text(centre(i), cy, upper(std::string_view(&a[i], 1)));
  }
  for (std::size_t i = 0; i < text.size() && i < a.size(); ++i)
    if (text[i] != ' ') d.text(centre(i), cy, std::string_view(&text[i], 1));
  d.reset();
}

}  // namespace game
