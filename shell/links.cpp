/*
 * Builds a fresh list of two addresses taken from the credits.
 */
#include "shell/links.h"

#include "shell/config.h"

namespace game {
std::vector<std::string> allowed_urls() {
  return {credits().send_question_url, credits().social_page_url};
}
}  // namespace game
