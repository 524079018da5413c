#pragma once
// The contents of one INI-form file held in memory: parsing that survives damage, and the text
// written back. No file access here; IniFile adds that.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace store {

// A save file of the game is a few kilobytes. Anything past these bounds is damage or a foreign
// file: we keep what parsed before the bound and never spend more time or memory on it.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
constexpr std::size_t kMaxSections = 1024;
constexpr std::size_t kMaxEntries = 16384;

// Whole numbers as plain integers ("5", "100000000000000000000"), others as the shortest text
// that reads back to the same double. Nothing for NaN and infinities, which could not be read.
std::optional<std::string> format_number(double value);
// A finite number, optionally in matching single or double quotes, or nothing.
std::optional<double> parse_number(std::string_view text);

// Names that come back exactly as given after a write and a read: no line breaks or other
// control bytes, no spaces at either end (reading trims them), nothing that ends or opens a
// section header or a comment.
bool is_storable_section(std::string_view name);
bool is_storable_key(std::string_view name);

// Reading a damaged file: a UTF-8 BOM is skipped; CR, LF, NUL and every other control byte
// but tab end a line; names and values are trimmed of spaces and tabs; comment lines (";", "#")
// and lines without "=" are skipped and not written back; a repeated key or section keeps its
// first place and the last value. Keys before the first header, and keys after a header with no
// "]" (until the next good header), are never read but are written back as found.
class IniDocument {
 public:
  IniDocument();  // empty
  // `cut` says the text stopped at the read limit, so its last line may be partial: dropped.
  static IniDocument parse(std::string_view text, bool cut = false);
  std::string serialize() const;

  // The raw value text of a key in a readable section, or null.
  const std::string* find(std::string_view section, std::string_view key) const;
  // Creates the section and key as needed; true when the stored text changed. The caller checks
  // the names with is_storable_section/is_storable_key first.
  bool set(std::string_view section, std::string_view key, std::string value);
  // Calls fn(section, key, value) for every key of every readable section, in file order.
  template <typename F>
  void visit(F&& fn) const {
    for (const auto& section : sections_)
      if (section.readable)
        for (const auto& e : section.entries) fn(section.name, e.key, e.value);
  }
  // Drops what no read can use (blocks outside a readable section, values that are not
  // numbers), for when the kept text would not fit under kMaxFileBytes.
  void drop_unreadable();

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    // For an unreadable block, the broken header line as found; empty for the top block.
    std::string name;
    bool readable = true;
    std::vector<Entry> entries;
    std::map<std::string, std::size_t, std::less<>> index;
  };

  Section& add_section(std::string name, bool readable);
  static bool put(Section& section, std::string_view key, std::string value);
  void rebuild_index();

  // sections_[0] holds the lines before the first header: kept on rewrite, never read.
  std::vector<Section> sections_;
  std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace store
