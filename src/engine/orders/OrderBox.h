// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/SortedList.h"

#include <string>

namespace wem {

// The order box txtOrder as Import and Paste use it: each line they bring in is put into
// the box and entered as if typed, so the box and the list's selection end as the Enter
// action leaves them (a line without ")" stays in the box).
class OrderBox {
public:
    virtual ~OrderBox() = default;
    virtual void setText(const std::string& text) = 0;
    // The Enter action on the box's text; true when the line went into the list.
    virtual bool enter() = 0;
};

// The box over a sorted list where no window shows it (wem-cli, the fuzz targets, tests).
class ListOrderBox : public OrderBox {
public:
    explicit ListOrderBox(SortedList& list) : m_list(list) {}

    void setText(const std::string& text) override { m_text = text; }
    bool enter() override;

    const std::string& text() const { return m_text; }
    // The line the last Enter selected, -1 before any.
    int selected() const { return m_selected; }

private:
    SortedList& m_list;
    std::string m_text;
    int m_selected = -1;
};

} // namespace wem
