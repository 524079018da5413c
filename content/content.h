#pragma once
// The game's content files (questions, levels, texts), built into the binary.
#include <optional>
#include <string_view>

namespace content {
// The bytes of content/<name>, or nothing when there is no such file.
std::optional<std::string_view> file(std::string_view name);
}  // namespace content
