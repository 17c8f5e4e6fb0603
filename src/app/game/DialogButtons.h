// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPushButton>
#include <utility>

namespace wem::app {

// The OK button (the default one) and the Cancel button of a small dialog, named so that
// tests find them.
inline std::pair<QPushButton*, QPushButton*> MakeOkCancelButtons() {
    auto* ok = new QPushButton(QObject::tr("OK"));
    ok->setObjectName(QStringLiteral("butOK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QObject::tr("Cancel"));
    cancel->setObjectName(QStringLiteral("butCancel"));
    return {ok, cancel};
}

} // namespace wem::app
