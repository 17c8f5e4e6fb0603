// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Results pane: a dock beside the map holding the season report as WriteSeasonReport
// writes it, line by line, the lines of failed, cut, dislodged, refused, retreating,
// disbanded, built and removed units standing out. Choosing lines names their units' places
// and the destinations of their moves and retreats, for the map to outline; the chosen
// lines can be copied.

#include "results/ResultMark.h"

#include <QDockWidget>
#include <QList>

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
    void showSituation(const Game& game);

    // Marks lines from now on; refreshMarks asks the marker again when its answers changed.
    // While any line is marked, the legend says above the lines what the marks mean.
    void setMarker(ResultMarker marker, ResultLegendSource legend = {});
    void refreshMarks();

    const ResultsModel& model() const { return *m_model; }
    QListView* list() const { return m_list; }
    QLabel* legend() const { return m_legend; }

    // The chosen lines in report order, each ended by CR LF, as Copy puts them on the
    // clipboard.
    QString chosenText() const;
    void copyChosenLines() const;

signals:
    // The location records of the chosen lines' units, and of their destinations.
    void placesChosen(const QList<int>& units, const QList<int>& destinations);

private:
    void announceChoice();
    void showLegend();

    ResultsModel* m_model;
    QListView* m_list;
    QLabel* m_legend;
    ResultLegendSource m_legendSource;
};

} // namespace wem::app
