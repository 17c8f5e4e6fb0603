// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Results pane: a dock beside the map holding the season report as WriteSeasonReport
// writes it, line by line, the lines of failed, cut, dislodged, refused, retreating,
// disbanded, built and removed units standing out. Choosing lines names their units' places
// and the destinations of their moves and retreats, for the map to outline; the chosen
// lines can be copied.

#include "orders/Rules.h"
#include "results/ResultMark.h"

#include <QDockWidget>
#include <QList>
#include <optional>

class QAction;
class QLabel;
class QListView;

namespace wem {
struct Game;
}

namespace wem::app {

class ResultsModel;

class ResultsPane : public QDockWidget {
    Q_OBJECT
public:
    explicit ResultsPane(QWidget* parent = nullptr);

    // Shows the situation's report; lines shown already stay, and so does their choice.
    // The explanation of its season is found again from its game text, the rules in
    // force tried first (again when they changed since).
    void showSituation(const Game& game);
    void setRules(Rules rules);

    // The sentences under every line, or only under the lines chosen (the action's check).
    QAction* reasonsForEveryLineAction() const { return m_reasonsForEveryLine; }

    // Marks lines from now on; refreshMarks asks the marker again when its answers changed.
    // While any line is marked, the legend says above the lines what the marks mean.
    void setMarker(ResultMarker marker, ResultLegendSource legend = {});
    void refreshMarks();

    const ResultsModel& model() const { return *m_model; }
    QListView* list() const { return m_list; }
    QLabel* legend() const { return m_legend; }

    // The chosen lines in report order, each ended by CR LF, as Copy puts them on the
    // clipboard, each followed by the sentences the pane shows under it, indented by four
    // blanks.
    QString chosenText() const;
    void copyChosenLines() const;

signals:
    // The location records of the chosen lines' units, and of their destinations.
    void placesChosen(const QList<int>& units, const QList<int>& destinations);
    // The game-text lines of the chosen lines (0 for a line that shows none).
    void linesChosen(const QList<int>& gameTextLines);

private:
    void announceChoice();
    void showLegend();

    ResultsModel* m_model;
    QListView* m_list;
    QLabel* m_legend;
    ResultLegendSource m_legendSource;
    QAction* m_reasonsForEveryLine;
    Rules m_rules = Rules::Wem;
    std::optional<Rules> m_explainedBy; // the rules the shown explanation was sought by
};

} // namespace wem::app
