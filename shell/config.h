#pragma once
// Values supplied with the game.
namespace game {
inline constexpr const char* kSendQuestionUrl = "https://kuisgambar.id/kirim-soal";
inline constexpr const char* kSocialPageUrl = "https://www.facebook.com/kuisgambar";
inline constexpr const char* kNoticeLine = "\xC2\xA9 2026 Studio. Semua hak dilindungi.";
}  // namespace game
