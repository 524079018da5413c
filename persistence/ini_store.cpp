#include "persistence/ini_store.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <utility>

#include "persistence/counts.h"
#include "persistence/file_io.h"

namespace store {
namespace {

// The values whose write failed, by file, in the order they were first written; one table for
// the whole process, since the game's handlers open and close a file for every use.
struct Held {
  std::uint64_t order = 0;  // when the first of them was held
  std::vector<detail::Change> changes;
};
struct HeldWrites {
  std::map<std::string, Held, std::less<>> by_path;
  std::uint64_t next_order = 0;
  std::uint64_t generation = 0;
  bool writing_out = false;  // write_out_held() is storing them
  std::uint64_t troubles = 0;
  Trouble last_trouble = Trouble::None;
};

HeldWrites& held() {
  static HeldWrites table;
  return table;
}

// "dir//a.ini" and "dir/./a.ini" are one file.
std::string held_name(const std::string& path) {
  return std::filesystem::path(path).lexically_normal().string();
}

const std::vector<detail::Change>* held_for(const std::string& path) {
  HeldWrites& h = held();
  if (h.by_path.empty()) return nullptr;
  const auto it = h.by_path.find(held_name(path));
  return it == h.by_path.end() ? nullptr : &it->second.changes;
}

void hold(const std::string& path, std::vector<detail::Change>& changes) {
  if (changes.empty()) return;
  HeldWrites& h = held();
  auto [it, added] = h.by_path.try_emplace(held_name(path));
  if (added) it->second.order = h.next_order++;
  std::vector<detail::Change>& kept = it->second.changes;
  for (detail::Change& c : changes) {
    auto same = [&](const detail::Change& k) { return k.section == c.section && k.key == c.key; };
    if (auto it = std::find_if(kept.begin(), kept.end(), same); it != kept.end())
      it->value = std::move(c.value);
    else
      kept.push_back(std::move(c));
  }
  changes.clear();
  ++h.generation;
}

void report(Trouble trouble, const std::string& path) {
  HeldWrites& h = held();
  h.last_trouble = trouble;
  if (h.troubles++ > 0) return;
  std::fprintf(stderr,
               trouble == Trouble::CannotRead
                   ? "kuis-gambar: cannot read %s; leaving it as it is and playing on from memory\n"
                   : "kuis-gambar: cannot save %s; playing on from memory\n",
               path.c_str());
}

void release(const std::string& path) {
  HeldWrites& h = held();
  if (h.by_path.empty()) return;
  if (h.by_path.erase(held_name(path)) > 0) ++h.generation;
}

}  // namespace

std::uint64_t held_generation() { return held().generation; }

std::uint64_t trouble_count() { return held().troubles; }
Trouble last_trouble() { return held().last_trouble; }

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  const FileBytes file = read_file_prefix(path_, kMaxFileBytes);
  doc_ = IniDocument::parse(file.bytes, file.cut);
  unreadable_ = file.unreadable;
  if (unreadable_) report(Trouble::CannotRead, path_);
  if (const std::vector<detail::Change>* values = held_for(path_)) {
    for (const detail::Change& c : *values) doc_.set(c.section, c.key, c.value);
    holds_ = true;
  }
}

IniFile::~IniFile() {
  if (!closed_) close();
}

const std::string* IniFile::value_text(std::string_view section, std::string_view key) const {
  return doc_.find(section, key);
}

double IniFile::read(std::string_view section, std::string_view key, double def) const {
  const std::string* text = value_text(section, key);
  if (text == nullptr) return def;
  return parse_number(*text).value_or(def);
}

int IniFile::read_int(std::string_view section, std::string_view key, int def) const {
  const std::string* text = value_text(section, key);
  if (text == nullptr) return def;
  const std::optional<double> value = parse_number(*text);
  if (!value) return def;
  const double whole = std::trunc(*value);
  // Both bounds are exact doubles, so the comparison is exact too.
  if (whole < -2147483648.0 || whole > 2147483647.0) return def;
  return static_cast<int>(whole);
}

int IniFile::read_count(std::string_view section, std::string_view key, int def) const {
  return clamp_count(read(section, key, def));
}

bool IniFile::write_count(std::string_view section, std::string_view key, int value) {
  return write(section, key, clamp_count(value));
}

bool IniFile::has(std::string_view section, std::string_view key) const {
  const std::string* text = value_text(section, key);
  return text != nullptr && parse_number(*text).has_value();
}

bool IniFile::write(std::string_view section, std::string_view key, double value) {
  std::optional<std::string> text = format_number(value);
  if (!text || !is_storable_section(section) || !is_storable_key(key)) return false;
  wrote_ = true;
  closed_ = false;
  if (doc_.set(section, key, *text)) {
    changes_.push_back({std::string(section), std::string(key), std::move(*text)});
    dirty_ = true;
    closed_ = false;
  } else if (holds_) {
    // The held values go out with this write, even one that changes nothing of its own.
    dirty_ = true;
    closed_ = false;
  }
  return true;
}

bool IniFile::store_text() {
  if (unreadable_) return false;  // what the file holds is unknown: replacing it could lose it
  std::string text = doc_.serialize();
  if (text.size() > kMaxFileBytes) {
    // Text we could not read back whole would cost the values at its end; what goes first is
    // what no read can use anyway.
    doc_.drop_unreadable();
    text = doc_.serialize();
    if (text.size() > kMaxFileBytes) return false;
  }
  return replace_file(path_, text);
}

bool IniFile::close() {
  closed_ = true;
  const bool wrote = std::exchange(wrote_, false);
  if (!dirty_) {
    // A write that changes nothing still finds the storage working or not: whatever is held
    // elsewhere must not wait for a write that changes a value (the music switch may not be
    // touched again for weeks).
    if (wrote) write_out_held();
    return true;
  }
  if (!store_text()) {
    if (!unreadable_) report(Trouble::CannotSave, path_);
    hold(path_, changes_);
    holds_ = true;
    return false;
  }
  // The file now has everything this object read, the held values included.
  dirty_ = false;
  changes_.clear();
  if (holds_) release(path_);
  holds_ = false;
  write_out_held();
  return true;
}

// After a write has been stored the storage works again: the values held for the other files go
// out now rather than waiting for a write of their own.
bool write_out_held() {
  HeldWrites& h = held();
  if (h.writing_out) return false;
  if (h.by_path.empty()) return true;
  h.writing_out = true;
  // In the order they were first held: a change that spans two files (a purchase) then lands
  // in the order it was made, as it would have without the trouble.
  std::vector<std::pair<std::uint64_t, std::string>> paths;
  for (const auto& [path, held] : h.by_path) paths.emplace_back(held.order, path);
  std::sort(paths.begin(), paths.end());
  for (const auto& [order, path] : paths) {
    IniFile file(path);
    file.dirty_ = file.holds_;
    file.close();
  }
  h.writing_out = false;
  return h.by_path.empty();
}

double read_value(const std::string& path, std::string_view section, std::string_view key,
                  double def) {
  const IniFile file(path);
  return file.read(section, key, def);
}

bool write_value(const std::string& path, std::string_view section, std::string_view key,
                 double value) {
  IniFile file(path);
  return file.write(section, key, value) && file.close();
}

namespace detail {

void append_key_part(std::string& out, std::string_view text) { out += text; }

void append_key_part(std::string& out, char c) { out += c; }

void append_key_part(std::string& out, double number) {
  const std::optional<std::string> text = format_number(number);
  out += text ? *text : std::to_string(number);  // "nan" or "inf": a bug shows in the file
}

}  // namespace detail

}  // namespace store
