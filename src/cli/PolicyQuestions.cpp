// SPDX-License-Identifier: GPL-3.0-or-later
#include "PolicyQuestions.h"

#include "model/OrderText.h"

#include <istream>
#include <ostream>

namespace wem::cli {

PolicyQuestions::PolicyQuestions(Policy policy, std::ostream& messages, std::istream& answers)
    : m_policy(policy), m_messages(messages), m_answers(answers) {}

void PolicyQuestions::show(const std::string& text) {
    std::string shown = text;
    for (char& c : shown) {
        if (c == '\r') {
            c = '\n';
        }
    }
    m_messages << shown << '\n';
}

std::string PolicyQuestions::askTerminal(const std::string& offer, bool offersAll) {
    std::string line;
    while (true) {
        m_messages << offer << std::flush;
        if (!std::getline(m_answers, line)) {
            m_messages << '\n';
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
