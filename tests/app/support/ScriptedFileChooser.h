// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/CommandFileDialogs.h"

#include <deque>
#include <optional>
#include <vector>

namespace wem::test {

// Answers the command file dialogs from a script (an empty answer, or none left, is
// Cancel) and records every request, so a test can check titles, filters and proposed names.
class ScriptedFileChooser : public app::CommandFileChooser {
public:
    std::deque<QString> answers;
    std::vector<app::FileDialogRequest> saveRequests;
    std::vector<app::FileDialogRequest> openRequests;

    std::optional<QString> chooseFileToSave(QWidget*,
                                            const app::FileDialogRequest& request) override {
        saveRequests.push_back(request);
        return next();
    }
    std::optional<QString> chooseFileToOpen(QWidget*,
                                            const app::FileDialogRequest& request) override {
        openRequests.push_back(request);
        return next();
    }

private:
    std::optional<QString> next() {
        const QString answer = answers.empty() ? QString() : answers.front();
        if (!answers.empty()) {
            answers.pop_front();
        }
        if (answer.isEmpty()) {
            return std::nullopt;
        }
        return answer;
    }
};

} // namespace wem::test
