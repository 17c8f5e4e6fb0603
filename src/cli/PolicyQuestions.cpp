// SPDX-License-Identifier: GPL-3.0-or-later
#include "PolicyQuestions.h"

#include "Console.h"
#include "model/OrderText.h"

namespace wem::cli {

PolicyQuestions::PolicyQuestions(Policy policy) : m_policy(policy) {}

void PolicyQuestions::show(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        if (c == '\r') {
            c = '\n';
        }
    }
    PrintError(shown + '\n');
}

std::string PolicyQuestions::askTerminal(const std::string& offer, bool offersAll) {
    std::string line;
    while (true) {
        PrintError(offer);
        if (!ReadLineOfStdin(line)) {
            PrintError("\n");
            return "No";
        }
        const std::string answer = upperCase(trimBlanks(line));
        if (answer == "Y" || answer == "YES") {
            return "Yes";
        }
        if (answer == "N" || answer == "NO") {
            return "No";
        }
        if (offersAll && (answer == "A" || answer == "ALL" || answer == "YES TO ALL")) {
            return "Yes to all";
        }
    }
}

bool PolicyQuestions::askYesNo(const std::string& text, Icon) {
    show(text);
    switch (m_policy) {
    case Policy::AnswerYes:
        return true;
    case Policy::AnswerNo:
        return false;
    case Policy::AskTerminal:
        break;
    }
    return askTerminal("Yes or No? [y/n] ", false) == "Yes";
}

std::string PolicyQuestions::askYesNoAll(const std::string& dialogText) {
    show(dialogText);
    switch (m_policy) {
    case Policy::AnswerYes:
        return "Yes to all";
    case Policy::AnswerNo:
        return "No";
    case Policy::AskTerminal:
        break;
    }
    return askTerminal("Yes, No or Yes to all? [y/n/a] ", true);
}

void PolicyQuestions::tell(const std::string& text, Icon) {
    show(text);
}

std::string PolicyQuestions::inputBox(const std::string& prompt, const std::string&) {
    show(prompt);
    return {};
}

} // namespace wem::cli
