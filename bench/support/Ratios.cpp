// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ratios.h"

namespace wem::bench {

namespace {

std::vector<Ratio>& registry() {
    static std::vector<Ratio> all;
    return all;
}

std::vector<Amount>& amountRegistry() {
    static std::vector<Amount> all;
    return all;
}

} // namespace

int addRatio(Ratio ratio) {
    registry().push_back(std::move(ratio));
    return static_cast<int>(registry().size());
}

const std::vector<Ratio>& ratios() {
    return registry();
}

void recordAmount(const std::string& figure, double value, const std::string& unit) {
    for (Amount& amount : amountRegistry()) {
        if (amount.figure == figure) {
            amount = {figure, value, unit};
            return;
        }
    }
    amountRegistry().push_back({figure, value, unit});
}

const std::vector<Amount>& amounts() {
    return amountRegistry();
}

} // namespace wem::bench
