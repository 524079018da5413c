// The names of every stored value, spelled as the saves on players' phones hold them, and the
// one way a gained hint reaches the owned count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "persistence/counts.h"
#include "persistence/ini_store.h"
#include "shell/game_state.h"
#include "shell/hint_kinds.h"
#include "shell/save_layout.h"
#include "tests/persistence/temp_folder.h"

namespace {

using namespace game;
using namespace game::saves;

// Joins a slot's three parts into one string, so a mismatch shows at once whether the file, the
// section or the key moved. For mode_locked(2) in kMode it gives "game_save.ini [Mode] Locked 2".
std::string spelled(const SaveSlot& s) {
  return std::string(s.section.file) + " [" + std::string(s.section.name) + "] " + s.key;
}

TEST(SaveLayout, EveryNameIsSpelledAsStoredSaves) {
  // The right-hand strings are written out, not built from the constants, so a renamed constant or
  // a changed key builder fails here instead of silently looking up a key that existing saves do
  // not hold. Whole numbers must print without decimals: level_key(10.0, "umum") gives "10 umum",
  // not "10.0 umum".
  const std::vector<std::pair<SaveSlot, const char*>> rows = {
      {{kMusic, std::string(kMusicOn)}, "game_setting.ini [Music] Enabled"},
      {{kTutorial, lesson_open(kChallengeLessons, 1)}, "game_save.ini [Tutorial] Challenge 1"},
      {{kTutorial, challenge_lessons_done()}, "game_save.ini [Tutorial] Challenge 3"},
      {{kTutorial, lesson_open(kLessonModes[1], 1)}, "game_save.ini [Tutorial] Time Trial 1"},
      {{kTutorial, time_trial_lesson_done()}, "game_save.ini [Tutorial] Time Trial 2"},
      {{kTutorial, std::string(kChallengeNoticeShown)}, "game_save.ini [Tutorial] T1 SHOWN"},
      {{kTutorial, std::string(kTimeTrialNoticeShown)}, "game_save.ini [Tutorial] T2 SHOWN"},
      {{kMode, mode_locked(2)}, "game_save.ini [Mode] Locked 2"},
      {{kLevels, level_key(10.0, "umum")}, "game_save.ini [Levels] 10 umum"},
      {{kLevels, levels_done("sport")}, "game_save.ini [Levels] sport"},
      {{kGotHint, level_key(2, "tech")}, "game_save.ini [Got Hint] 2 tech"},
      {{kGotHint2, std::string(kCompletedFive)}, "game_save.ini [Got Hint2] completed 5"},
      {{kGotHint3, bonus_reached(200)}, "game_save.ini [Got Hint3] 200"},
      {{kGotHint4, perfect_run(1, 25)}, "game_save.ini [Got Hint4] 1 perfect 25"},
      {{kHints, std::string(kBought)}, "game_save.ini [Hints] bought"},
      {{kLastMode, std::string(kLastModeCard)}, "game_save.ini [Last Mode] Mode"},
      {{kLastMode, std::string(kLastSubmodeCard)}, "game_save.ini [Last Mode] Submode"},
      {{kBestScore, runs_played(1)}, "game_save.ini [Score] played 1"},
      {{kBestScore, record_right(0)}, "game_save.ini [Score] benar 0"},
      {{kBestShare, record_questions(1)}, "game_save.ini [Benar] jumlah 1"},
      {{kBestShare, record_seconds(0)}, "game_save.ini [Benar] waktu 0"},
      {{kBestScore, record_score(1)}, "game_save.ini [Score] nilai 1"},
      {{kShop, std::string(kCoin)}, "dat.sav [pg] coin"},
      {{kShop, std::string(kVideosLeft)}, "dat.sav [pg] video played"},
      {{kShop, stock(3)}, "dat.sav [pg] point3"},
      {{kShop, std::string(kShopDay)}, "dat.sav [pg] dc"},
      {{kShop, std::string(kBoughtItem)}, "dat.sav [pg] bought item"},
  };
  for (const auto& [slot, want] : rows) EXPECT_EQ(spelled(slot), want);
}

TEST(HintKinds, EachKindHasItsOwnedKeyShopNameAndDayStock) {
  // Columns: kind, key of the owned count, shop name, price, full day's stock.
  const std::vector<std::tuple<HintKind, const char*, const char*, int, int>> rows = {
      {HintKind::Normal, "Hint1", "NORMAL HINT", 2, 3},
      {HintKind::Special, "Hint2", "SPECIAL HINT", 3, 2},
      {HintKind::FiftyFifty, "Hint3", "50 | 50", 2, 3},
      {HintKind::TimeStopper, "Hint4", "TIME STOPPER", 3, 2},
  };
  // The loop visits just the rows above, so a kind added to kHintKinds without a row would go
  // unchecked if the sizes were not compared first.
  ASSERT_EQ(rows.size(), kHintKinds.size());
  for (const auto& [kind, key, name, price, stock] : rows) {
    const HintInfo& h = hint_info(kind);
    EXPECT_EQ(h.save_key, key);
    EXPECT_EQ(h.shop_name, name);
    EXPECT_EQ(h.price, price) << name;
    EXPECT_EQ(h.full_stock, stock) << name;
  }
}

// A grant reads the owned count, adds and writes it back, kept within the stored range; a
// reward also counts it for the reward display.
TEST(HintKinds, GrantAddsWithinTheStoredRange) {
  struct Row {
    HintKind kind;
    const char* stored;  // the owned count as the file holds it; empty for none
    int amount;
    int want;
  };
  // A missing count starts at 0, so adding 1 gives 1. A stored -3 is lifted to 0 before the
  // addition, giving 1 and not -2. At the top, 99998 + 3 = 100001 is held at kMaxCount, and 1e12
  // is past the range before anything is added.
  const std::vector<Row> rows = {
      {HintKind::Normal, "", 1, 1},
      {HintKind::FiftyFifty, "4", 3, 7},
      {HintKind::TimeStopper, "-3", 1, 1},
      {HintKind::Special, "99998", 3, store::kMaxCount},
      {HintKind::FiftyFifty, "1e12", 2, store::kMaxCount},
  };
  for (const Row& r : rows) {
    // A new folder for each row keeps one row's count out of the next.
    store::testing::TempFolder dir;
    const std::string path = dir.file(kHints.file);
    const std::string key(hint_info(r.kind).save_key);
    // With an empty stored value no file is written, so that row grants into a save that does not
    // exist yet.
    if (*r.stored) store::testing::write_bytes(path, "[Hints]\n" + key + "=" + r.stored + "\n");
    GameState g;
    {
      // The inner block ends the writer's life before the file is opened again below. If close()
      // fails the test stops there, since the count read afterwards would say nothing about the
      // grant.
      store::IniFile save(path);
      reward_hint(g, save, r.kind, r.amount);
      ASSERT_TRUE(save.close());
    }
    const store::IniFile save(path);
    // The default of -1 marks a missing key; no row wants it, so a grant that wrote nothing cannot
    // pass.
    EXPECT_EQ(save.read(kHints.name, key, -1), r.want) << key << " from " << r.stored;
    ASSERT_EQ(g.get.size(), kHintKinds.size());
    // The display gets the full amount even when the stored count is capped: the 1e12 row shows 2.
    // GameState is new for each row, so nothing adds up between rows.
    EXPECT_EQ(g.get[index_of(r.kind)], r.amount);
  }
}

}  // namespace
