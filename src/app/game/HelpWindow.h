// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The modeless help window: one topic of the help file at a time, read again at every
// showing. The text cannot be edited; the window lays itself out shortly after a resize.
// Close and Escape close it.

#include <QTimer>
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace wem {
class Questions;
}

namespace wem::app {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    HelpWindow(QString helpFilePath, Questions& questions, QWidget* mainWindow);

    // Hides the window, shows it again on the topic and brings it to the front.
    void showTopic(const QString& topic);

    QString text() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Activate();
    void Timer1_Timer();

    QString m_helpFilePath;
    Questions& m_questions;
    QString m_helpTopic;
    QPlainTextEdit* txtHelp;
    QPushButton* butOK;
    QTimer Timer1;
};

} // namespace wem::app
