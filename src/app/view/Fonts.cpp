// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace wem::view {

namespace {

QString equivalentOf(const QString& family) {
    if (family == QLatin1String("Arial")) {
        return QStringLiteral("Liberation Sans");
    }
    if (family == QLatin1String("Times New Roman")) {
        return QStringLiteral("Liberation Serif");
    }
    if (family == QLatin1String("Courier New")) {
        return QStringLiteral("Liberation Mono");
    }
    return {};
}

bool isInstalled(const QString& family) {
    return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

} // namespace

QString InstalledFamily(const QString& wanted) {
    if (isInstalled(wanted)) {
        return wanted;
    }
    const QString equivalent = equivalentOf(wanted);
    if (isInstalled(equivalent)) {
        return equivalent;
    }
    return {};
}

QFont FontOrDefault(const QString& wanted, double pointSize, QFontDatabase::SystemFont fallback) {
    const QString family = InstalledFamily(wanted);
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(fallback) : QFont(family);
    font.setPointSizeF(pointSize);
    return font;
}

QFont MapFont() {
    return FontOrDefault(QStringLiteral("Arial"), 8.25);
}

} // namespace wem::view
