// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/LineListEditor.h"

#include "model/OrderText.h"
#include "orders/EnterLine.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace wem::app {

LineListEditor::LineListEditor(QLineEdit* box, QListWidget* list, SortedList& lines,
                               std::function<Questions&()> questions, QObject* parent)
    : QObject(parent), m_box(box), m_list(list), m_lines(lines), m_questions(std::move(questions)) {
    connect(m_list, &QListWidget::currentRowChanged, this, &LineListEditor::lineClicked);
    connect(m_list, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lineClicked(m_list->row(item)); });
}

QString LineListEditor::text() const {
    return m_box->text();
}

bool LineListEditor::hasText() const {
    return !trimBlanks(m_box->text().toStdString()).empty();
}

void LineListEditor::setText(const QString& text) {
    m_box->setText(text);
    focusBox();
}

void LineListEditor::append(const QString& text) {
    setText(m_box->text() + text);
}

void LineListEditor::clear() {
    setText(QString());
}

void LineListEditor::focusBox() {
    m_box->setCursorPosition(static_cast<int>(m_box->text().size()));
    m_box->deselect();
    m_box->setFocus();
}

bool LineListEditor::enterLine() {
    const int selected = EnterUserLine(m_lines, m_box->text().toStdString(), m_questions());
    if (selected < 0) {
        focusBox();
        return false;
    }
    showLines();
    const QSignalBlocker blocker(m_list);
    m_list->setCurrentRow(selected);
    clear();
    return true;
}

bool LineListEditor::deleteSelected() {
    const int row = selectedRow();
    if (row < 0) {
        return false;
    }
    m_lines.removeAt(row);
    showLines();
    clear();
    return true;
}

void LineListEditor::showLines() {
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    for (const std::string& line : m_lines.lines()) {
        m_list->addItem(QString::fromStdString(line));
    }
    m_list->setCurrentRow(-1);
    emit linesShown();
}

int LineListEditor::selectedRow() const {
    const int row = m_list->currentRow();
    return row >= 0 && row < m_lines.count() && m_list->currentItem()->isSelected() ? row : -1;
}

void LineListEditor::replaceLine(int row, const std::string& line) {
    m_lines.removeAt(row);
    const int selected = EnterLine(m_lines, line);
    showLines();
    {
        const QSignalBlocker blocker(m_list);
        m_list->setCurrentRow(selected);
    }
    clear();
}

// A line clicked in the list goes into the box, trimmed, for editing; the list stays.
void LineListEditor::lineClicked(int row) {
    if (row < 0 || row >= m_lines.count()) {
        return;
    }
    setText(QString::fromStdString(trimBlanks(m_lines.at(row))));
}

} // namespace wem::app
