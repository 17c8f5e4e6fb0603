// SPDX-License-Identifier: GPL-3.0-or-later
#include "animation/AnimationPlayer.h"

#include "animation/AnimationControls.h"
#include "animation/FramePainter.h"
#include "animation/SeasonFiles.h"
#include "animation/SeasonFrames.h"
#include "document/GameDocument.h"
#include "game/GameFile.h"
#include "map/MapPicture.h"
#include "view/Fonts.h"
#include "view/RedrawMap.h"

#include <QAction>
#include <QBoxLayout>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <optional>
#include <random>

namespace wem::app {

AnimationPlayer::AnimationPlayer(const GameDocument& document, std::function<ViewOptions()> options,
                                 MapPicture& picMap, QLabel& lblFileName, QBoxLayout& panelPlace,
                                 QWidget& window)
    : QObject(&window), m_document(document), m_options(std::move(options)), picMap(picMap),
      lblFileName(lblFileName), m_panelPlace(panelPlace), m_window(window),
      m_programFolder(document.programFolder()), fraAnimation(new AnimationControls),
      m_random(SeededUniformRandom(std::random_device{}())) {
    setObjectName(QStringLiteral("animationPlayer"));
    Timer1.setSingleShot(true);
    Timer2.setSingleShot(true);
    setPauses(kFramePause, kSeasonPause);
    fraAnimation->setVisible(false);
    m_panelPlace.insertWidget(0, fraAnimation);
    connect(fraAnimation, &AnimationControls::backPressed, this,
            [this] { setCommand(Command::Back); });
    connect(fraAnimation, &AnimationControls::forwardPressed, this,
            [this] { setCommand(Command::Forward); });
    connect(fraAnimation, &AnimationControls::exitPressed, this,
            [this] { setCommand(Command::Exit); });
    m_window.installEventFilter(this);
    createActions();
}

void AnimationPlayer::createActions() {
    mnuFileAnimateMove = new QAction(tr("Animate &move"), this);
    mnuFileAnimateMove->setObjectName(QStringLiteral("mnuFileAnimateMove"));
    mnuFileAnimate = new QAction(tr("Animate &game"), this);
    mnuFileAnimate->setObjectName(QStringLiteral("mnuFileAnimate"));
    connect(mnuFileAnimateMove, &QAction::triggered, this,
            &AnimationPlayer::mnuFileAnimateMove_Click);
    connect(mnuFileAnimate, &QAction::triggered, this, &AnimationPlayer::mnuFileAnimate_Click);
    connect(&m_document, &GameDocument::situationChanged, this,
            [this] { mnuFileAnimateMove->setEnabled(m_document.game().stage == "finished"); });
}

void AnimationPlayer::setPauses(std::chrono::milliseconds framePause,
                                std::chrono::milliseconds seasonPause) {
    Timer2.setInterval(framePause);
    Timer1.setInterval(seasonPause);
}

// Closing the window ends a running animation at once, without further messages. A close
// that the user cancels leaves the window shown, and a minimized window plays on.
bool AnimationPlayer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Hide && m_playing &&
        !m_window.isMinimized()) {
        m_windowClosed = true;
        setCommand(Command::Exit);
    }
    return QObject::eventFilter(watched, event);
}

void AnimationPlayer::setCommand(Command command) {
    AnimationCommand = command;
    emit commandGiven();
}

void AnimationPlayer::waitFor(QTimer& timer, bool stopOnCommand) {
    const auto waitIsOver = [this, &timer, stopOnCommand] {
        return !timer.isActive() || m_windowClosed ||
               (stopOnCommand && AnimationCommand != Command::Nothing);
    };
    if (waitIsOver()) {
        return;
    }
    QEventLoop loop;
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &AnimationPlayer::commandGiven, &loop, [&loop, &waitIsOver] {
        if (waitIsOver()) {
            loop.quit();
        }
    });
    loop.exec();
}

// While the animation plays its frame takes the place of the stage's panel.
void AnimationPlayer::showControls(bool shown) {
    if (shown) {
        m_hiddenPanels.clear();
        for (int i = 0; i < m_panelPlace.count(); ++i) {
            QWidget* panel = m_panelPlace.itemAt(i)->widget();
            if (panel != nullptr && panel != fraAnimation && panel->isVisible()) {
                m_hiddenPanels.append(panel);
                panel->setVisible(false);
            }
        }
    } else {
        for (QWidget* panel : m_hiddenPanels) {
            panel->setVisible(true);
        }
        m_hiddenPanels.clear();
    }
    fraAnimation->setVisible(shown);
}

void AnimationPlayer::AnimateFile(const Game& season) {
    if (season.stage != "finished") {
        return;
    }
    fraAnimation->enableSeasonSteps(AnimationCommand == Command::Nothing);
    AnimationCommand = Command::Nothing;

    SeasonFrames frames(season, m_programFolder, m_random);
    if (!frames.error().empty()) {
        m_document.questions().tell(frames.error(), Questions::Icon::Exclamation);
        return;
    }
    // The Map menu is read at every frame, so a style or the centre count chosen while the
    // animation plays shows at once. A view that shows the map at another scale gets the
    // frames painted at that scale too, for the part it shows and a margin, and for the
    // next part when it is scrolled beyond.
    const double scale = picMap.sharpScale();
    std::optional<FramePainter> sharp;
    QRect sharpPart;
    for (int frame = 0; frame <= frames.lastFrame(); ++frame) {
        Timer2.start();
        const Frame composed = frames.compose(frame);
        const ViewOptions options = m_options();
        const QImage& image = frames.paint(composed, options);
        if (!frames.paintError().isEmpty()) {
            m_document.questions().tell(frames.paintError().toStdString(),
                                        Questions::Icon::Critical);
            return;
        }
        picMap.setImage(image);
        if (scale != 1.0) {
            if (!sharp || !sharpPart.contains(picMap.shownSharpPart())) {
                sharp.emplace(season, m_programFolder, scale, picMap.wantedSharpPart());
            }
            const QImage& sharpFrame = sharp->paint(composed, options);
            sharpPart = QRect(sharp->origin(), sharpFrame.size());
            picMap.setSharpImage(sharpFrame, scale, sharpPart.topLeft());
        }
        emit frameShown();
        waitFor(Timer2, true);
        if (AnimationCommand != Command::Nothing || m_windowClosed) {
            return;
        }
    }
}

void AnimationPlayer::mnuFileAnimateMove_Click() {
    if (m_playing) {
        return;
    }
    m_playing = true;
    m_windowClosed = false;
    showControls(true);
    AnimationCommand = Command::SingleSeason;
    AnimateFile(m_document.game());
    Timer1.start();
    waitFor(Timer1, false);
    showControls(false);
    m_playing = false;
    if (!m_windowClosed) {
        emit playbackEnded();
    }
}

// A season file that is not finished is shown as it stands.
void AnimationPlayer::showSeason(const Game& season) {
    if (season.stage == "finished") {
        AnimateFile(season);
        return;
    }
    view::MapSurface surface;
    surface.setFont(view::MapFont());
    const QString error = view::RedrawMap(surface, season, m_options(), m_programFolder);
    picMap.setImage(surface.image());
    if (const double scale = picMap.sharpScale(); error.isEmpty() && scale != 1.0) {
        surface.setResolution(scale);
        view::RedrawMap(surface, season, m_options(), m_programFolder, picMap.wantedSharpPart());
        picMap.setSharpImage(surface.image(), scale, surface.origin());
    }
    if (!error.isEmpty()) {
        m_document.questions().tell(error.toStdString(), Questions::Icon::Critical);
    }
}

// The files are read into a copy of the user's situation, which stays as it was.
bool AnimationPlayer::readSeason(const QString& path, Game& season) {
    const GameFileReadResult read = ReadGameFile(
        season, path.toStdString(), m_programFolder.toStdString(), m_document.questions());
    if (read.outcome == GameFileReadResult::Outcome::Failed) {
        m_document.questions().tell(read.error ? read.error->message() : path.toStdString(),
                                    Questions::Icon::Critical);
        return false;
    }
    return true;
}

void AnimationPlayer::mnuFileAnimate_Click() {
    if (m_playing) {
        return;
    }
    const GameFileList list = listGameFiles(m_document.fileName().toStdString());
    if (!list.error.empty()) {
        m_document.questions().tell(list.error, Questions::Icon::Exclamation);
        return;
    }
    m_playing = true;
    m_windowClosed = false;
    showControls(true);
    const int fileCount = static_cast<int>(list.files.size());
    int j = 0;
    while (j < fileCount && !m_windowClosed) {
        AnimationCommand = Command::Nothing;
        const QString path = QString::fromStdString(list.files[static_cast<std::size_t>(j)]);
        lblFileName.setText(path);
        emit fileShown(path);
        Game season = m_document.game();
        if (readSeason(path, season)) {
            showSeason(season);
        }
        // A button ends the pause after the season too, so that it acts within a frame pause.
        Timer1.start();
        waitFor(Timer1, true);
        switch (AnimationCommand) {
        case Command::Back:
            j = std::max(0, j - 1); // the first file is played again
            break;
        case Command::Exit:
            j = fileCount;
            break;
        case Command::Nothing:
        case Command::Forward:
        case Command::SingleSeason:
            ++j;
            break;
        }
    }
    showControls(false);
    m_playing = false;
    if (m_windowClosed) {
        return;
    }
    // The user's situation is shown again before the message, not a frame cut short.
    lblFileName.setText(m_document.fileName()); // the user may have opened another meanwhile
    emit playbackEnded();
    m_document.questions().tell("Animation finished.", Questions::Icon::Information);
}

} // namespace wem::app
