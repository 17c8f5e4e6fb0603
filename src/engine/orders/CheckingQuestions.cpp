// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/CheckingQuestions.h"

namespace wem {

bool CheckingQuestions::askYesNo(const std::string& text, Icon icon) {
    static_cast<void>(text);
    static_cast<void>(icon);
    return true;
}

std::string CheckingQuestions::askYesNoAll(const std::string& dialogText) {
    static_cast<void>(dialogText);
    return "Yes to all";
}

void CheckingQuestions::tell(const std::string& text, Icon icon) {
    if (icon == Icon::Critical && m_refusal.empty()) {
        m_refusal = text;
    }
}

std::string CheckingQuestions::inputBox(const std::string& prompt, const std::string& proposed) {
    static_cast<void>(prompt);
    static_cast<void>(proposed);
    return {};
}

} // namespace wem
