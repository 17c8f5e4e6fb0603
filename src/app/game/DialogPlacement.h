// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace wem::app {

// Small dialogs open down and to the right of the main window's corner, offset by the
// width of their OK button.
inline void PlaceBelowMainWindowCorner(QWidget* dialog, const QWidget* okButton) {
    if (const QWidget* mainWindow = dialog->parentWidget()) {
        const QPoint corner = mainWindow->frameGeometry().topLeft();
        dialog->move(corner + QPoint(okButton->width(), okButton->width()));
    }
}

} // namespace wem::app
