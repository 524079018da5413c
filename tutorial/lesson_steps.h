#pragma once
// The steps of the three lessons: one table a lesson, one row a step, in the order the player
// meets them. A row holds the step's text, where its tooltip stands, its size and glide, the
// parts of the screen it lights, the word labels it shows and what completes it. Adding or
// moving a step is one row in lesson_steps.cpp (and its text in content/lessons.json).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace game {

enum class Lesson : std::uint8_t { Challenge1, Challenge2, TimeTrial };
inline constexpr std::array kLessons{Lesson::Challenge1, Lesson::Challenge2, Lesson::TimeTrial};

// What completes a step, and what the guide switches on while the step waits for it.
enum class Wait : std::uint8_t {
  Text,   // a touch anywhere
  Key,    // a character in the answer row; the keyboard is on meanwhile
  Hint1,  // a character in the answer row from the normal hint, one given for the step
  Hint2,  // a touch lifted over the special-hint button, one hint given for the step
  Full,   // never: free answering, the keyboard, check and clear on
  Open,   // never: free answering as Full, both hint buttons off
  Close,  // a touch, which ends the lesson
};

// The name the guide's `next` holds while a step waits.
std::string_view wait_name(Wait w);
// Whether a touch completes the step.
constexpr bool is_touch_wait(Wait w) { return w == Wait::Text || w == Wait::Close; }
// Whether the step opens free answering, which only the answer check ends.
constexpr bool is_free_answering(Wait w) { return w == Wait::Full || w == Wait::Open; }

// Where a step's tooltip stands: a point of the screen, the screen's centre held there every
// frame (no glide), the corner the box touches at the step's size, or (at x) just over the
// picture row, clear of the pictures.
enum class Anchor : std::uint8_t { Point, Held, TopLeft, BottomRight, AbovePictures };
struct Target {
  double x = 0, y = 0;  // for Point and Held; x for AbovePictures
  Anchor anchor = Anchor::Point;
};

// The parts of the screen a step can light; each guide knows where those of its screen are.
enum class Lit : std::uint8_t {
  None,
  // Challenge
  Pictures,  // the picture row
  Picture1,  // one picture, from the left
  Picture2,
  Picture3,
  Lens,           // the inner part of the second lesson's picture, with its number
  QuestionBox,    // the whole question box
  AnswerRow,      // as wide as the answer in boxes, one box tall
  CheckAndClear,  // from the check button's left edge to the clear button's right edge
  KeyboardBand,   // the keyboard across the screen's width
  TryKeys,        // across the screen, from half a box above the answer row to the keyboard's foot
  AboveBar,       // everything above the bottom bar
  HintButtons,    // both hint buttons, to the screen's bottom-right corner
  NormalHint,
  SpecialHint,
  ClueBox,  // where the special hint's clue box opens
  // Time Trial
  Clock,
  TimeBar,
  QuestionText,  // a band across the question box, as tall as the question
  QuestionNumber,
  QuestionTotal,
  Answers,  // the four answer buttons
  TimeStopper,
  FiftyFifty,
};

// A word over the question that a step shows, and where it stands.
enum class LabelAt : std::uint8_t {
  OverPicture1,  // centred over that picture, just above the picture row
  OverPicture2,
  OverPicture3,
  LeftOfPictures,  // its right end at the pictures' left edge, at the question box's height
  OverQuestion,    // centred over the question box, just above the picture row
};
struct Label {
  std::string_view word;  // empty: no label
  LabelAt at = LabelAt::OverPicture1;
};

inline constexpr std::size_t kMaxLit = 2;
inline constexpr std::size_t kMaxLabels = 3;

struct LessonStep {
  std::string_view text;  // the key of its text in the lesson's texts; empty: a box only
  Target target;
  double size = 1;
  double glide = 0;  // the glide takes 20 x this many frames; unused where the target stays
  std::array<Lit, kMaxLit> lit{};
  std::array<Label, kMaxLabels> labels{};
  Wait wait = Wait::Text;
};

// The lesson's name in content/lessons.json.
std::string_view lesson_key(Lesson l);
// The lesson's steps; step n is entry n - 1.
std::span<const LessonStep> lesson_steps(Lesson l);

}  // namespace game
