#include "game/links.h"

#include "shell/config.h"

namespace game {
std::vector<std::string> allowed_urls() { return {kSendQuestionUrl, kSocialPageUrl}; }
}  // namespace game
