// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The grammar of a movement order line: the split into the fields of its Order record and
// the form check that rejects a line whose fields make no order.

#include "game/Questions.h"
#include "model/Game.h"

namespace wem {

// Splits one line (order.text) into its fields and marks the order valid. Never fails: the
// parts of a short or garbled line come out as fragments the form check rejects.
void SplitOrder(Order& order);

// True when a move line ends with the words "via convoy" (letters in any case, one or more
// blanks before each word): the standard rules' explicit convoy. The WEM rules ignore them
// as any text after the destination.
bool SaysViaConvoy(const Order& order);

// SplitOrder for orders 1 .. OrderCount, in table order.
void SplitOrders(Game& game);

// Rejects every order that is not well formed ("syntax error") and asks whether to go on.
// False as soon as the user answers No.
bool CheckOrderSyntax(Game& game, Questions& questions);

} // namespace wem
