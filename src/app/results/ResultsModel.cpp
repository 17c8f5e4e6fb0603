// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsModel.h"

#include "explain/ExplanationWords.h"
#include "results/OutcomeStyle.h"

namespace wem::app {

bool ResultsModel::setLines(std::vector<ResultLine> lines) {
    if (lines == m_lines) {
        return false;
    }
    beginResetModel();
    m_lines = std::move(lines);
    m_marks.assign(m_lines.size(), std::nullopt);
    if (m_marker) {
        for (std::size_t n = 0; n < m_lines.size(); ++n) {
            m_marks[n] = m_marker(m_lines[n]);
        }
    }
    endResetModel();
    return true;
}

void ResultsModel::setMarker(ResultMarker marker) {
    m_marker = std::move(marker);
    refreshMarks();
}

void ResultsModel::refreshMarks() {
    for (std::size_t n = 0; n < m_lines.size(); ++n) {
        m_marks[n] = m_marker ? m_marker(m_lines[n]) : std::nullopt;
    }
    if (!m_lines.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {MarkColourRole, Qt::ToolTipRole});
    }
}

void ResultsModel::setExplanation(std::optional<SeasonExplanation> explanation) {
    m_explanation = std::move(explanation);
    reasonsChanged();
}

void ResultsModel::setReasonsForEveryLine(bool every) {
    m_reasonsForEveryLine = every;
    reasonsChanged();
}

void ResultsModel::setChosenRows(const QList<int>& rows) {
    m_chosenRows = rows;
    if (!m_reasonsForEveryLine) {
        reasonsChanged();
    }
}

QString ResultsModel::reasonOf(int row) const {
    const int gameTextLine = line(row).gameTextLine;
    if (!m_explanation || gameTextLine == 0) {
        return {};
    }
    QStringList sentences;
    for (const std::string& sentence : ExplainGameTextLine(*m_explanation, gameTextLine)) {
        sentences.append(QString::fromStdString(sentence));
    }
    return sentences.join(QLatin1Char('\n'));
}

bool ResultsModel::reasonShown(int row) const {
    return m_reasonsForEveryLine || m_chosenRows.contains(row);
}

// The rows change height with their sentences, so the view lays them out again.
void ResultsModel::reasonsChanged() {
    if (!m_lines.empty()) {
        emit dataChanged(index(0), index(rowCount() - 1), {ReasonRole, Qt::SizeHintRole});
        emit layoutChanged();
    }
}

const QIcon& ResultsModel::iconOf(Outcome outcome) const {
    const int key = static_cast<int>(outcome);
    if (!m_icons.contains(key)) {
        m_icons.insert(key, OutcomeIcon(outcome));
    }
    return *m_icons.find(key);
}

int ResultsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant ResultsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    const ResultLine& shown = line(index.row());
    const OutcomeStyle style = StyleOf(shown.outcome);
    const std::optional<ResultMark>& marked = mark(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(shown.text);
    case Qt::ForegroundRole:
        return style.colour.isValid() ? QVariant(style.colour) : QVariant();
    case Qt::DecorationRole:
        return iconOf(shown.outcome);
    case Qt::ToolTipRole: {
        QStringList tips;
        if (!style.description.isEmpty()) {
            tips.append(style.description);
        }
        if (marked && !marked->toolTip.isEmpty()) {
            tips.append(marked->toolTip);
        }
        return tips.isEmpty() ? QVariant() : QVariant(tips.join(QLatin1Char('\n')));
    }
    case OutcomeRole:
        return static_cast<int>(shown.outcome);
    case MarkColourRole:
        return marked ? QVariant(marked->colour) : QVariant();
    case ReasonRole:
        return reasonShown(index.row()) ? QVariant(reasonOf(index.row())) : QVariant();
    default:
        return {};
    }
}

} // namespace wem::app
