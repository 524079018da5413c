#pragma once
// Where every value the game keeps lives: its file, its section and its key. Saves already on
// players' phones hold exactly these names, so none of them may change. Keys built from a
// number print it whole ("2 sport", "point3", "1 perfect 25").
#include <array>
#include <string>
#include <string_view>

#include "persistence/ini_store.h"
#include "persistence/save_files.h"

namespace game {

// A section of one save file.
struct SaveSection {
  std::string_view file;
  std::string_view name;
};

// One stored value.
struct SaveSlot {
  SaveSection section;
  std::string key;
};

namespace saves {

// game_setting.ini
inline constexpr SaveSection kMusic{store::kSettingFile, "Music"};
inline constexpr std::string_view kMusicOn = "Enabled";

// game_save.ini: lessons open ("Challenge 2", "Time Trial 1") and the unlock notices shown.
inline constexpr SaveSection kTutorial{store::kSaveFile, "Tutorial"};
inline constexpr std::string_view kChallengeLessons = "Challenge";
inline constexpr std::string_view kTimeTrialLessons = "Time Trial";
// By row of the lesson board.
inline constexpr std::array<std::string_view, 2> kLessonModes{kChallengeLessons, kTimeTrialLessons};
inline std::string lesson_open(std::string_view lessons, int n) {
  return store::key(lessons, " ", n);
}
// Set when the lesson after the last one opens: that mode's tutorial is done.
inline std::string challenge_lessons_done() { return lesson_open(kChallengeLessons, 3); }
inline std::string time_trial_lesson_done() { return lesson_open(kTimeTrialLessons, 2); }
inline constexpr std::string_view kChallengeNoticeShown = "T1 SHOWN";
inline constexpr std::string_view kTimeTrialNoticeShown = "T2 SHOWN";

// The lock of mode card m (1 Challenge, 2 Time Trial).
inline constexpr SaveSection kMode{store::kSaveFile, "Mode"};
inline std::string mode_locked(int card) { return store::key("Locked ", card); }

// Level L of a category open, and the category's count of levels completed.
inline constexpr SaveSection kLevels{store::kSaveFile, "Levels"};
inline std::string level_key(double level, std::string_view category) {
  return store::key(level, " ", category);
}
inline std::string levels_done(std::string_view category) { return std::string(category); }

// Rewards granted once: "Got Hint" and "Got Hint2" by level_key(L, category) of the level
// after the one solved, "Got Hint2" also for five levels completed, "Got Hint3" for the two
// Full Time bonus scores, "Got Hint4" for a run of submode m and q questions all right.
inline constexpr SaveSection kGotHint{store::kSaveFile, "Got Hint"};
inline constexpr SaveSection kGotHint2{store::kSaveFile, "Got Hint2"};
inline constexpr SaveSection kGotHint3{store::kSaveFile, "Got Hint3"};
inline constexpr SaveSection kGotHint4{store::kSaveFile, "Got Hint4"};
inline constexpr std::string_view kCompletedFive = "completed 5";
inline std::string bonus_reached(int score) { return store::key(score); }
inline std::string perfect_run(double mode, double questions) {
  return store::key(mode, " perfect ", questions);
}

// Hints owned, one key per hint kind (shell/hint_kinds.h), and the serial of the last
// purchase that landed here (shop/purchase_record.h).
inline constexpr SaveSection kHints{store::kSaveFile, "Hints"};
inline constexpr std::string_view kBought = "bought";

// The carousel cards chosen last.
inline constexpr SaveSection kLastMode{store::kSaveFile, "Last Mode"};
inline constexpr std::string_view kLastModeCard = "Mode";
inline constexpr std::string_view kLastSubmodeCard = "Submode";

// The Time Trial records of submode m: the best-score run and the best-share run, each with
// its right answers, questions, seconds left (Full Time only) and score; and runs played.
inline constexpr SaveSection kBestScore{store::kSaveFile, "Score"};
inline constexpr SaveSection kBestShare{store::kSaveFile, "Benar"};
inline std::string runs_played(int mode) { return store::key("played ", mode); }
inline std::string record_right(int mode) { return store::key("benar ", mode); }
inline std::string record_questions(int mode) { return store::key("jumlah ", mode); }
inline std::string record_seconds(int mode) { return store::key("waktu ", mode); }
inline std::string record_score(int mode) { return store::key("nilai ", mode); }

// dat.sav: coins, videos left today, the stock of shop item i, the day of the last visit
// (plus store::kDayOffset), and the serial and item of the last purchase paid.
inline constexpr SaveSection kShop{store::kDatFile, "pg"};
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kVideosLeft = "video played";
inline std::string stock(int item) { return store::key("point", item); }
inline constexpr std::string_view kShopDay = "dc";
inline constexpr std::string_view kBoughtItem = "bought item";

}  // namespace saves

}  // namespace game
