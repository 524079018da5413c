#pragma once
// The save files as the game's handlers use them: open, read or write, close.
#include <sys/stat.h>

#include <string>
#include <string_view>

#include "engine/runtime.h"
#include "persistence/counts.h"
#include "persistence/ini_store.h"
#include "persistence/save_files.h"

namespace game {

inline std::string save_file(eng::Runtime& rt, std::string_view file) {
  return store::save_path(rt.save_dir(), file);
}
// A flag or count read from a file, whole.
inline int read_save(eng::Runtime& rt, std::string_view file, std::string_view section,
                     std::string_view key, int def) {
  store::IniFile f(save_file(rt, file));
  return f.read_int(section, key, def);
}
inline void write_save(eng::Runtime& rt, std::string_view file, std::string_view section,
                       std::string_view key, double value) {
  store::write_value(save_file(rt, file), section, key, value);
}
// A count (coins, owned hints, stock, runs), kept in 0..store::kMaxCount.
inline int read_count(eng::Runtime& rt, std::string_view file, std::string_view section,
                      std::string_view key, int def) {
  const store::IniFile f(save_file(rt, file));
  return f.read_count(section, key, def);
}
inline void write_count(eng::Runtime& rt, std::string_view file, std::string_view section,
                        std::string_view key, int value) {
  store::IniFile f(save_file(rt, file));
  f.write_count(section, key, value);
}
// A 0/1 flag: anything else read from a damaged file counts as the default.
inline int read_flag(eng::Runtime& rt, std::string_view file, std::string_view section,
                     std::string_view key, int def) {
  int v = read_save(rt, file, section, key, def);
  return v == 0 || v == 1 ? v : def;
}

// Tells whether a save file may have changed since the last look, so a draw that must show
// what is stored reads the file again only then. Every store write renames a fresh file into
// place, which changes the file's identity even within one clock tick; a write that could not
// be stored changes the store's held values instead.
class SaveStamp {
 public:
  bool changed(const std::string& path) {
    struct stat st {};
    Key now{};
    if (::stat(path.c_str(), &st) == 0)
      now = {true, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec};
    now.held = store::held_generation();
    if (seen_ && now == last_) return false;
    seen_ = true;
    last_ = now;
    return true;
  }

 private:
  struct Key {
    bool exists = false;
    ino_t inode = 0;
    off_t size = 0;
    time_t sec = 0;
    long nsec = 0;
    std::uint64_t held = 0;
    bool operator==(const Key&) const = default;
  };
  bool seen_ = false;
  Key last_;
};

}  // namespace game
