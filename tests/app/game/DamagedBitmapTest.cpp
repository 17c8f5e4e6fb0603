// SPDX-License-Identifier: GPL-3.0-or-later
// A damaged map bitmap stops the window at start-up as damaged map data does, with the one
// message of the bitmap check that wem-cli gives too; nothing is drawn.

#include "MainWindow.h"
#include "model/BmpHeader.h"
#include "support/DamagedBitmaps.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedQuestions.h"

#include <gtest/gtest.h>

namespace wem::test {
namespace {

TEST(DamagedBitmapTest, TheWindowDoesNotStartAndNamesTheFile) {
    ProgramFolder folder;
    folder.copyCommittedMap();
    for (const char* bitmap : kMapBitmapFiles) {
        const std::string whole = folder.folder().read(bitmap);
        for (const BitmapDamage& damage : bitmapDamages()) {
            SCOPED_TRACE(std::string(bitmap) + ", " + damage.name);
            folder.folder().write(bitmap, damage.damage(whole));
            const std::optional<FileError> fault = CheckMapBitmaps(folder.folder().path());
            ASSERT_TRUE(fault);
            ScriptedQuestions answers;
            app::MainWindow w(folder.path());
            w.setQuestions(&answers);
            EXPECT_FALSE(w.Form_Load(QString()));
            ASSERT_EQ(answers.asked.size(), 1U);
            EXPECT_EQ(answers.asked.front().text,
                      "The map data cannot be loaded.\r" + fault->message());
            EXPECT_EQ(answers.asked.front().icon, Questions::Icon::Critical);
        }
        folder.folder().write(bitmap, whole);
    }
    ScriptedQuestions answers;
    app::MainWindow w(folder.path());
    w.setQuestions(&answers);
    EXPECT_TRUE(w.Form_Load(QString()));
}

} // namespace
} // namespace wem::test
