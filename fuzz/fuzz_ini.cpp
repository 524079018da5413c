// The save-file reader on any bytes: no crash, no hang, and every value it read is in what it
// writes back, unchanged, however often the file is rewritten. (Lines that no read can use
// are kept as found, so where a damaged file's junk lands may read differently next time;
// that costs nothing, since nothing reads them.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "persistence/ini_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const bool cut = size > 0 && (data[0] & 1);
  const store::IniDocument doc = store::IniDocument::parse(text, cut);
  const store::IniDocument again = store::IniDocument::parse(doc.serialize());
  const store::IniDocument third = store::IniDocument::parse(again.serialize());
  doc.visit([&](const std::string& s, const std::string& k, const std::string&) {
    for (const store::IniDocument* d : {&again, &third}) {
      const std::string* found = d->find(s, k);
      if (!found || *found != *doc.find(s, k)) std::abort();
    }
  });
  // Numbers: whatever parses prints back as a text that parses to the same value.
  if (auto n = store::parse_number(text)) {
    auto printed = store::format_number(*n);
    if (!printed || store::parse_number(*printed) != *n) std::abort();
  }
  if (size >= sizeof(double)) {
    double d;
    std::memcpy(&d, data, sizeof d);
    if (auto printed = store::format_number(d))
      if (store::parse_number(*printed) != d) std::abort();
  }
  return 0;
}
