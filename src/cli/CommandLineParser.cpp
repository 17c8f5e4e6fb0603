// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLineParser.h"

#include "CommandHelp.h"
#include "CommandLine.h"
#include "model/OrderText.h"

#include <algorithm>

namespace wem::cli {

namespace {

bool isOptionWord(const std::string& word) {
    return word.size() > 1 && word[0] == '-';
}

const Option* optionNamed(const std::vector<Option>& options, const std::string& name) {
    const auto found = std::find_if(options.begin(), options.end(),
                                    [&](const Option& option) { return name == option.name; });
    return found == options.end() ? nullptr : &*found;
}

// Whether the command takes that many operands: every word of its operands but those in
// brackets must be given.
bool takesOperands(const Command& command, std::size_t given) {
    std::size_t needed = 0;
    std::size_t optional = 0;
    for (const std::string& word : SplitWords(command.operands)) {
        ++(word.front() == '[' ? optional : needed);
    }
    return given >= needed && given <= needed + optional;
}

class Parser {
public:
    Parser(const std::vector<std::string>& words, std::span<const Command* const> commands)
        : m_words(words), m_commands(commands) {}

    ParsedCommandLine parse() {
        bool optionsEnded = false;
        while (m_next < m_words.size()) {
            const std::string& word = m_words[m_next++];
            if (!optionsEnded && word == "--") {
                optionsEnded = true;
            } else if (!optionsEnded && isOptionWord(word)) {
                takeOption(word);
            } else {
                takeOperand(word);
            }
        }
        if (!m_commandNamed) {
            refuse("no command");
        }
        if (!m_fault.empty()) {
            m_parsed.error = m_fault + "; " + hint();
        } else if (!takesOperands(*m_parsed.command, m_parsed.invocation.operands.size())) {
            m_parsed.error = UsageLine(*m_parsed.command);
        }
        return m_parsed;
    }

private:
    // The first word that is no option names the command; the others are its operands.
    void takeOperand(const std::string& word) {
        if (m_commandNamed) {
            m_parsed.invocation.operands.push_back(word);
            return;
        }
        m_commandNamed = true;
        const auto found =
            std::find_if(m_commands.begin(), m_commands.end(),
                         [&](const Command* command) { return word == command->name; });
        if (found == m_commands.end()) {
            refuse("unknown command \"" + word + "\"");
        } else {
            m_parsed.command = *found;
        }
    }

    void takeOption(const std::string& word) {
        const std::size_t equals = word.find('=');
        const bool valueAttached = equals != std::string::npos;
        const std::string name = word == "-h" ? "--help" : word.substr(0, equals);
        const Option* option = findOption(name);
        if (option == nullptr) {
            refuse("unknown option \"" + name + "\"");
            return;
        }
        if (option->value == nullptr && valueAttached) {
            refuse("option " + name + " takes no value");
            return;
        }
        std::string value;
        if (option->value != nullptr) {
            value = valueAttached ? word.substr(equals + 1) : nextWord();
            if (value.empty()) {
                refuse("option " + name + " needs a value: " + option->value);
                return;
            }
        }
        if (!m_parsed.invocation.options.emplace(name, value).second) {
            refuse("option " + name + " is given twice");
        }
    }

    // The program's options, and the command's once it is named.
    const Option* findOption(const std::string& name) const {
        if (const Option* option = optionNamed(kProgramOptions, name)) {
            return option;
        }
        return m_parsed.command == nullptr ? nullptr : optionNamed(m_parsed.command->options, name);
    }

    // The word after an option: its value; "" at the end of the line.
    std::string nextWord() { return m_next < m_words.size() ? m_words[m_next++] : ""; }

    void refuse(const std::string& fault) {
        if (m_fault.empty()) {
            m_fault = fault;
        }
    }

    // Where to look next: the command's usage, else the commands there are.
    std::string hint() const {
        if (m_parsed.command != nullptr) {
            return UsageLine(*m_parsed.command);
        }
        std::string names;
        for (const Command* command : m_commands) {
            names += (names.empty() ? "" : ", ") + std::string(command->name);
        }
        return "the commands are " + names + " (wem-cli --help shows their usage)";
    }

    const std::vector<std::string>& m_words;
    std::span<const Command* const> m_commands;
    std::size_t m_next = 0;
    bool m_commandNamed = false;
    std::string m_fault;
    ParsedCommandLine m_parsed;
};

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& words,
                                   std::span<const Command* const> commands) {
    return Parser(words, commands).parse();
}

} // namespace wem::cli
