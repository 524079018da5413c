#pragma once
// The settings of an instrument block in a recipe.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/synth/recipe.h"

namespace synth {

std::optional<Timbre> timbre_named(std::string_view name);

// The partials an additive timbre uses when the recipe names none.
std::vector<Partial> default_partials(Timbre timbre);

// Applies one line of an instrument block, such as "decay 1.5" or "partials 1:1 2.76:0.3".
// Returns an error message, empty when the setting was applied.
std::string apply_setting(Instrument& in, const std::vector<std::string_view>& words);

}  // namespace synth
