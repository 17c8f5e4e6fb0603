// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The undo keys in a panel's text box: a text box takes Ctrl+Z and Ctrl+Shift+Z for its
// own typing, which would leave the window's Undo and Redo out of reach while the box has
// the focus (and after every entry it has). While the box has no typing to take back, the
// keys go to the window's Undo and Redo instead.

#include <QObject>

class QLineEdit;

namespace wem::app {

class UndoKeys : public QObject {
    Q_OBJECT
public:
    explicit UndoKeys(QObject* parent) : QObject(parent) {}

    void watch(QLineEdit* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace wem::app
