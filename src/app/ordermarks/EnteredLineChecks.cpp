// SPDX-License-Identifier: GPL-3.0-or-later
#include "ordermarks/EnteredLineChecks.h"

namespace wem::app {

EntryChecks EntryChecksOf(const LineCheck& check) {
    EntryChecks checks;
    for (const std::string& verdict : check.verdicts) {
        checks.marked.push_back(!verdict.empty());
    }
    checks.unitsWithoutOrder = check.unitsWithoutOrder;
    return checks;
}

} // namespace wem::app
