// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WindowQuestions.h"

#include "game/ConfirmDialog.h"
#include "model/Game.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace wem::app {

namespace {

QMessageBox::Icon boxIcon(Questions::Icon icon) {
    switch (icon) {
    case Questions::Icon::Information:
        return QMessageBox::Information;
    case Questions::Icon::Exclamation:
    case Questions::Icon::Warning:
        return QMessageBox::Warning;
    case Questions::Icon::Critical:
        break;
    }
    return QMessageBox::Critical;
}

// The engine breaks lines with a carriage return.
QString shown(const std::string& text) {
    return QString::fromStdString(text).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString title() {
    return QString::fromLatin1(kVersionText);
}

} // namespace

bool WindowQuestions::askYesNo(const std::string& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title(), shown(text), QMessageBox::Yes | QMessageBox::No,
                    m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

std::string WindowQuestions::askYesNoAll(const std::string& dialogText) {
    ConfirmDialog dialog(QString::fromStdString(dialogText), m_parent);
    dialog.exec();
    return dialog.dialogText().toStdString();
}

void WindowQuestions::tell(const std::string& text, Icon icon) {
    QMessageBox box(boxIcon(icon), title(), shown(text), QMessageBox::Ok, m_parent);
    box.exec();
}

std::string WindowQuestions::inputBox(const std::string& prompt, const std::string& proposed) {
    bool ok = false;
    const QString answer = QInputDialog::getText(
        m_parent, title(), shown(prompt), QLineEdit::Normal, QString::fromStdString(proposed), &ok);
    return ok ? answer.toStdString() : std::string();
}

Questions::SaveChoice WindowQuestions::askToSave(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title(), shown(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveChoice::Save;
    case QMessageBox::Discard:
        return SaveChoice::Discard;
    default:
        return SaveChoice::Cancel;
    }
}

// Escape keeps the work for later, the choice that loses nothing.
Questions::RecoveryChoice WindowQuestions::askToRestore(const std::string& text) {
    QMessageBox box(QMessageBox::Question, title(), shown(text), QMessageBox::NoButton, m_parent);
    QPushButton* restore = box.addButton(QObject::tr("Restore"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QObject::tr("Discard"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QObject::tr("Keep for later"), QMessageBox::RejectRole);
    box.setDefaultButton(restore);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == restore) {
        return RecoveryChoice::Restore;
    }
    if (box.clickedButton() == discard) {
        return RecoveryChoice::Discard;
    }
    return RecoveryChoice::Keep;
}

} // namespace wem::app
