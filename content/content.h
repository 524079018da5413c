#pragma once
// The game's content files (questions, levels, texts), built into the binary.
#include <optional>
#include <string>
#include <string_view>

namespace content {
// The bytes of content/<name>, or nothing when there is no such file.
std::optional<std::string_view> file(std::string_view name);

// Stops the game with a message naming the content file and what is wrong with it.
[[noreturn]] void bad_content(std::string_view name, std::string_view why);

// content/<name> read by `parse` (text, error) -> optional value. Content is built in, so a
// file that is missing or of the wrong shape is a broken build: it stops the game, named.
template <typename Parse>
auto load(std::string_view name, Parse&& parse) {
  auto text = file(name);
  if (!text) bad_content(name, "missing from the build");
  std::string why;
  auto value = parse(*text, &why);
  if (!value) bad_content(name, why);
  return std::move(*value);
}
}  // namespace content
