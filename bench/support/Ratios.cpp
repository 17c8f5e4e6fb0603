// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ratios.h"

namespace wem::bench {

namespace {

std::vector<Ratio>& registry() {
    static std::vector<Ratio> all;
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

} // namespace wem::bench
