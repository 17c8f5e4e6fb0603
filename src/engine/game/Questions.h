// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace wem {

// The engine's one way of talking to the user. The window answers with message boxes and
// dialogs, wem-cli with its --yes/--no policy or the terminal, tests with scripted answers.
// Every box is titled "WEM v5.5"; texts use a carriage return (character 13) as line break.
class Questions {
public:
    enum class Icon { Information, Exclamation, Warning, Critical };

    virtual ~Questions() = default;

    // A Yes/No message box; true for Yes.
    virtual bool askYesNo(const std::string& text, Icon icon) = 0;

    // The Yes / No / Yes-to-all dialog. Takes the question (DialogText before the dialog)
    // and returns DialogText after it: "Yes", "No", "Yes to all", or the question itself
    // when the dialog was closed without a button.
    virtual std::string askYesNoAll(const std::string& dialogText) = 0;

    // An OK message box: information, an "Error: ..." stop, "Too many units".
    virtual void tell(const std::string& text, Icon icon) = 0;

    // A text-input box with a prompt and a proposed text; "" when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& proposed) = 0;

    // Before a situation with unsaved work is replaced: save it first, discard it, or
    // cancel the command. Only the window replaces situations at the user's word; any other
    // answerer keeps the work.
    enum class SaveChoice { Save, Discard, Cancel };
    virtual SaveChoice askToSave(const std::string& text) {
        static_cast<void>(text);
        return SaveChoice::Cancel;
    }

    // At start-up, for work that a program which ended without closing left for recovery:
    // restore it, discard it, or keep it for a later start. Any answerer other than the
    // window keeps it.
    enum class RecoveryChoice { Restore, Discard, Keep };
    virtual RecoveryChoice askToRestore(const std::string& text) {
        static_cast<void>(text);
        return RecoveryChoice::Keep;
    }
};

} // namespace wem
