// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpWindow.h"

#include "game/HelpFile.h"
#include "game/Questions.h"
#include "model/Game.h"
#include "model/TextFile.h"
#include "view/Fonts.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <variant>

namespace wem::app {

namespace {

QFont helpFont() {
    const QString serif = view::InstalledFamily(QStringLiteral("Times New Roman"));
    return view::FontOrDefault(serif.isEmpty() ? QStringLiteral("Arial") : serif, 12);
}

} // namespace

HelpWindow::HelpWindow(QString helpFilePath, Questions& questions, QWidget* mainWindow)
    : QWidget(mainWindow, Qt::Window), m_helpFilePath(std::move(helpFilePath)),
      m_questions(questions) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(QString::fromLatin1(kVersionText) + QStringLiteral(" Help"));
    if (mainWindow != nullptr) {
        setWindowIcon(mainWindow->windowIcon());
    }

    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtHelp->setFont(helpFont());
    txtHelp->installEventFilter(this);
    butOK = new QPushButton(tr("Close"), this);
    butOK->setObjectName(QStringLiteral("butOK"));
    connect(butOK, &QPushButton::clicked, this, &QWidget::close);

    Timer1.setObjectName(QStringLiteral("Timer1"));
    Timer1.setInterval(100);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &HelpWindow::Timer1_Timer);

    // Wide enough for the help file's lines of up to about 90 characters.
    const int margin = 8;
    const int textWidth = txtHelp->fontMetrics().horizontalAdvance(QString(92, QLatin1Char('n'))) +
                          txtHelp->verticalScrollBar()->sizeHint().width();
    const int textHeight = 28 * txtHelp->fontMetrics().lineSpacing();
    txtHelp->setGeometry(margin, margin, textWidth, textHeight);
    butOK->move(margin, margin + textHeight + margin);
    resize(textWidth + 2 * margin,
           margin + textHeight + margin + butOK->sizeHint().height() * 3 / 2);
    if (mainWindow != nullptr) {
        const int offset = 2 * butOK->sizeHint().height();
        move(mainWindow->frameGeometry().topLeft() + QPoint(offset, offset));
    }
}

void HelpWindow::showTopic(const QString& topic) {
    m_helpTopic = topic;
    hide();
    show();
    raise();
    activateWindow();
    Form_Activate();
}

QString HelpWindow::text() const {
    return txtHelp->toPlainText();
}

// The topic's name comes first; a failure leaves what was shown so far and says why.
void HelpWindow::Form_Activate() {
    txtHelp->setPlainText(m_helpTopic);
    auto content = ReadTextFile(m_helpFilePath.toStdString());
    if (auto* error = std::get_if<FileError>(&content)) {
        m_questions.tell(error->message(), Questions::Icon::Exclamation);
        return;
    }
    const HelpFile help(std::get<std::string>(content));
    const std::optional<std::string> topic = help.topicText(m_helpTopic.toStdString());
    if (!topic) {
        m_questions.tell("The help file has no topic \"" + m_helpTopic.toStdString() + "\".",
                         Questions::Icon::Exclamation);
        return;
    }
    txtHelp->setPlainText(
        QString::fromStdString(*topic).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Timer1.start();
}

// Close button at the bottom, the text above it and as wide as the window allows.
void HelpWindow::Timer1_Timer() {
    const int b = butOK->height();
    const double buttonTop = height() - 1.5 * b;
    if (buttonTop > 0) {
        butOK->move(butOK->x(), static_cast<int>(buttonTop));
    }
    const int textHeight = butOK->y() - 2 * txtHelp->y();
    if (textHeight > 0) {
        txtHelp->resize(txtHelp->width(), textHeight);
    }
    const int textWidth = width() - 2 * txtHelp->x();
    if (textWidth > 0) {
        txtHelp->resize(textWidth, txtHelp->height());
    }
    Timer1.stop();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The text is for reading only: the keyboard focus goes to the Close button.
bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtHelp && event->type() == QEvent::FocusIn) {
        butOK->setFocus();
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace wem::app
