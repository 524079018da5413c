/*
 * Reads JSON input and writes JSON tables, reporting open, parse and flush failures as a BakeError
 * that names the file.
 */
#include "tools/bakecommon/files.h"

#include <fstream>

#include "tools/bakecommon/bake_error.h"

namespace bakecommon {

nlohmann::json read_json(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw BakeError(path, "cannot be read");
  try {
    return nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw BakeError(path, std::string("is not valid JSON: ") + e.what());
  }
}

std::string dump_table(const nlohmann::ordered_json& table) {
  std::string text = "{";
  bool first_list = true;
  for (const auto& [key, list] : table.items()) {
    text += (first_list ? "\"" : ",\n\"") + key + "\":[";
    first_list = false;
    // dump() without an indent keeps an entry on one line. The separator goes before each entry
    // but the first, so no comma trails.
    for (std::size_t i = 0; i < list.size(); ++i) text += (i ? ",\n  " : "\n  ") + list[i].dump();
    text += "]";
  }
  return text + "}\n";
}

void write_atomically(const std::filesystem::path& path, const std::string& text) {
  const std::filesystem::path tmp = path.string() + ".tmp";
  {
    // The inner block closes the stream before the rename, and the flush brings write errors out
    // while the old file is still untouched.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw BakeError(tmp.string(), "cannot be written");
  }
  std::filesystem::rename(tmp, path);
}

}  // namespace bakecommon
