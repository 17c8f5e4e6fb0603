// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"

#include <string>

namespace wem {

// The answers that let a resolution's checks run to their end without asking anyone: Yes
// to every question, "Yes to all" to the unordered units, nothing typed. A refusal (a
// critical box: the orders or the text would not fit) is kept.
class CheckingQuestions : public Questions {
public:
    bool askYesNo(const std::string& text, Icon icon) override;
    std::string askYesNoAll(const std::string& dialogText) override;
    void tell(const std::string& text, Icon icon) override;
    std::string inputBox(const std::string& prompt, const std::string& proposed) override;

    // The text of the refusal; "" when there was none.
    const std::string& refusal() const { return m_refusal; }

private:
    std::string m_refusal;
};

} // namespace wem
