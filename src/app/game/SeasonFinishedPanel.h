// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fraSeasonFinished: shown when the season's stages are done; Next season starts the moves
// of the following season.

#include <QGroupBox>

class QLabel;
class QPushButton;

namespace wem::app {

class SeasonFinishedPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit SeasonFinishedPanel(QWidget* parent = nullptr);

    QPushButton* nextSeasonButton() const { return butNextSeason; }

private:
    QLabel* Image1;
    QPushButton* butNextSeason;
};

} // namespace wem::app
