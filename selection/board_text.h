#pragma once
// What the info board writes under the carousel card, laid out in the fact font: the
// description of the card shown and the items under it. Also the board's fixed spacing.
#include <string>
#include <vector>

#include "engine/runtime.h"

namespace game {

constexpr double kIconScale = 0.5;           // item icons and hint icons
constexpr double kCategoryIconScale = 0.35;  // the category icons of the progress lines
constexpr double kPaperScale = 0.4;
constexpr double kIconGap = 8;           // between an icon and its text
constexpr double kItemGap = 12;          // between the description and the items, and between items
constexpr double kRunLineStep = 28;      // the run-length lines under "Keterangan:"
constexpr double kStatRow = 44;          // the lines of the category board
constexpr double kColumnGap = 20;        // the right column starts this far right of the centre
constexpr double kHintLeft = 62;         // the 50:50 count on the submode board
constexpr double kLessonBoxShift = -20;  // the lesson row box sits a little above its buttons

struct BoardItem {
  const char* icon = nullptr;  // sprite name, or none
  double icon_scale = kIconScale;
  double indent = 0;  // text start, right of the description's left edge
  double top = 0;     // below the description's top
  std::string text;   // wrapped
  double width = 0;   // the width it was wrapped to
};

struct BoardText {
  std::string body;  // wrapped to the description width
  std::vector<BoardItem> items;
  double bottom = 0;  // below the description's top, where the last line ends
};

// The texts of card `card` on the mode carousel (`modes`) or the submode carousel, for a
// description `width` pixels wide.
BoardText board_text(eng::Runtime& rt, bool modes, int card, double width);

// The progress line of category `c` ("Olahraga : 2/3") is drawn in two parts, the name and
// from the colon on, so the colons line up also in a proportional font.
std::string category_count(int done, int levels);
// Where the colons of the progress lines stand, right of the names' left edge.
double colon_column(eng::Runtime& rt);

}  // namespace game
