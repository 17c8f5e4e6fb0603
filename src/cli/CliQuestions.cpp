#include "CliQuestions.h"

#include <iostream>

namespace wem::cli {

namespace {

void printLine(const std::string& text, const char* answer) {
    std::string line = text;
    for (char& c : line) {
        if (c == '\r' || c == '\n') {
            c = ' ';
        }
    }
    std::cerr << "wem-cli: " << line << answer << '\n';
}

} // namespace

bool CliQuestions::askYesNo(const std::string& text, Icon) {
    printLine(text, m_answerYes ? " Yes" : " No");
    return m_answerYes;
}

std::string CliQuestions::askYesNoAll(const std::string& dialogText) {
    const char* answer = m_answerYes ? "Yes" : "No";
    printLine(dialogText, m_answerYes ? " Yes" : " No");
    return answer;
}

void CliQuestions::tell(const std::string& text, Icon) {
    printLine(text, "");
}

std::string CliQuestions::inputBox(const std::string& prompt, const std::string&) {
    printLine(prompt, " (cancelled)");
    return "";
}

} // namespace wem::cli
