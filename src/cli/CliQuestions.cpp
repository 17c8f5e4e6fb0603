// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliQuestions.h"

#include "Console.h"

namespace wem::cli {

void CliQuestions::keep(const std::string& text, const char* answer) {
    std::string line = text + answer;
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    m_lines.push_back(line);
}

bool CliQuestions::askYesNo(const std::string& text, Icon) {
    keep(text, " No");
    return false;
}

std::string CliQuestions::askYesNoAll(const std::string& dialogText) {
    keep(dialogText, " No");
    return "No";
}

void CliQuestions::tell(const std::string& text, Icon) {
    keep(text, "");
}

std::string CliQuestions::inputBox(const std::string& prompt, const std::string&) {
    keep(prompt, " (cancelled)");
    return "";
}

std::string CliQuestions::told() const {
    std::string text;
    for (const std::string& line : m_lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

void CliQuestions::warn() const {
    for (const std::string& line : m_lines) {
        PrintError("wem-cli: warning: " + line + '\n');
    }
}

} // namespace wem::cli
