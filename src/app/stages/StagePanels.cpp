// SPDX-License-Identifier: GPL-3.0-or-later
#include "stages/StagePanels.h"

#include "document/GameDocument.h"
#include "game/SeasonDialog.h"
#include "game/SeasonFinishedPanel.h"
#include "orders/OrdersPanel.h"
#include "phases/AdjustmentsPanel.h"
#include "phases/RetreatsPanel.h"
#include "undo/UndoHistory.h"
#include "view/CentrePictures.h"
#include "view/Fonts.h"
#include "view/MapSurface.h"
#include "window/MenuItem.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace wem::app {

namespace {

// The panels' pictures keep their size whatever they show, so the panels keep theirs.
constexpr QSize kOwnersPicture(StagePanels::kPanelWidth - 30, 420);
constexpr QSize kCountsPicture(StagePanels::kPanelWidth - 30, 150);

QLabel* hint(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    return label;
}

} // namespace

StagePanels::StagePanels(GameDocument& document, QMenu& gameMenu, std::function<bool()> viewOnly,
                         QWidget* dialogParent)
    : QObject(&gameMenu), m_document(document), m_viewOnly(std::move(viewOnly)),
      m_dialogParent(dialogParent) {
    createActions(gameMenu);
    createLinePanels();
    createEditingPanels();
    createPlace();
    connectDocument();
}

// Showing the retreat or adjustment panel again empties its list: a step.
void StagePanels::createActions(QMenu& gameMenu) {
    mnuGameEnterOrders = AddMenuItem(gameMenu, "mnuGameEnterOrders", tr("Enter &orders"), true);
    mnuGameEnterRetreats =
        AddMenuItem(gameMenu, "mnuGameEnterRetreats", tr("Enter &retreats"), true);
    mnuGameEnterAdjustments =
        AddMenuItem(gameMenu, "mnuGameEnterAdjustments", tr("Enter &adjustments"), true);
    mnuGameSeasonFinished =
        AddMenuItem(gameMenu, "mnuGameSeasonFinished", tr("Season &finished"), true);
    gameMenu.addSeparator();
    mnuGameEditUnits = AddMenuItem(gameMenu, "mnuGameEditUnits", tr("Edit &units"), true);
    mnuGameEditProvinces =
        AddMenuItem(gameMenu, "mnuGameEditProvinces", tr("Edit &provinces"), true);
    mnuGameEditSeason = AddMenuItem(gameMenu, "mnuGameEditSeason", tr("Edit &season"), true);
    for (const auto& [stage, name] : stageItems()) {
        connect(stage, &QAction::triggered, this, [this, stage = stage] {
            SetStageMenus();
            RefreshPanels();
            m_document.commit(GameDocument::Change::Lines, stage->text().remove(QLatin1Char('&')));
        });
    }
    connect(mnuGameEditUnits, &QAction::triggered, this,
            [this] { enterEditingMode(mnuGameEditUnits); });
    connect(mnuGameEditProvinces, &QAction::triggered, this,
            [this] { enterEditingMode(mnuGameEditProvinces); });
    connect(mnuGameEditSeason, &QAction::triggered, this, &StagePanels::mnuGameEditSeason_Click);
}

// The order, retreat and adjustment panels ask through the document's questions; a
// resolution is a step that shows the next stage's panel.
void StagePanels::createLinePanels() {
    const auto questions = [this]() -> Questions& { return m_document.questions(); };
    fraOrders = new OrdersPanel(m_document.game(), questions);
    fraRetreats = new RetreatsPanel(m_document.game(), questions);
    fraAdjustments = new AdjustmentsPanel(m_document.game(), questions);
    picAdjustments = fraAdjustments->centreCountsPicture();
    picAdjustments->setFixedSize(kCountsPicture);
    const std::pair<OrderLinesPanel*, QString> resolutions[] = {
        {fraOrders, tr("Resolve")},
        {fraRetreats, tr("Resolve retreats")},
        {fraAdjustments, tr("Resolve adjustments")}};
    for (const auto& [panel, step] : resolutions) {
        connect(panel, &OrderLinesPanel::resolved, this,
                [this, step] { m_document.commit(GameDocument::Change::Stage, step); });
        connect(panel, &OrderLinesPanel::resolutionStopped, m_document.history(),
                &UndoHistory::takeWithoutStep);
        connect(panel, &OrderLinesPanel::linesChanged, this, [this](const QString& step) {
            m_document.commit(GameDocument::Change::Lines, step);
        });
        connect(panel, &OrderLinesPanel::helpRequested, this, &StagePanels::helpRequested);
    }
}

void StagePanels::createEditingPanels() {
    fraSeasonFinished = new SeasonFinishedPanel;
    connect(fraSeasonFinished->nextSeasonButton(), &QPushButton::clicked, this,
            [this] { m_document.nextSeason(); });

    fraEditUnits = new QGroupBox(tr("Edit Units"));
    fraEditUnits->setObjectName(QStringLiteral("fraEditUnits"));
    auto* unitsLayout = new QVBoxLayout(fraEditUnits);
    unitsLayout->addWidget(hint(tr("Left click and drag to move units.")));
    unitsLayout->addWidget(hint(tr("Right click to create/delete units or change properties.")));

    fraEditProvinces = new QGroupBox(tr("Edit Provinces"));
    fraEditProvinces->setObjectName(QStringLiteral("fraEditProvinces"));
    picOwners = new QLabel;
    picOwners->setObjectName(QStringLiteral("picOwners"));
    picOwners->setFixedSize(kOwnersPicture);
    auto* provincesLayout = new QVBoxLayout(fraEditProvinces);
    provincesLayout->addWidget(picOwners);
    provincesLayout->addWidget(hint(tr("Click map to change properties of province. "
                                       "(Ownership and whether open for retreat).")));
}

// All panels share one place beside the map; only the checked ones are visible.
void StagePanels::createPlace() {
    m_place = new QWidget;
    m_place->setObjectName(QStringLiteral("shpLocation"));
    m_place->setFixedWidth(kPanelWidth);
    auto* panels = new QVBoxLayout(m_place);
    panels->setContentsMargins(4, 0, 4, 0);
    for (QWidget* panel :
         {static_cast<QWidget*>(fraOrders), static_cast<QWidget*>(fraRetreats),
          static_cast<QWidget*>(fraAdjustments), static_cast<QWidget*>(fraSeasonFinished),
          static_cast<QWidget*>(fraEditUnits), static_cast<QWidget*>(fraEditProvinces)}) {
        panel->setVisible(false);
        panels->addWidget(panel);
    }
    panels->addStretch();
}

// After an undo an editing mode stays while the Stage does; the moment's lines come back
// after the panels were shown.
void StagePanels::connectDocument() {
    connect(&m_document, &GameDocument::stageChanged, this, [this] {
        SetStageMenus();
        RefreshPanels();
    });
    connect(&m_document, &GameDocument::situationReplaced, this, [this](bool sameStage) {
        if (!editing() || !sameStage) {
            SetStageMenus();
        }
        RefreshPanels();
    });
    connect(&m_document, &GameDocument::linesRestored, this, [this] {
        for (OrderLinesPanel* panel : linePanels()) {
            panel->showLines();
        }
    });
    connect(&m_document, &GameDocument::situationChanged, this, [this] {
        if (mnuGameEditProvinces->isChecked()) {
            ShowCentreOwnership();
        }
    });
    connect(&m_document, &GameDocument::rulesChanged, this, [this](Rules rules) {
        for (OrderLinesPanel* panel : linePanels()) {
            panel->setRules(rules);
        }
    });
}

QBoxLayout* StagePanels::placeLayout() const {
    return qobject_cast<QBoxLayout*>(m_place->layout());
}

std::array<OrderLinesPanel*, 3> StagePanels::linePanels() const {
    return {fraOrders, fraRetreats, fraAdjustments};
}

// The Game menu's items of the four stages, each with the Stage it stands for.
std::array<std::pair<QAction*, const char*>, 4> StagePanels::stageItems() const {
    return {{{mnuGameEnterOrders, "moves"},
             {mnuGameEnterRetreats, "retreats"},
             {mnuGameEnterAdjustments, "adjustments"},
             {mnuGameSeasonFinished, "finished"}}};
}

void StagePanels::SetStageMenus() {
    for (const auto& [item, stage] : stageItems()) {
        item->setChecked(m_document.game().stage == stage);
    }
    mnuGameEditUnits->setChecked(false);
    mnuGameEditProvinces->setChecked(false);
    mnuGameEditSeason->setChecked(false);
}

// Only the current stage's item can be chosen; the checked items decide the panels.
void StagePanels::RefreshPanels() {
    for (const auto& [item, stage] : stageItems()) {
        item->setEnabled(m_document.game().stage == stage);
    }
    mnuGameEditUnits->setEnabled(true);

    fraOrders->setVisible(mnuGameEnterOrders->isChecked());
    if (mnuGameEnterOrders->isChecked()) {
        fraOrders->prepare();
    }
    fraRetreats->setVisible(mnuGameEnterRetreats->isChecked());
    if (mnuGameEnterRetreats->isChecked()) {
        fraRetreats->prepare();
    }
    fraAdjustments->setVisible(mnuGameEnterAdjustments->isChecked());
    if (mnuGameEnterAdjustments->isChecked()) {
        fraAdjustments->prepare();
        ShowCentreCounts();
    }
    fraSeasonFinished->setVisible(mnuGameSeasonFinished->isChecked());
    fraEditUnits->setVisible(mnuGameEditUnits->isChecked());
    fraEditProvinces->setVisible(mnuGameEditProvinces->isChecked());
    if (mnuGameEditProvinces->isChecked()) {
        ShowCentreOwnership();
    }
    emit panelsRefreshed();
}

void StagePanels::enterEditingMode(QAction* mode) {
    for (QAction* item :
         {mnuGameEnterOrders, mnuGameEnterRetreats, mnuGameEnterAdjustments, mnuGameSeasonFinished,
          mnuGameEditUnits, mnuGameEditProvinces, mnuGameEditSeason}) {
        item->setChecked(false);
    }
    mode->setChecked(true);
    RefreshPanels();
}

bool StagePanels::editing() const {
    return mnuGameEditUnits->isChecked() || mnuGameEditProvinces->isChecked();
}

void StagePanels::mnuGameEditSeason_Click() {
    SeasonDialog dialog(m_document.game(), m_dialogParent);
    dialog.exec();
    m_document.commit(GameDocument::Change::Stage, tr("Edit season"));
}

MapMode StagePanels::checkedMapMode() const {
    if (m_viewOnly()) {
        return MapMode::ViewOnly;
    }
    const std::pair<QAction*, MapMode> entries[] = {
        {mnuGameEditUnits, MapMode::EditUnits},
        {mnuGameEditProvinces, MapMode::EditProvinces},
        {mnuGameEnterOrders, MapMode::EnterOrders},
        {mnuGameEnterRetreats, MapMode::EnterRetreats},
        {mnuGameEnterAdjustments, MapMode::EnterAdjustments},
        {mnuGameSeasonFinished, MapMode::SeasonFinished},
    };
    for (const auto& [item, mode] : entries) {
        if (item->isChecked()) {
            return mode;
        }
    }
    return MapMode::None;
}

void StagePanels::ShowCentreOwnership() {
    view::MapSurface surface;
    surface.setFont(view::FontOrDefault(QStringLiteral("Arial"), 9));
    view::ShowCentreOwnership(surface, m_document.game(), kOwnersPicture);
    picOwners->setPixmap(QPixmap::fromImage(surface.image()));
}

void StagePanels::ShowCentreCounts() {
    view::MapSurface surface;
    surface.setFont(view::FontOrDefault(QStringLiteral("Arial"), 9));
    view::ShowCentreCounts(surface, m_document.game(), kCountsPicture);
    picAdjustments->setPixmap(QPixmap::fromImage(surface.image()));
}

} // namespace wem::app
