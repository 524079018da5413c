#pragma once
// The game's three save files, kept in the per-user data folder.
#include <array>
#include <string>
#include <string_view>

namespace store {

constexpr std::string_view kSaveFile = "game_save.ini";        // progress, hints, records
constexpr std::string_view kSettingFile = "game_setting.ini";  // the music switch
constexpr std::string_view kDatFile = "dat.sav";               // coins, videos, shop stock
inline constexpr std::array<std::string_view, 3> kSaveFiles{kSaveFile, kSettingFile, kDatFile};

// "pg" "dc" holds the day of the month of the last shop visit plus this, and reads subtract
// it; a stored 0 (never visited) therefore reads as a day no calendar has.
constexpr int kDayOffset = 1000;

// The path of `file` inside `folder` (the current folder when `folder` is empty).
inline std::string save_path(std::string_view folder, std::string_view file) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += file;
  return path;
}

}  // namespace store
