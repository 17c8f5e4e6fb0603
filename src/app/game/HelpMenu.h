// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Help menu: one item (mnuHelpOption) per topic of the help file, "No help file" when
// it has none, then the About items. A topic opens in the help window frmHelp, which the
// panels' Help buttons open too.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace wem {
class Questions;
}

namespace wem::app {

class HelpWindow;

class HelpMenu : public QObject {
    Q_OBJECT
public:
    // Fills `helpMenu` from wemhelp.txt in programFolder; the help window belongs to
    // `window`.
    HelpMenu(QMenu& helpMenu, QString programFolder, std::function<Questions&()> questions,
             QWidget* window);

    // Builds the topic items from the help file (Form_Load).
    void BuildHelpMenu();
    // Opens the help window on a topic.
    void showHelp(const QString& topic);
    // The main window closes: so does the help window.
    void closeHelp();

private:
    QAction* addTopic(const QString& topic);
    QString helpFile() const;

    QMenu& m_menu;
    QString m_programFolder;
    std::function<Questions&()> m_questions;
    QWidget* m_window;
    HelpWindow* m_helpWindow = nullptr;
};

} // namespace wem::app
