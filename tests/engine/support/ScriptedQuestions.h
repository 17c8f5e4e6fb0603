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
        std::string kind; // "yesno", "yesnoall", "tell", "input", "save"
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
    bool defaultYes = true;
    std::vector<Asked> asked;

    bool askYesNo(const std::string& text, Icon icon) override {
        asked.push_back({"yesno", text, icon});
        if (yesNoAnswers.empty()) {
            return defaultYes;
        }
        bool answer = yesNoAnswers.front();
        yesNoAnswers.pop_front();
        return answer;
    }

    std::string askYesNoAll(const std::string& dialogText) override {
        asked.push_back({"yesnoall", dialogText, Icon::Warning});
        if (dialogAnswers.empty()) {
            return defaultYes ? "Yes" : "No";
        }
        std::string answer = dialogAnswers.front();
        dialogAnswers.pop_front();
        return answer;
    }

    void tell(const std::string& text, Icon icon) override {
        asked.push_back({"tell", text, icon});
    }

    SaveChoice askToSave(const std::string& text) override {
        asked.push_back({"save", text, Icon::Warning});
        if (saveAnswers.empty()) {
            return SaveChoice::Discard;
        }
        SaveChoice answer = saveAnswers.front();
        saveAnswers.pop_front();
        return answer;
    }

    std::string inputBox(const std::string& prompt, const std::string&) override {
        asked.push_back({"input", prompt, Icon::Information});
        if (inputAnswers.empty()) {
            return "";
        }
        std::string answer = inputAnswers.front();
        inputAnswers.pop_front();
        return answer;
    }
};

} // namespace wem::test
