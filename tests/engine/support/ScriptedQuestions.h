// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/Questions.h"

#include <deque>
#include <string>
#include <vector>

namespace wem::test {

// Answers the engine's questions from a script and records every question asked, so a
// test can check both the texts shown and where a resolution stopped.
class ScriptedQuestions : public Questions {
public:
    struct Asked {
        std::string kind; // "yesno", "yesnoall", "tell", "input", "save", "restore"
        std::string text;
        Icon icon = Icon::Information;
    };

    // Answers used in turn; when they run out, defaultYes decides Yes/No questions,
    // "Yes" is given to the three-button dialog and "" to input boxes.
    std::deque<bool> yesNoAnswers;
    std::deque<std::string> dialogAnswers;
    std::deque<std::string> inputAnswers;
    // Answers to the save-first question; when they run out, the work is discarded.
    std::deque<SaveChoice> saveAnswers;
    // Answers to the offer of work left for recovery; when they run out, it is kept.
    std::deque<RecoveryChoice> restoreAnswers;
    bool defaultYes = true;
    std::vector<Asked> asked;

    bool askYesNo(const std::string& text, Icon icon) override {
        asked.push_back({"yesno", text, icon});
        return next(yesNoAnswers, defaultYes);
    }

    std::string askYesNoAll(const std::string& dialogText) override {
        asked.push_back({"yesnoall", dialogText, Icon::Warning});
        return next(dialogAnswers, std::string(defaultYes ? "Yes" : "No"));
    }

    void tell(const std::string& text, Icon icon) override {
        asked.push_back({"tell", text, icon});
    }

    SaveChoice askToSave(const std::string& text) override {
        asked.push_back({"save", text, Icon::Warning});
        return next(saveAnswers, SaveChoice::Discard);
    }

    RecoveryChoice askToRestore(const std::string& text) override {
        asked.push_back({"restore", text, Icon::Information});
        return next(restoreAnswers, RecoveryChoice::Keep);
    }

    std::string inputBox(const std::string& prompt, const std::string&) override {
        asked.push_back({"input", prompt, Icon::Information});
        return next(inputAnswers, std::string());
    }

private:
    // The next scripted answer, or the fallback when they ran out.
    template <class Answer> static Answer next(std::deque<Answer>& answers, Answer fallback) {
        if (answers.empty()) {
            return fallback;
        }
        Answer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

} // namespace wem::test
