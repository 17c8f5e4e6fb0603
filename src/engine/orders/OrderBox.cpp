// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderBox.h"

#include "orders/EnterLine.h"

namespace wem {

bool ListOrderBox::enter() {
    const int selected = EnterLine(m_list, m_text);
    if (selected < 0) {
        return false;
    }
    m_selected = selected;
    m_text.clear();
    return true;
}

} // namespace wem
