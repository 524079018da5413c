#include "persistence/ini_document.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace store {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Every control byte but tab ends a line. Beside CR and LF this lets a run of NUL bytes or
// binary junk cut only itself out, and keeps such bytes out of every name we keep.
bool is_break(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b < 0x20 && b != '\t') || b == 0x7F;
}

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && is_blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
  return s;
}

bool has_break(std::string_view s) {
  for (char c : s) {
    if (is_break(c)) return true;
  }
  return false;
}

bool is_trimmed_nonempty(std::string_view s) { return !s.empty() && trim(s).size() == s.size(); }

#if __cpp_lib_to_chars >= 201611L && !defined(KG_LIBC_NUMBERS)
std::optional<std::string> shortest(double value, bool whole) {
  // Fixed notation of the shortest round trip never shows a decimal point for a whole number,
  // however large; the largest double has 309 digits.
  char buf[400];
  const auto format = whole ? std::chars_format::fixed : std::chars_format::general;
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, format);
  if (ec != std::errc()) return std::nullopt;
  return std::string(buf, end);
}

std::optional<double> read_double(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
#else
// Standard libraries without floating-point <charconv> (libc++ before 17, which the WebAssembly
// toolchain ships): the same results through the C library, whose locale there is always "C".
// KG_LIBC_NUMBERS builds this on any library, so the store's tests cover it too.
std::optional<std::string> shortest(double value, bool whole) {
  char buf[400];
  if (whole) {
    std::snprintf(buf, sizeof buf, "%.0f", value);
    return std::string(buf);
  }
  for (int digits = 1; digits <= 17; ++digits) {
    std::snprintf(buf, sizeof buf, "%.*g", digits, value);
    if (std::strtod(buf, nullptr) == value) break;
  }
  return std::string(buf);
}

std::optional<double> read_double(std::string_view text) {
  // Only what from_chars reads: decimal digits, a point, an exponent, a leading minus.
  for (char c : text)
    if (!(c >= '0' && c <= '9') && c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+')
      return std::nullopt;
  if (text.front() == '+') return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  // Out of range is a value that fell to zero (or beyond the largest); tiny ones are kept.
  if (end != copy.c_str() + copy.size() || (errno == ERANGE && value == 0)) return std::nullopt;
  return value;
}
#endif

}  // namespace

std::optional<std::string> format_number(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  if (value == 0) return std::string("0");  // also for -0, which reads back equal
  return shortest(value, std::trunc(value) == value);
}

std::optional<double> parse_number(std::string_view text) {
  text = trim(text);
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') &&
      text.back() == text.front()) {
    text = trim(text.substr(1, text.size() - 2));
  }
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) return std::nullopt;
  }
  if (text.empty()) return std::nullopt;
  const std::optional<double> value = read_double(text);
  // "nan", "inf" would poison the game's sums
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool is_storable_section(std::string_view name) {
  return is_trimmed_nonempty(name) && !has_break(name) && name.find(']') == std::string_view::npos;
}

bool is_storable_key(std::string_view name) {
  if (!is_trimmed_nonempty(name) || has_break(name)) return false;
  if (name.front() == '[' || name.front() == ';' || name.front() == '#') return false;
  return name.find('=') == std::string_view::npos;
}

IniDocument::IniDocument() { sections_.emplace_back().readable = false; }

IniDocument IniDocument::parse(std::string_view text, bool cut) {
  IniDocument doc;
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  if (cut) {
    std::size_t last = text.size();
    while (last > 0 && !is_break(text[last - 1])) --last;
    text = text.substr(0, last);
  }
  Section* current = &doc.sections_.front();
  std::size_t entries = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t end = pos;
    while (end < text.size() && !is_break(text[end])) ++end;
    const std::string_view line = trim(text.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      if (doc.sections_.size() > kMaxSections) break;
      const std::size_t close = line.find(']');
      const std::string_view name =
          close == std::string_view::npos ? std::string_view() : trim(line.substr(1, close - 1));
      // A header cut short ("[Score") may have belonged to any section: its keys go to a block
      // that is kept on rewrite but never read, rather than land in the section above it.
      current = name.empty() ? &doc.add_section(std::string(line), false)
                             : &doc.add_section(std::string(name), true);
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, eq));
    if (key.empty()) continue;
    if (++entries > kMaxEntries) break;
    put(*current, key, std::string(trim(line.substr(eq + 1))));
  }
  return doc;
}

std::string IniDocument::serialize() const {
  std::string out;
  for (const Section& section : sections_) {
    const bool top = &section == &sections_.front();
    if (top && section.entries.empty()) continue;
    if (!out.empty()) out += '\n';
    if (!top) {
      if (section.readable) {
        out += '[';
        out += section.name;
        out += "]\n";
      } else {
        out += section.name;
        out += '\n';
      }
    }
    for (const Entry& entry : section.entries) {
      out += entry.key;
      out += '=';
      out += entry.value;
      out += '\n';
    }
  }
  return out;
}

const std::string* IniDocument::find(std::string_view section, std::string_view key) const {
  const auto s = index_.find(section);
  if (s == index_.end()) return nullptr;
  const Section& sec = sections_[s->second];
  const auto k = sec.index.find(key);
  return k == sec.index.end() ? nullptr : &sec.entries[k->second].value;
}

bool IniDocument::set(std::string_view section, std::string_view key, std::string value) {
  const auto s = index_.find(section);
  Section& sec = s == index_.end() ? add_section(std::string(section), true) : sections_[s->second];
  return put(sec, key, std::move(value));
}

void IniDocument::drop_unreadable() {
  // The top block stays in place, emptied: it is always sections_[0].
  sections_.front().entries.clear();
  std::erase_if(sections_, [](const Section& s) { return !s.readable && !s.name.empty(); });
  for (Section& section : sections_) {
    std::erase_if(section.entries, [](const Entry& e) { return !parse_number(e.value); });
  }
  rebuild_index();
}

IniDocument::Section& IniDocument::add_section(std::string name, bool readable) {
  if (readable) {
    // A section that appears twice is one section: keys of the later copy join the first.
    const auto [it, added] = index_.try_emplace(name, sections_.size());
    if (!added) return sections_[it->second];
  }
  Section& section = sections_.emplace_back();
  section.name = std::move(name);
  section.readable = readable;
  return section;
}

bool IniDocument::put(Section& section, std::string_view key, std::string value) {
  const auto [it, added] = section.index.try_emplace(std::string(key), section.entries.size());
  if (added) {
    section.entries.push_back({std::string(key), std::move(value)});
    return true;
  }
  // A repeated key keeps its first place and takes the later value, as a reader top to bottom
  // would see it.
  std::string& old = section.entries[it->second].value;
  if (old == value) return false;
  old = std::move(value);
  return true;
}

void IniDocument::rebuild_index() {
  index_.clear();
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    Section& section = sections_[i];
    if (section.readable) index_.emplace(section.name, i);
    section.index.clear();
    for (std::size_t k = 0; k < section.entries.size(); ++k) {
      section.index.emplace(section.entries[k].key, k);
    }
  }
}

}  // namespace store
