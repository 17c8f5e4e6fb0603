// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "animation/OrderMarks.h"
#include "orders/LineCheck.h"

namespace wem::app {

// What the map marks of a panel's check of its lines: a line is marked when the check
// gives it words (the resolution would refuse or report it), and the units it would give an
// order of their own (a hold, a disband) are without an order.
EntryChecks EntryChecksOf(const LineCheck& check);

} // namespace wem::app
