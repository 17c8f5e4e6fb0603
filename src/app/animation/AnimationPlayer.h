// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Animate move and Animate game. A finished season is replayed on picMap frame by frame
// (at least 10 ms each, Timer2), and every animated season is followed by a one-second
// pause (Timer1). The waits keep the window answering the user, and fraAnimation's buttons
// only set the animation command, which ends the wait it is given in.

#include "animation/AnimationTrack.h"
#include "model/Game.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

class QBoxLayout;
class QLabel;

namespace wem::app {

class AnimationControls;
class MainWindow;
class MapPicture;

class AnimationPlayer : public QObject {
    Q_OBJECT
public:
    // fraAnimation joins the panels at the panel place; picMap shows the frames and
    // lblFileName the file being played.
    AnimationPlayer(MainWindow& window, MapPicture& picMap, QLabel& lblFileName,
                    QBoxLayout& panelPlace, QString programFolder);

    // What the buttons asked for since the playback last looked.
    enum class Command { Nothing, Back, Forward, Exit, SingleSeason };

    // Replays the situation on screen once, with only Stop usable, then shows it again.
    void mnuFileAnimateMove_Click();
    // Plays every file of the current file's game in season order, then shows the user's
    // situation again.
    void mnuFileAnimate_Click();

    // Animates one finished season on picMap; returns at once when a command is given
    // during a frame pause. Nothing of the season is changed.
    void AnimateFile(const Game& season);

    AnimationControls* controls() const { return fraAnimation; }
    bool isPlaying() const { return m_playing; }
    // Shorter pauses for tests; the program uses 10 ms and 1 s.
    void setPauses(std::chrono::milliseconds framePause, std::chrono::milliseconds seasonPause);

signals:
    // Animate game shows the file at this path next.
    void fileShown(const QString& path);
    // picMap shows the next frame of the season.
    void frameShown();
    // A button was pressed or the window is closing.
    void commandGiven();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCommand(Command command);
    // Waits until the one-shot timer has stopped, handling user events meanwhile; with
    // stopOnCommand the wait ends as soon as a button is pressed.
    void waitFor(QTimer& timer, bool stopOnCommand);
    void showControls(bool shown);
    void showSeason(const Game& season);
    bool readSeason(const QString& path, Game& season);

    MainWindow& m_window;
    MapPicture& picMap;
    QLabel& lblFileName;
    QBoxLayout& m_panelPlace;
    QString m_programFolder;
    AnimationControls* fraAnimation;
    QTimer Timer1;
    QTimer Timer2;
    Command AnimationCommand = Command::Nothing;
    bool m_playing = false;
    bool m_windowClosed = false;
    UniformRandom m_random;
    QList<QWidget*> m_hiddenPanels;
};

} // namespace wem::app
