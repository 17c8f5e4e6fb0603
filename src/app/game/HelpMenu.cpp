// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpMenu.h"

#include "game/AboutBox.h"
#include "game/HelpFile.h"
#include "game/HelpWindow.h"
#include "model/TextFile.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace wem::app {

HelpMenu::HelpMenu(QMenu& helpMenu, QString programFolder, std::function<Questions&()> questions,
                   QWidget* window)
    : QObject(&helpMenu), m_menu(helpMenu), m_programFolder(std::move(programFolder)),
      m_questions(std::move(questions)), m_window(window) {}

QString HelpMenu::helpFile() const {
    return QDir(m_programFolder).filePath(QStringLiteral("wemhelp.txt"));
}

void HelpMenu::BuildHelpMenu() {
    auto content = ReadTextFile(helpFile().toStdString());
    const std::vector<std::string> topics =
        std::holds_alternative<std::string>(content)
            ? HelpFile(std::get<std::string>(content)).topicNames()
            : std::vector<std::string>{};
    if (topics.empty()) {
        addTopic(tr("No help file"))->setEnabled(false);
    }
    for (const std::string& topic : topics) {
        addTopic(QString::fromStdString(topic));
    }
    AddAboutItems(m_menu, m_window);
}

QAction* HelpMenu::addTopic(const QString& topic) {
    QAction* item = m_menu.addAction(topic);
    item->setObjectName(QStringLiteral("mnuHelpOption"));
    connect(item, &QAction::triggered, this, [this, item] { showHelp(item->text()); });
    return item;
}

void HelpMenu::showHelp(const QString& topic) {
    if (m_helpWindow == nullptr) {
        m_helpWindow = new HelpWindow(helpFile(), m_questions(), m_window);
    }
    m_helpWindow->showTopic(topic);
}

void HelpMenu::closeHelp() {
    if (m_helpWindow != nullptr) {
        m_helpWindow->close();
    }
}

} // namespace wem::app
