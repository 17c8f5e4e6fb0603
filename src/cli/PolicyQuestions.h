// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the rules commands of wem-cli (resolve, paste) answer the engine's questions: every
// message goes to stderr as its text, carriage returns shown as line breaks; --yes answers
// Yes (and "Yes to all" in the unordered-unit dialog), --no answers No, and without either
// the question is asked on the terminal. Input boxes (the paste reader's edit box) are
// answered with Cancel.

#include "game/Questions.h"

#include <string>

namespace wem::cli {

class PolicyQuestions : public Questions {
public:
    enum class Policy { AskTerminal, AnswerYes, AnswerNo };

    explicit PolicyQuestions(Policy policy);

    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;

private:
    void show(const std::string& text);
    // The first answer typed that is one of those offered; "No" at the end of the input.
    std::string askTerminal(const std::string& offer, bool offersAll);

    Policy m_policy;
};

} // namespace wem::cli
