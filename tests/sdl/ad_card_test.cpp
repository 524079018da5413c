// The video stand-in reports what an ad network would: a close before the countdown is a
// skip, after it a completed video; other presses do nothing.
#include "platform/sdl/ad_card.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/recording_canvas.h"
#include "engine/text.h"

namespace {

using sdl::AdCard;

// The boundary belongs to the finished side: a close one millisecond short of kCountdownMs still
// counts as a skip, and a close at exactly kCountdownMs counts as completed. The back key follows
// the same rule as the close control.
TEST(AdCardTest, ClosingBeforeTheCountdownSkipsAndAfterItCompletes) {
  enum class Press { CloseControl, BackKey, Elsewhere };
  struct Row {
    const char* what;
    std::uint64_t at_ms;  // after opening
    Press press;
    std::optional<eng::AsyncKind> outcome;
  };
  const std::vector<Row> rows{
      {"close at once", 100, Press::CloseControl, eng::AsyncKind::VideoSkipped},
      {"close just before the end", AdCard::kCountdownMs - 1, Press::CloseControl,
       eng::AsyncKind::VideoSkipped},
      {"close at the end", AdCard::kCountdownMs, Press::CloseControl,
       eng::AsyncKind::VideoCompleted},
      {"back key early", 2000, Press::BackKey, eng::AsyncKind::VideoSkipped},
      {"back key late", 9000, Press::BackKey, eng::AsyncKind::VideoCompleted},
      {"a tap beside the control", 9000, Press::Elsewhere, std::nullopt},
  };
  for (const Row& r : rows) {
    AdCard card;
    // The card opens at a non-zero clock time so that elapsed time has to be measured from open().
    // Counted from zero, the first row's 50,100 ms would already be past the countdown and would
    // wrongly complete.
    const std::uint64_t opened = 50'000;
    card.open(opened);
    ASSERT_TRUE(card.showing());
    eng::InputQueue q;
    // A frame with nothing pressed never closes the card.
    EXPECT_FALSE(card.update(q.next_frame(), opened + r.at_ms).has_value()) << r.what;
    // The close control reaches beyond its own point: 30 right and 30 up of it still hits, while
    // 80 to the left misses.
    if (r.press == Press::BackKey)
      q.key_down(eng::kKeyBack);
    else if (r.press == Press::CloseControl)
      q.touch_down(0, AdCard::kCloseX + 30, AdCard::kCloseY - 30);
    else
      q.touch_down(0, AdCard::kCloseX - 80, AdCard::kCloseY);
    // The clock reads the same as in the empty frame above, so the outcome can come only from the
    // press and not from time passing.
    EXPECT_EQ(card.update(q.next_frame(), opened + r.at_ms), r.outcome) << r.what;
    // The card hides exactly when it reports an outcome; a press that misses leaves it showing.
    EXPECT_EQ(card.showing(), !r.outcome.has_value()) << r.what;
  }
}

TEST(AdCardTest, TheCardCountsDownWholeSecondsAndSaysSo) {
  eng::Assets assets;
  eng::FontInfo f;
  f.name = "fnt_test";
  f.size = 10;
  f.height = f.line_height = 12;
  f.fallback_advance = 6;
  eng::FontId font = assets.add_font(f);
  eng::TextMeasure measure(assets);
  eng::NullCanvas sink;
  eng::RecordingCanvas canvas(sink);
  eng::Draw d(canvas, assets, measure);
  AdCard card;
  card.open(1000);
  struct Row {
    std::uint64_t now_ms;
    int left;
    const char* shown;
  };
  // Seconds are rounded up: at 1001 there are 4999 ms left, which still shows 5, and at 5999 the
  // last millisecond still shows 1. Zero is reached only at 6000, where a word takes the number's
  // place.
  for (const Row& r : std::vector<Row>{
           {1000, 5, "5"}, {1001, 5, "5"}, {2000, 4, "4"}, {5999, 1, "1"}, {6000, 0, "Selesai"}}) {
    EXPECT_EQ(card.seconds_left(r.now_ms), r.left) << r.now_ms;
    canvas.begin_frame();
    card.draw(d, font, r.now_ms);
    canvas.end_frame();
    EXPECT_TRUE(canvas.find_text("Video iklan")) << r.now_ms;
    bool found = false;
    // The whole text must match, so the count has to be drawn as a text of its own and a digit
    // inside a longer line would not do.
    for (const eng::TextDraw& t : canvas.texts()) found |= t.text == r.shown;
    EXPECT_TRUE(found) << r.now_ms << ": " << r.shown;
  }
}

}  // namespace
