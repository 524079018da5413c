#pragma once
// Where the game's own objects stand in the drawing order (larger is deeper, drawn earlier).
// Objects placed without one draw at 0, among the screen's buttons.
namespace game {
inline constexpr int kDepthCredits = 1000;        // behind the bottom bar it rises from under
inline constexpr int kDepthController = 900;      // the dimmed backdrop: over the background only
inline constexpr int kDepthBoard = 100;           // the selection boards, under cards and buttons
inline constexpr int kDepthShop = 10;             // the shop's scroll, under the buttons it makes
inline constexpr int kDepthStats = -10;           // the statistics board, over the screen's art
inline constexpr int kDepthLessonGuide = -500;    // over the lesson's screen, under the panel
inline constexpr int kDepthPanel = -1000;         // the message panel
inline constexpr int kDepthPanelContent = -1005;  // drawn on the panel, under its buttons
inline constexpr int kDepthOverPanel = -1010;     // buttons on the panel
inline constexpr int kDepthSaveNote = -90000;     // the note that saving failed, over panels
inline constexpr int kDepthFade = -100000;        // the change of screen, over everything
}  // namespace game
