// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/CommandLine.h"

#include <gtest/gtest.h>

namespace wem::test {
namespace {

TEST(CommandLineFile, NamesThePathOrTheLocalFileOfAUri) {
    struct Case {
        QStringList words;
        QString file;
    };
    const Case cases[] = {
        {{}, QString()},
        {{QStringLiteral("kor_s01.wem")}, QStringLiteral("kor_s01.wem")},
        {{QStringLiteral("/games/my"), QStringLiteral("game.wem")},
         QStringLiteral("/games/my game.wem")},
        {{QStringLiteral("file:///games/my%20game.wem")}, QStringLiteral("/games/my game.wem")},
        {{QStringLiteral("filed.wem")}, QStringLiteral("filed.wem")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(app::CommandLineFile(c.words).toStdString(), c.file.toStdString())
            << c.words.join(QLatin1Char('|')).toStdString();
    }
}

} // namespace
} // namespace wem::test
