// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"

#include <string>
#include <vector>

namespace wem::cli {

// The engine's questions on a terminal without a person at it: every question is answered
// No, and what the engine says is kept, one line each (line breaks become blanks), for the
// command to show as warnings or as its error.
class CliQuestions : public Questions {
public:
    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    // No text is ever typed in: the box counts as cancelled.
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;

    // What was said, as one line: the error of a command the engine refused.
    std::string told() const;
    // Shows what was said on stderr, one "wem-cli: warning: " line each: the command goes on.
    void warn() const;

private:
    void keep(const std::string& text, const char* answer);

    std::vector<std::string> m_lines;
};

} // namespace wem::cli
