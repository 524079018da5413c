/*
 * Lays out the three lessons as constant tables and turns Lesson and Wait values into the table,
 * JSON key or wait name that belongs to them. A LessonGuide takes its table's span once, when it
 * is constructed, and reads entry n - 1 for step n, so the row order is the order of play. Rows
 * hold text keys, which parse_lessons() checks against the JSON in both directions. Neighbouring
 * rows depend on each other: the box glides from the last row's place, and a row with glide 0
 * keeps the place of the row before it or is held at the centre.
 */
#include "tutorial/lesson_steps.h"

#include "engine/types.h"

namespace game {

namespace {

using enum Lit;
using enum LabelAt;
using enum Wait;

// These are doubles so that the fractions in the tables divide without truncation: H * 3 / 5 would
// drop its remainder in integer arithmetic.
constexpr double W = eng::kLayoutWidth, H = eng::kLayoutHeight;
// LessonGuide::step() marks a Held target as centred, and aim() then writes this point straight
// into the box each frame. Only the scale still has to arrive before the step counts as settled,
// so these rows leave glide at 0.
constexpr Target kCentre{W / 2, H / 2, Anchor::Held};
// The zeros are never used: step() works out the centre from the row's size and the tooltip
// sprite. At size 0.5 the centre lies a quarter of the sprite's width and height in from the
// corner, so changing the size in a row also moves its box.
constexpr Target kTopLeft{0, 0, Anchor::TopLeft};
// Here too step() replaces the zeros. At size 0.1 the centre ends up 0.05 of the sprite's width
// and height short of the right and bottom edges.
constexpr Target kBottomRight{0, 0, Anchor::BottomRight};
// Only x is taken from here. The height comes from the guide's anchored_y(), which is given the
// row's size, since a larger box needs its centre higher to stay clear of the pictures.
constexpr Target kAbovePictures{W / 2, 0, Anchor::AbovePictures};

// The words the first lesson writes over its three pictures, and the second over its one.
constexpr Label kSepakbola{"SEPAKBOLA", OverPicture3};
// Takes the place of kSepakbola in the free-answering row, standing at the same spot, so a row
// must list one of the two and not both.
constexpr Label kSepakbolaQ{"SEPAKBOLA  ?", OverPicture3};
// A word joins the labels one step after its picture is lit: step 12 lights Picture2, and this
// label appears from step 13. From step 14 the rows carry three labels, which is kMaxLabels; a
// fourth would not compile.
constexpr Label kPemain{"PEMAIN", OverPicture2};
constexpr Label kJumlah{"JUMLAH", OverPicture1};
// Follows the same pattern in the second lesson: shown from step 7, after the lens steps 5 and 6,
// and kept to the last row so that the reading stays visible during free answering.
constexpr Label kAngka0{"ANGKA 0", LeftOfPictures};
constexpr Label kPenemu{"PENEMU", OverQuestion};

// clang-format off
// The first Challenge lesson: the picture row stands for a question; the answer boxes, check,
// clear and the keyboard, tried with one key (the box over the title, clear of the pictures);
// this question's pictures read one by one; then free answering, the box shrunk into the corner.
constexpr LessonStep kChallenge1[] = {
  // text                  target              size glide lit                       labels                           completed by
  {"guess_first",          kCentre,            1,   0,    {},                       {},                              Text},
  {"picture_pieces",       kCentre,            1,   0,    {},                       {},                              Text},
  {"n_pictures",           {W / 2, H * 3 / 5}, 0.7, 0.3,  {Pictures},               {},                              Text},
  {"answer_boxes",         {W / 2, H * 3 / 5}, 0.7, 0,    {AnswerRow},              {},                              Text},
  {"check_and_clear",      {W / 2, H * 3 / 4}, 0.7, 0.1,  {CheckAndClear},          {},                              Text},
  {"type_on_keyboard",     {W / 2, H / 4},     0.9, 0.3,  {KeyboardBand},           {},                              Text},
  {"try_a_key",            kAbovePictures,     0.6, 0.1,  {TryKeys},                {},                              Key},
  {"question_next",        kAbovePictures,     0.6, 0,    {TryKeys},                {},                              Text},
  {"three_pictures",       {W / 2, H * 3 / 4}, 0.8, 0.3,  {Pictures},               {},                              Text},
  {"easiest_first",        {W / 2, H * 3 / 4}, 0.8, 0,    {Pictures},               {},                              Text},
  {"football_picture",     {W / 2, H * 3 / 4}, 0.8, 0,    {Picture3},               {},                              Text},
  {"player_picture",       {W / 2, H * 3 / 4}, 0.8, 0,    {Picture2},               {kSepakbola},                    Text},
  {"how_many",             {W / 2, H * 3 / 4}, 0.8, 0,    {Picture1},               {kSepakbola, kPemain},           Text},
  {"the_question",         {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionBox},            {kSepakbola, kPemain, kJumlah},  Text},
  {"answer_it",            {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionBox},            {kSepakbola, kPemain, kJumlah},  Text},
  {"answer_teaser",        {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionBox},            {kSepakbola, kPemain, kJumlah},  Text},
  {"",                     kBottomRight,       0.1, 0.4,  {AboveBar},               {kSepakbolaQ, kPemain, kJumlah}, Full},
};

// The second Challenge lesson: one picture with two elements read, the two hints explained and
// tried with one of each given, then free answering with the worked-out question in the corner.
constexpr LessonStep kChallenge2[] = {
  // text                  target              size glide lit                       labels                           completed by
  {"harder_kind",          kCentre,            1,   0,    {},                       {},                              Text},
  {"one_picture",          kCentre,            1,   0,    {},                       {},                              Text},
  {"two_elements",         {W / 2, H * 3 / 5}, 0.7, 0.3,  {QuestionBox},            {},                              Text},
  {"magnifying_glass",     {W / 2, H * 3 / 5}, 0.8, 0,    {Picture1},               {},                              Text},
  {"number_0",             {W / 2, H * 3 / 4}, 0.8, 0.1,  {Lens},                   {},                              Text},
  {"easier_element",       {W / 2, H * 3 / 4}, 0.8, 0,    {Lens},                   {},                              Text},
  {"searcher_or_inventor", {W / 2, H * 3 / 4}, 0.8, 0,    {Picture1},               {kAngka0},                       Text},
  {"the_question",         {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionBox},            {kAngka0, kPenemu},              Text},
  {"two_hints",            {W / 2, H * 3 / 4}, 0.8, 0,    {HintButtons},            {kAngka0, kPenemu},              Text},
  {"normal_hint",          {W / 2, H * 3 / 4}, 0.8, 0,    {NormalHint},             {kAngka0, kPenemu},              Text},
  {"special_hint",         {W / 2, H * 3 / 4}, 0.8, 0,    {SpecialHint},            {kAngka0, kPenemu},              Text},
  {"try_hints",            {W / 2, H * 3 / 4}, 0.6, 0,    {},                       {kAngka0, kPenemu},              Text},
  {"try_normal_hint",      {W / 2, H * 4 / 5}, 0.6, 0.1,  {AnswerRow, NormalHint},  {kAngka0, kPenemu},              Hint1},
  {"letter_locked",        {W / 2, H * 4 / 5}, 0.6, 0,    {AnswerRow},              {kAngka0, kPenemu},              Text},
  {"try_special_hint",     {W / 2, H * 4 / 5}, 0.6, 0,    {AnswerRow, SpecialHint}, {kAngka0, kPenemu},              Hint2},
  {"clue_box",             {W / 2, H * 3 / 5}, 0.8, 0.1,  {AnswerRow, ClueBox},     {kAngka0, kPenemu},              Text},
  {"guess_right",          {W / 2, H * 3 / 5}, 0.8, 0,    {AnswerRow, ClueBox},     {kAngka0, kPenemu},              Text},
  {"question_reminder",    kTopLeft,           0.5, 0.4,  {},                       {kAngka0, kPenemu},              Open},
};

// The Time Trial lesson: explanations over one question that stands still; the last touch
// records the lesson and opens the score panel.
constexpr LessonStep kTimeTrial[] = {
  // text                  target              size glide lit                       labels                           completed by
  {"multiple_choice",      kCentre,            1,   0,    {},                       {},                              Text},
  {"set_time",             kCentre,            1,   0,    {},                       {},                              Text},
  {"two_submodes",         kCentre,            1,   0,    {},                       {},                              Text},
  {"full_time",            kCentre,            1,   0,    {},                       {},                              Text},
  {"part_time",            kCentre,            1,   0,    {},                       {},                              Text},
  {"question_timer",       {W / 2, H * 3 / 4}, 0.8, 0.1,  {Clock},                  {},                              Text},
  {"time_bar",             {W / 2, H * 3 / 4}, 0.8, 0,    {TimeBar},                {},                              Text},
  {"question_sentence",    {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionText},           {},                              Text},
  {"question_number",      {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionNumber},         {},                              Text},
  {"total",                {W / 2, H * 3 / 4}, 0.8, 0,    {QuestionTotal},          {},                              Text},
  {"answer_options",       {W / 2, H / 4},     0.7, 0.2,  {Answers},                {},                              Text},
  {"two_hints",            {W / 2, H / 2},     0.8, 0.15, {},                       {},                              Text},
  {"time_stopper",         {W / 2, H / 2},     0.8, 0,    {TimeStopper},            {},                              Text},
  {"fifty_fifty",          {W / 2, H / 2},     0.8, 0,    {FiftyFifty},             {},                              Text},
  {"final_score",          {W / 2, H / 2},     0.8, 0,    {},                       {},                              Text},
  {"lesson_finished",      {W / 2, H / 2},     0.8, 0,    {},                       {},                              Close},
};
// clang-format on

}  // namespace

// The views point at string literals, so GuideStep and the guide's `next` can keep them without
// owning anything. An empty `next` means that the step is not waiting yet, so a name must never be
// empty.
std::string_view wait_name(Wait w) {
  switch (w) {
    case Text:
      return "text";
    // Unlike a touch wait, this one leaves can_click at 0, so no prompt is drawn. on_update() asks
    // wait_met() instead and completes the step without the click sound.
    case Key:
      return "key";
    case Hint1:
      return "hint1";
    case Hint2:
      return "hint2";
    case Full:
      return "full";
    case Open:
      return "open";
    // This touch bypasses complete(): on_update() sets over_, clears `next` and calls
    // close_lesson(). `state` does not advance, so the last row stays on show.
    case Close:
      return "close";
  }
  // Reached only by a value without a case. Its step could not complete, because on_update() skips
  // completion while `next` is empty.
  return {};
}

// parse_lessons() looks these strings up as member names, so renaming one without the JSON makes
// the parse report that lesson as missing.
std::string_view lesson_key(Lesson l) {
  switch (l) {
    case Lesson::Challenge1:
      return "challenge_1";
    case Lesson::Challenge2:
      return "challenge_2";
    case Lesson::TimeTrial:
      return "time_trial";
  }
  return {};
}

// The spans refer to static arrays and stay valid for the whole run. Their length comes from the
// array, so a new row raises step_count() by itself: kTimeTrial has 16 rows, and row(16) reads
// entry 15.
std::span<const LessonStep> lesson_steps(Lesson l) {
  switch (l) {
    case Lesson::Challenge1:
      return kChallenge1;
    case Lesson::Challenge2:
      return kChallenge2;
    case Lesson::TimeTrial:
      return kTimeTrial;
  }
  // A new Lesson needs a case above: with no rows step_count() is 0, and shown_step() would call
  // std::clamp with a lower bound of 1 above the upper one.
  return {};
}

}  // namespace game
