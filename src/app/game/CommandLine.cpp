// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CommandLine.h"

#include <QUrl>

namespace wem::app {

QString CommandLineFile(const QStringList& words) {
    const QString text = words.join(QLatin1Char(' '));
    if (text.startsWith(QLatin1String("file:"))) {
        return QUrl(text).toLocalFile();
    }
    return text;
}

} // namespace wem::app
