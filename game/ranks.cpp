#include "game/ranks.h"

#include <array>

#include "challenge/obj_buttonAnswer.h"
#include "challenge/obj_check.h"
#include "challenge/obj_clear.h"
#include "challenge/obj_hint.h"
#include "challenge/obj_hint2.h"
#include "challenge/obj_inputBoxes.h"
#include "challenge/obj_key.h"
#include "challenge/obj_questBox.h"
#include "shell/obj_ctrlPause.h"
#include "shell/obj_panel.h"
#include "timetrial/obj_buttonAnswer2.h"
#include "timetrial/obj_hint.h"
#include "timetrial/obj_questBox2.h"
#include "tutorial/obj_timeline.h"
#include "tutorial/obj_timeline2.h"
#include "tutorial/obj_timeline3.h"

namespace game {
namespace {
// Names taken from the types themselves, so a renamed type cannot drop out of the order.
template <class... T>
constexpr std::array<std::string_view, sizeof...(T)> type_names() {
  return {T::kTypeName...};
}
}  // namespace

int type_rank(std::string_view type) {
  // The controller runs first in every phase: it freezes the screen before anything moves.
  // The panel runs before its buttons, so a closing starts in the frame after the release.
  // The Time Trial box runs before the buttons it creates (its clock and time-outs come first),
  // and the hint buttons before the answer buttons, so a 50:50 removes its pair in the same
  // frame on every question, not only on the first.
  // The Challenge box runs before the controls it creates; the keyboard types before the check
  // judges, so a last letter and the check in one frame count together. The lesson guides
  // come after the keyboard, the answer row, the answer buttons and the hint buttons, so
  // these four have places here.
  // Types not listed run after the listed ones, in creation order.
  static constexpr auto kOrder =
      type_names<obj_ctrlPause, obj_panel, obj_questBox2, obj_hint3, obj_hint4, obj_buttonAnswer2,
                 obj_questBox, obj_key, obj_inputBoxes, obj_clear, obj_check, obj_buttonAnswer,
                 obj_hint, obj_hint2, obj_timeline, obj_timeline2, obj_timeline3>();
  for (std::size_t i = 0; i < kOrder.size(); ++i)
    if (kOrder[i] == type) return static_cast<int>(i);
  return static_cast<int>(kOrder.size());
}

}  // namespace game
