// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace wem::app {

// A button of the order, retreat and adjustment panels. Enter in the panel's text box
// belongs to the box, so no button takes it as the default.
inline QPushButton* PanelButton(const char* name, const QString& caption,
                                const QString& toolTip = QString()) {
    auto* button = new QPushButton(caption);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(toolTip);
    button->setAutoDefault(false);
    return button;
}

} // namespace wem::app
