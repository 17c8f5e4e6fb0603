// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

namespace wem {

// The adjudication rules a season is resolved by. Wem: the program's own rules, as they
// always were. Standard: the published rulebook as the DATC reads it, taking its preferred
// choice wherever it offers several.
enum class Rules { Wem, Standard };

// "wem" or "standard": the word of the command line and of settings.
std::string_view RulesKey(Rules rules);
std::optional<Rules> RulesFromKey(std::string_view key);

// "WEM rules" or "Standard rules (DATC)": how the rules in force are shown to the user.
std::string_view RulesTitle(Rules rules);

} // namespace wem
