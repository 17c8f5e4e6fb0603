// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace wem::app {

// The window manager draws a dialog's title in a bold font between the window's icon and
// its buttons, and cuts it short when the dialog is narrower: a small dialog is made wide
// enough for its whole title, with room for the icon and three buttons.
inline void FitWidthToTitle(QWidget* dialog) {
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    const int title = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle());
    const int decorations = 6 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), title + decorations));
}

} // namespace wem::app
