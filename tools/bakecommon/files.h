#pragma once
// The lists the bakers read and the sprite tables they write.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace bakecommon {

// Throws BakeError naming `path` when it cannot be read or is not JSON.
nlohmann::json read_json(const std::string& path);

// {"list": [entry, …], …} with one entry per line, which keeps the table readable and its
// changes small.
std::string dump_table(const nlohmann::ordered_json& table);

// Writes through a temporary file, so a failed bake leaves no half-written table.
void write_atomically(const std::filesystem::path& path, const std::string& text);

}  // namespace bakecommon
