// SPDX-License-Identifier: GPL-3.0-or-later
#include "results/ResultsPane.h"

#include "explain/ExplainSeason.h"
#include "results/ResultLineDelegate.h"
#include "results/ResultsModel.h"

#include <QAction>
#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QVBoxLayout>
#include <algorithm>

namespace wem::app {

namespace {

constexpr int kPreferredColumns = 36;

// The list takes Copy from any shortcut of the window while it has the focus, as a text
// box does, and copies all of the chosen lines.
class ResultList : public QListView {
public:
    explicit ResultList(const ResultsPane& pane) : m_pane(pane) {}

    QSize sizeHint() const override {
        return {fontMetrics().horizontalAdvance(QLatin1Char('M')) * kPreferredColumns +
                    ResultLineDelegate::kMarkMargin + 40,
                QListView::sizeHint().height()};
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::ShortcutOverride &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
            event->accept();
            return true;
        }
        return QListView::event(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            m_pane.copyChosenLines();
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

private:
    const ResultsPane& m_pane;
};

} // namespace

ResultsPane::ResultsPane(QWidget* parent) : QDockWidget(tr("Results"), parent) {
    setObjectName(QStringLiteral("dockResults"));
    m_model = new ResultsModel(this);
    m_list = new ResultList(*this);
    m_list->setObjectName(QStringLiteral("lstResults"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new ResultLineDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The report's words stay whole and in sight: a long line wraps at the pane's width,
    // laid out again whenever the pane is resized.
    m_list->setTextElideMode(Qt::ElideNone);
    m_list->setWordWrap(true);
    m_list->setResizeMode(QListView::Adjust);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_legend = new QLabel;
    m_legend->setObjectName(QStringLiteral("lblResultsLegend"));
    m_legend->setWordWrap(true);
    m_legend->setTextFormat(Qt::RichText);
    m_legend->setMargin(4);
    m_legend->hide();
    auto* contents = new QWidget;
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_legend);
    layout->addWidget(m_list);
    setWidget(contents);

    auto* copy = new QAction(tr("&Copy"), m_list);
    copy->setObjectName(QStringLiteral("actResultsCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setShortcutContext(Qt::WidgetShortcut);
    connect(copy, &QAction::triggered, this, &ResultsPane::copyChosenLines);
    auto* selectAll = new QAction(tr("Select &all"), m_list);
    selectAll->setObjectName(QStringLiteral("actResultsSelectAll"));
    selectAll->setShortcut(QKeySequence::SelectAll);
    selectAll->setShortcutContext(Qt::WidgetShortcut);
    connect(selectAll, &QAction::triggered, m_list, &QListView::selectAll);
    m_reasonsForEveryLine = new QAction(tr("&Reasons under every line"), m_list);
    m_reasonsForEveryLine->setObjectName(QStringLiteral("actResultsReasons"));
    m_reasonsForEveryLine->setCheckable(true);
    m_reasonsForEveryLine->setStatusTip(
        tr("Show why each order ended as it did under every line, not only the chosen ones"));
    connect(m_reasonsForEveryLine, &QAction::toggled, m_model,
            &ResultsModel::setReasonsForEveryLine);
    auto* separator = new QAction(m_list);
    separator->setSeparator(true);
    m_list->addActions({copy, selectAll, separator, m_reasonsForEveryLine});

    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ResultsPane::announceChoice);
}

void ResultsPane::showSituation(const Game& game) {
    const bool newLines = m_model->setLines(SeasonResultLines(game));
    if (newLines || m_explainedBy != m_rules) {
        m_model->setExplanation(ExplainSeason(game, m_rules));
        m_explainedBy = m_rules;
    }
    if (newLines) {
        announceChoice();
        showLegend();
    }
}

void ResultsPane::setRules(Rules rules) {
    m_rules = rules;
}

void ResultsPane::setMarker(ResultMarker marker, ResultLegendSource legend) {
    m_legendSource = std::move(legend);
    m_model->setMarker(std::move(marker));
    showLegend();
}

void ResultsPane::refreshMarks() {
    m_model->refreshMarks();
    showLegend();
}

void ResultsPane::showLegend() {
    bool marked = false;
    for (int row = 0; row < m_model->rowCount() && !marked; ++row) {
        marked = m_model->mark(row).has_value();
    }
    if (!marked || !m_legendSource) {
        m_legend->hide();
        return;
    }
    const ResultLegend legend = m_legendSource();
    m_legend->setText(QStringLiteral("<span style=\"color:%1\">&#x25CF;</span> %2")
                          .arg(legend.colour.name(), legend.text.toHtmlEscaped()));
    m_legend->show();
}

QString ResultsPane::chosenText() const {
    QModelIndexList chosen = m_list->selectionModel()->selectedRows();
    std::sort(chosen.begin(), chosen.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    QString text;
    for (const QModelIndex& index : chosen) {
        text += QString::fromStdString(m_model->line(index.row()).text) + QStringLiteral("\r\n");
        const QString reason = index.data(ResultsModel::ReasonRole).toString();
        for (const QString& sentence : reason.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            text += QStringLiteral("    ") + sentence + QStringLiteral("\r\n");
        }
    }
    return text;
}

void ResultsPane::copyChosenLines() const {
    const QString text = chosenText();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}

void ResultsPane::announceChoice() {
    QList<int> units;
    QList<int> destinations;
    QList<int> rows;
    QList<int> gameTextLines;
    for (const QModelIndex& index : m_list->selectionModel()->selectedRows()) {
        const ResultLine& line = m_model->line(index.row());
        rows.append(index.row());
        gameTextLines.append(line.gameTextLine);
        if (line.unitRecord != 0) {
            units.append(line.unitRecord);
        }
        if (line.destinationRecord != 0) {
            destinations.append(line.destinationRecord);
        }
    }
    m_model->setChosenRows(rows);
    emit placesChosen(units, destinations);
    emit linesChosen(gameTextLines);
}

} // namespace wem::app
