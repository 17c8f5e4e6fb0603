// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WindowQuestions.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace wem::test {
namespace {

using RecoveryChoice = Questions::RecoveryChoice;

// The offer of recovered work: a box titled "WEM v5.5" whose three buttons give the three
// answers; closing it with Escape keeps the work for later.
TEST(WindowQuestionsTest, TheRecoveryOfferHasAButtonForEachAnswer) {
    const std::pair<const char*, RecoveryChoice> cases[] = {
        {"Restore", RecoveryChoice::Restore},
        {"Discard", RecoveryChoice::Discard},
        {"Keep for later", RecoveryChoice::Keep},
        {nullptr, RecoveryChoice::Keep},
    };
    app::WindowQuestions questions(nullptr);
    for (const auto& [button, choice] : cases) {
        QStringList shown;
        QString title;
        QTimer::singleShot(0, [&shown, &title, button = button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            QAbstractButton* chosen = box->escapeButton();
            for (QAbstractButton* each : box->buttons()) {
                shown.append(each->text());
                if (button != nullptr && each->text() == QLatin1String(button)) {
                    chosen = each;
                }
            }
            chosen->click();
        });
        EXPECT_EQ(questions.askToRestore("Work was found."), choice)
            << (button != nullptr ? button : "Escape");
        shown.sort();
        EXPECT_EQ(shown.join(QLatin1Char('/')), QStringLiteral("Discard/Keep for later/Restore"));
        EXPECT_EQ(title, QStringLiteral("WEM v5.5"));
    }
}

} // namespace
} // namespace wem::test
