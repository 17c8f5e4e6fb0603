// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/ResultLines.h"

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

namespace wem::app {

// A sign that another part of the program puts on a line of the Results pane, such as an
// order whose outcome differs under another rule set: a dot of its colour before the line
// and a tooltip. The line's words and its outcome's look stay as they are.
struct ResultMark {
    QColor colour;
    QString toolTip;
};

// Asked for every line whenever the pane shows lines; nothing leaves the line unmarked.
using ResultMarker = std::function<std::optional<ResultMark>(const ResultLine& line)>;

// What the marks mean, shown in a line above the pane's lines while any line is marked: a
// dot of the marks' colour and the words.
struct ResultLegend {
    QColor colour;
    QString text;
};

// Asked whenever the marks are asked again.
using ResultLegendSource = std::function<ResultLegend()>;

} // namespace wem::app
