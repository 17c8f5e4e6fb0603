// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/OrderLinesPanel.h"

#include "orders/LineList.h"
#include "orders/LineListEditor.h"
#include "orders/PanelButton.h"

#include <QBrush>
#include <QGridLayout>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace wem::app {

namespace {

// A dark red that reads on the list's white and stands out from its black.
const QColor kMarkedLineColour(176, 0, 0);

} // namespace

OrderLinesPanel::OrderLinesPanel(const QString& caption, const OrderLinesNames& names,
                                 SortedList& lines, const QString& helpTopic,
                                 std::function<Questions&()> questions, QWidget* parent)
    : QGroupBox(caption, parent), m_questions(std::move(questions)) {
    setObjectName(QLatin1String(names.frame));
    m_box = new QLineEdit;
    m_box->setObjectName(QLatin1String(names.box));
    m_list = new LineList;
    m_list->setObjectName(QLatin1String(names.list));
    m_editor = new LineListEditor(m_box, m_list, lines, m_questions, this);

    m_enter = PanelButton(names.enter, tr("Enter"));
    m_cancel = PanelButton(names.cancel, tr("Cancel"));
    m_delete = PanelButton(names.remove, tr("Delete"));
    m_help = PanelButton(names.help, tr("Help"));
    m_resolve = PanelButton(names.resolve, tr("Resolve"));
    connect(m_help, &QPushButton::clicked, this,
            [this, helpTopic] { emit helpRequested(helpTopic); });
    connect(m_editor, &LineListEditor::linesShown, this, &OrderLinesPanel::markLines);
}

void OrderLinesPanel::setRules(Rules rules) {
    m_rules = rules;
    markLines();
}

int OrderLinesPanel::selectedRow() const {
    return m_editor->selectedRow();
}

void OrderLinesPanel::replaceLine(int row, const std::string& line) {
    m_editor->replaceLine(row, line);
}

// Each line the check marks gets the warning icon, the warning colour and its words as
// tooltip; a line that is ok gets a blank icon of the same size, so the texts stay in line.
void OrderLinesPanel::markLines() {
    m_check = checkLines();
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QPixmap blank(m_list->iconSize().isValid() ? m_list->iconSize() : QSize(16, 16));
    blank.fill(Qt::transparent);
    const QIcon none(blank);
    const QBrush normal = m_list->palette().brush(QPalette::Text);
    const int rows = std::min(m_list->count(), static_cast<int>(m_check.verdicts.size()));
    for (int row = 0; row < rows; ++row) {
        QListWidgetItem* item = m_list->item(row);
        const QString verdict =
            QString::fromStdString(m_check.verdicts[static_cast<std::size_t>(row)]);
        item->setIcon(verdict.isEmpty() ? none : warning);
        item->setForeground(verdict.isEmpty() ? normal : QBrush(kMarkedLineColour));
        item->setToolTip(verdict);
    }
    emit checksChanged();
}

void OrderLinesPanel::explainEntered() {
    const int row = m_list->currentRow();
    if (row < 0 || row >= static_cast<int>(m_check.verdicts.size()) ||
        m_check.verdicts[static_cast<std::size_t>(row)].empty()) {
        return;
    }
    emit lineMarked(m_list->item(row)->text(),
                    QString::fromStdString(m_check.verdicts[static_cast<std::size_t>(row)]));
}

QListWidget* OrderLinesPanel::lineList() const {
    return m_list;
}

void OrderLinesPanel::showLines() {
    m_editor->showLines();
}

void OrderLinesPanel::setListHeight(int pixels) {
    m_list->setPreferredHeight(pixels);
}

void OrderLinesPanel::explainNotEntered() {
    if (!m_box->text().contains(QLatin1Char(')'))) {
        emit notEntered(m_example);
    }
}

void OrderLinesPanel::layOut(const QList<QPushButton*>& tokenButtons,
                             const QList<QWidget*>& below) {
    auto* entryButtons = new QGridLayout;
    const int tokens = static_cast<int>(tokenButtons.size());
    const int columns = std::max(2, tokens);
    for (int i = 0; i < tokens; ++i) {
        entryButtons->addWidget(tokenButtons.at(i), 0, i, 1, tokens == 1 ? columns : 1);
    }
    entryButtons->addWidget(m_enter, 1, 0, 1, columns / 2);
    entryButtons->addWidget(m_cancel, 1, columns / 2, 1, columns - columns / 2);

    auto* listButtons = new QGridLayout;
    listButtons->addWidget(m_delete, 0, 0);
    listButtons->addWidget(m_help, 0, 1);
    listButtons->addWidget(m_resolve, 0, 2);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_box);
    layout->addLayout(entryButtons);
    layout->addWidget(m_list);
    layout->addLayout(listButtons);
    for (QWidget* widget : below) {
        layout->addWidget(widget);
    }
}

} // namespace wem::app
