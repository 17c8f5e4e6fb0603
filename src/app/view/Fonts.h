// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The fonts the program asks for by name (Arial, Times New Roman, Courier New) are used
// when installed, otherwise their metric-compatible equivalents (Liberation Sans, Serif,
// Mono), otherwise the system's default font (or its fixed-pitch one).

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace wem::view {

// The installed family to use for a wanted family, "" when neither it nor its
// equivalent is installed.
QString InstalledFamily(const QString& wanted);

// The wanted family at the given size, or the system's font of the kind at that size.
QFont FontOrDefault(const QString& wanted, double pointSize,
                    QFontDatabase::SystemFont fallback = QFontDatabase::GeneralFont);

// The map's font: Arial at 8.25 points.
QFont MapFont();

} // namespace wem::view
