// SPDX-License-Identifier: GPL-3.0-or-later
#include "editors/ProvinceDialog.h"
#include "model/MapDefinition.h"
#include "orders/CountryDialog.h"

#include <QFontMetrics>
#include <QStyle>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace wem::app {
namespace {

// The narrow dialogs are as wide as their bold title, its icon and three title buttons need,
// so that the window manager does not cut the title short.
TEST(DialogTitleWidth, NarrowDialogsAreWideEnoughForTheirWholeTitle) {
    Game game;
    ASSERT_EQ(LoadMapDefinition(game, WEM_DATA_DIR), std::nullopt);
    Province paris = game.provinces[1];
    const std::function<std::unique_ptr<QDialog>()> dialogs[] = {
        [&] { return std::make_unique<ProvinceDialog>(game, paris); },
        [] { return std::make_unique<CountryDialog>(nullptr); },
    };
    for (const auto& make : dialogs) {
        const std::unique_ptr<QDialog> dialog = make();
        dialog->show();
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        QFont bold = dialog->font();
        bold.setBold(true);
        const int title = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle());
        const int buttons = 4 * dialog->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        EXPECT_GE(dialog->width(), title + buttons);
    }
}

} // namespace
} // namespace wem::app
