#pragma once
#include <string>
#include <string_view>

namespace game {
// Capital letters, as several texts are shown ("shown in capital letters").
inline std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return out;
}
}  // namespace game
