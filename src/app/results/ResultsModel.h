// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of the season report as a list model: the report's text, each line with the
// look of its outcome, its places on the map and the mark a ResultMarker gives it.

#include "explain/Explanation.h"
#include "report/ResultLines.h"
#include "results/ResultMark.h"

#include <QAbstractListModel>
#include <QHash>
#include <QIcon>
#include <QList>
#include <optional>
#include <vector>

namespace wem::app {

class ResultsModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        OutcomeRole = Qt::UserRole + 1, // int of the Outcome
        MarkColourRole,                 // QColor of the line's mark, none when unmarked
        ReasonRole, // QString: the sentences of the line's explanation while they are shown
    };

    using QAbstractListModel::QAbstractListModel;

    // False (and nothing changed) when the lines are those shown already.
    bool setLines(std::vector<ResultLine> lines);
    const std::vector<ResultLine>& lines() const { return m_lines; }
    const ResultLine& line(int row) const { return m_lines.at(static_cast<std::size_t>(row)); }

    void setMarker(ResultMarker marker);
    // Asks the marker again about every line.
    void refreshMarks();
    const std::optional<ResultMark>& mark(int row) const {
        return m_marks.at(static_cast<std::size_t>(row));
    }

    // The season's explanation, nothing when it has none; the sentences of a line are shown
    // under it for every line, or only for the lines chosen.
    void setExplanation(std::optional<SeasonExplanation> explanation);
    const std::optional<SeasonExplanation>& explanation() const { return m_explanation; }
    void setReasonsForEveryLine(bool every);
    void setChosenRows(const QList<int>& rows);
    // The line's sentences, one a line; empty when the explanation has none for it.
    QString reasonOf(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    const QIcon& iconOf(Outcome outcome) const;

    std::vector<ResultLine> m_lines;
    mutable QHash<int, QIcon> m_icons;
    std::vector<std::optional<ResultMark>> m_marks;
    ResultMarker m_marker;
    std::optional<SeasonExplanation> m_explanation;
    bool m_reasonsForEveryLine = false;
    QList<int> m_chosenRows;

    bool reasonShown(int row) const;
    void reasonsChanged();
};

} // namespace wem::app
