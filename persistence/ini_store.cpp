#include "persistence/ini_store.h"

#include <cmath>
#include <utility>

#include "persistence/file_io.h"

namespace store {

IniFile::IniFile(std::string path) : path_(std::move(path)) {
  const FileBytes file = read_file_prefix(path_, kMaxFileBytes);
  doc_ = IniDocument::parse(file.bytes, file.cut);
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

bool IniFile::has(std::string_view section, std::string_view key) const {
  const std::string* text = value_text(section, key);
  return text != nullptr && parse_number(*text).has_value();
}

bool IniFile::write(std::string_view section, std::string_view key, double value) {
  std::optional<std::string> text = format_number(value);
  if (!text || !is_storable_section(section) || !is_storable_key(key)) return false;
  if (doc_.set(section, key, std::move(*text))) {
    dirty_ = true;
    closed_ = false;
  }
  return true;
}

bool IniFile::close() {
  closed_ = true;
  if (!dirty_) return true;
  std::string text = doc_.serialize();
  if (text.size() > kMaxFileBytes) {
    // Text we could not read back whole would cost the values at its end; what goes first is
    // what no read can use anyway.
    doc_.drop_unreadable();
    text = doc_.serialize();
    if (text.size() > kMaxFileBytes) return false;
  }
  if (!replace_file(path_, text)) return false;
  dirty_ = false;
  return true;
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
