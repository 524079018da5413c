#pragma once
// The game's key-value store in the INI form. Every use is one handler: open, read or write,
// close. Values are numbers; every read names its own default.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ini_document.h"

namespace store {

namespace detail {
struct Change {
  std::string section;
  std::string key;
  std::string value;
};
}  // namespace detail

// One INI-form file. Reading is done by the constructor; writes stay in memory until close().
//
// A write that could not be stored (full or read-only storage) is held by the store for the
// rest of the process: every later IniFile of that path reads it over what the disk has, and it
// goes out with the next close() that stores anything, of that path or any other. The game thus
// plays on with the values it holds, and nothing is lost once the storage works again.
class IniFile {
 public:
  // Reads `path`, then the values held for it; a missing or unreadable file is an empty file. A
  // damaged file yields every value that still parses (see ini_document.h for what survives).
  // A file that is there but cannot be read is never replaced: its writes are held as though
  // the storage were full, so the game plays on from memory and the file keeps what it has.
  explicit IniFile(std::string path);
  // Closes the file if close() was not called since the last write.
  ~IniFile();
  IniFile(const IniFile&) = delete;
  IniFile& operator=(const IniFile&) = delete;

  // The stored number, or `def` when the section or key is missing or the value is not a number.
  double read(std::string_view section, std::string_view key, double def) const;
  // The stored number truncated toward zero, or `def` as for read() and also when it does not
  // fit an int.
  int read_int(std::string_view section, std::string_view key, int def) const;
  // A count (see counts.h): the stored number kept in 0..kMaxCount, or `def` when missing.
  int read_count(std::string_view section, std::string_view key, int def) const;
  // Whether the key holds a number, that is whether read() would not fall back to its default.
  bool has(std::string_view section, std::string_view key) const;

  // Sets the value in memory. Refused (false, nothing changes) for a NaN or infinite value and
  // for names that would not read back as given; the game's own names always pass.
  bool write(std::string_view section, std::string_view key, double value);
  // Writes a count, kept in 0..kMaxCount.
  bool write_count(std::string_view section, std::string_view key, int value);

  // Stores the file if anything was written (and, when values are held for it, after any write
  // at all), atomically: a temporary file in the same folder is flushed to the disk and renamed
  // over the old one. False when it could not be stored; the old file is then intact, the
  // written values are held (see above), and a later close() of this object tries again. After
  // any write, even one that changed nothing, the values held for other files are tried again.
  bool close();

  const std::string& path() const { return path_; }

 private:
  const std::string* value_text(std::string_view section, std::string_view key) const;
  bool store_text();
  friend bool write_out_held();

  std::string path_;
  IniDocument doc_;
  std::vector<detail::Change> changes_;  // written since the last close(), not yet held
  bool holds_ = false;                   // the store held values for this path when it was opened
  bool unreadable_ = false;              // the file is there but could not be read
  bool wrote_ = false;                   // write() was called since the last close()
  bool dirty_ = false;
  bool closed_ = false;
};

// What went wrong with the storage, for the player to be told once. The first trouble of the
// process is also told on stderr, once.
enum class Trouble {
  None,
  CannotSave,  // a write could not be stored (full or read-only storage, a vanished folder)
  CannotRead,  // a save file is there but cannot be read; it is left as it is
};
// Every trouble met so far in this process, and the kind of the latest.
std::uint64_t trouble_count();
Trouble last_trouble();

// Tries the held values of every file again (the game does so as it ends). True when none is
// left held.
bool write_out_held();

// Counts every change to the held values of any file, so that a view that caches what a file
// holds can tell a change that never reached the disk.
std::uint64_t held_generation();

// Open, read one value, close.
double read_value(const std::string& path, std::string_view section, std::string_view key,
                  double def);
// Open, write one value, close; false when it could not be stored.
bool write_value(const std::string& path, std::string_view section, std::string_view key,
                 double value);

namespace detail {
template <typename T>
concept KeyNumber = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

void append_key_part(std::string& out, std::string_view text);
void append_key_part(std::string& out, char c);
void append_key_part(std::string& out, double number);
template <KeyNumber T>
void append_key_part(std::string& out, T number) {
  out += std::to_string(number);
}
}  // namespace detail

// Joins texts and numbers into a key name; numbers print as plain whole numbers, also when
// they are held as reals: key(2.0, " sport") == "2 sport", key("point", 3) == "point3".
template <typename... Parts>
std::string key(const Parts&... parts) {
  std::string out;
  (detail::append_key_part(out, parts), ...);
  return out;
}

}  // namespace store
