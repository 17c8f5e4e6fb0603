// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// fraAnimation: the frame shown at the panel place while an animation plays, with the
// label "Animation controls" and the buttons butBack "<", butForward ">" and butExit
// "Stop". The buttons only report which was pressed.

#include <QGroupBox>

class QPushButton;

namespace wem::app {

class AnimationControls : public QGroupBox {
    Q_OBJECT
public:
    explicit AnimationControls(QWidget* parent = nullptr);

    // Back and Forward step through the seasons of Animate game; Animate move has only Stop.
    void enableSeasonSteps(bool enabled);

    QPushButton* backButton() const { return butBack; }
    QPushButton* forwardButton() const { return butForward; }
    QPushButton* exitButton() const { return butExit; }

signals:
    void backPressed();
    void forwardPressed();
    void exitPressed();

private:
    QPushButton* butBack;
    QPushButton* butForward;
    QPushButton* butExit;
};

} // namespace wem::app
