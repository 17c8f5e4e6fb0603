#pragma once

#include "game/Questions.h"

namespace wem::cli {

// The engine's questions on a terminal without a person at it: every message goes to
// stderr as one "wem-cli: " line (line breaks become blanks), and every question gets the
// answer chosen for the whole run (No unless a command sets otherwise).
class CliQuestions : public Questions {
public:
    explicit CliQuestions(bool answerYes = false) : m_answerYes(answerYes) {}

    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    // No text is ever typed in: the box counts as cancelled.
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;

private:
    bool m_answerYes;
};

} // namespace wem::cli
