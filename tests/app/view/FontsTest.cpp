// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/Fonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <gtest/gtest.h>

namespace wem::view {
namespace {

bool installed(const char* family) {
    return QFontDatabase::families().contains(QLatin1String(family), Qt::CaseInsensitive);
}

TEST(FontsTest, NamedFontsFallBackToTheirMetricEquivalentsThenToTheDefault) {
    struct Case {
        const char* wanted;
        const char* equivalent;
    };
    for (const Case& c :
         {Case{"Arial", "Liberation Sans"}, Case{"Times New Roman", "Liberation Serif"},
          Case{"Courier New", "Liberation Mono"}}) {
        const QString expected = installed(c.wanted)       ? QLatin1String(c.wanted)
                                 : installed(c.equivalent) ? QLatin1String(c.equivalent)
                                                           : QString();
        EXPECT_EQ(InstalledFamily(QLatin1String(c.wanted)), expected) << c.wanted;
    }
    EXPECT_EQ(InstalledFamily(QStringLiteral("No Such Family 42")), QString());
    const QFont fallback = FontOrDefault(QStringLiteral("No Such Family 42"), 8.25);
    EXPECT_DOUBLE_EQ(fallback.pointSizeF(), 8.25);
    EXPECT_FALSE(fallback.family().isEmpty());
}

TEST(FontsTest, TheMapFontIsEightAndAQuarterPoints) {
    EXPECT_DOUBLE_EQ(MapFont().pointSizeF(), 8.25);
    if (installed("Arial") || installed("Liberation Sans")) {
        EXPECT_TRUE(MapFont().family() == QLatin1String("Arial") ||
                    MapFont().family() == QLatin1String("Liberation Sans"));
    }
}

} // namespace
} // namespace wem::view
