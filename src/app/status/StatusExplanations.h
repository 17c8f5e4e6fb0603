// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the status bar says about the open game: lines, clicks and drops that did nothing,
// the verdict of a marked line, what Import, Paste and Repair entered, the files the exports
// wrote, a save that could not keep the entered lines, and the place under the pointer. It
// says what is the case now: a new stage, an entered line or a click ends what was said.

#include <QObject>

namespace wem::app {

class GameDocument;
class MapInteraction;
class OrderCommands;
class OutputCommands;
class PointerOutline;
class StagePanels;
class StatusLine;

class StatusExplanations : public QObject {
    Q_OBJECT
public:
    StatusExplanations(StatusLine& status, const GameDocument& document, const StagePanels& panels,
                       QObject* parent);

    // The map's clicks and drops, and the place the pointer outlines.
    void explainMap(const MapInteraction& interaction, const PointerOutline& outline);
    // The files Export text, Export bitmap and Export animation wrote.
    void explainOutput(const OutputCommands& output);
    // What the order panel's Import, Paste and Repair entered or could not, and the file
    // its Export wrote.
    void explainEntries(const OrderCommands& commands);

private:
    void explainPanels(const StagePanels& panels);

    StatusLine& m_status;
    const GameDocument& m_document;
};

} // namespace wem::app
