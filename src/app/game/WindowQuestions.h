// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The window's answers to the engine's questions: message boxes titled "WEM v5.5" with the
// named icon, the three-answer dialog, and a text-input box.

#include "game/Questions.h"

class QWidget;

namespace wem::app {

class WindowQuestions : public Questions {
public:
    explicit WindowQuestions(QWidget* parent) : m_parent(parent) {}

    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;
    SaveChoice askToSave(const std::string& text) override;
    RecoveryChoice askToRestore(const std::string& text) override;

private:
    QWidget* m_parent;
};

} // namespace wem::app
