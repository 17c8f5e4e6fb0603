// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/Rules.h"

namespace wem {

std::string_view RulesKey(Rules rules) {
    return rules == Rules::Standard ? "standard" : "wem";
}

std::optional<Rules> RulesFromKey(std::string_view key) {
    for (Rules rules : {Rules::Wem, Rules::Standard}) {
        if (key == RulesKey(rules)) {
            return rules;
        }
    }
    return std::nullopt;
}

std::string_view RulesTitle(Rules rules) {
    return rules == Rules::Standard ? "Standard rules (DATC)" : "WEM rules";
}

} // namespace wem
