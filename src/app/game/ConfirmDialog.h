// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The three-answer question (Yes, No, Yes to all) that a standard message box cannot ask.
// The answer is the DialogText afterwards: the button's caption, or the question itself
// when the dialog was closed without a button.

#include <QDialog>

class QLabel;
class QPushButton;

namespace wem::app {

class ConfirmDialog : public QDialog {
    Q_OBJECT
public:
    explicit ConfirmDialog(const QString& dialogText, QWidget* parent = nullptr);

    const QString& dialogText() const { return m_dialogText; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void answer(const QString& text);

    QString m_dialogText;
    QLabel* lblMessage;
    QPushButton* butYes;
    QPushButton* butNo;
    QPushButton* butYesToAll;
};

} // namespace wem::app
