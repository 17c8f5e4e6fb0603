// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandHelp.h"

#include "CommandLine.h"

#include <algorithm>

namespace wem::cli {

namespace {

const char* const kFileNotes =
    "A file named \"-\" is stdin when read (IN, FILE) and stdout when written (OUT).\n"
    "\"--\" ends the options, so that an operand may begin with \"-\".\n";

const char* const kExitNotes =
    "Exit status: 0 done; 1 an output could not be written; 2 bad usage or input;\n"
    "3 an answer or an error stopped the resolution; 4 check found a line not ok.\n"
    "Nothing is written on 2 and 3.\n";

// "--orders FILE", "--yes"; the help option answers to -h as well.
std::string optionWords(const Option& option) {
    const std::string words =
        option.value == nullptr ? option.name : std::string(option.name) + " " + option.value;
    return words == "--help" ? "-h, --help" : words;
}

// The command's name and operands, then each option in brackets.
std::vector<std::string> synopsis(const Command& command) {
    std::vector<std::string> parts = {command.name};
    if (*command.operands != '\0') {
        parts.front() += std::string(" ") + command.operands;
    }
    for (const Option& option : command.options) {
        parts.push_back(std::string("[").append(optionWords(option)).append("]"));
    }
    return parts;
}

// The parts after the lead, on lines of at most 80 columns where they fit, each line after
// the first indented.
std::string laidOut(std::string lead, const std::vector<std::string>& parts, std::size_t indent) {
    constexpr std::size_t kColumns = 80;
    std::size_t column = lead.size();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0 && column + 1 + parts[i].size() > kColumns) {
            lead.append("\n").append(indent, ' ');
            column = indent;
        } else if (i > 0) {
            lead += ' ';
            ++column;
        }
        lead += parts[i];
        column += parts[i].size();
    }
    return lead + "\n";
}

// One option a line, the summaries in one column; the summary of an option too wide for
// the column goes on a line of its own.
std::string optionList(const std::vector<Option>& options) {
    constexpr std::size_t kWidest = 16;
    std::size_t width = 0;
    for (const Option& option : options) {
        width = std::max(width, std::min(kWidest, optionWords(option).size()));
    }
    std::string list;
    for (const Option& option : options) {
        const std::string words = optionWords(option);
        std::string gap;
        if (words.size() > width) {
            gap.append("\n").append(width + 5, ' ');
        } else {
            gap.append(width + 3 - words.size(), ' ');
        }
        list.append("  ").append(words).append(gap).append(option.summary).append("\n");
    }
    return list;
}

} // namespace

std::string UsageLine(const Command& command) {
    std::string line = "usage: wem-cli [--data DIR]";
    for (const std::string& part : synopsis(command)) {
        line += " " + part;
    }
    return line;
}

std::string ProgramHelp(std::span<const Command* const> commands) {
    std::string help = "usage: wem-cli [--data DIR] COMMAND [OPERANDS] [OPTIONS]\n"
                       "       wem-cli COMMAND --help\n"
                       "       wem-cli --help | --version\n"
                       "\n"
                       "Plays a game season by season from a shell, on the game files the\n"
                       "window opens and saves.\n"
                       "\n"
                       "Commands:\n";
    for (const Command* command : commands) {
        help += laidOut("  ", synopsis(*command), 8) + "      " + command->summary + "\n";
    }
    help += "\nOptions of every command:\n" + optionList(kProgramOptions) + "\n" + kFileNotes +
            kExitNotes;
    return help;
}

std::string CommandHelp(const Command& command) {
    std::vector<Option> options = command.options;
    options.insert(options.end(), kProgramOptions.begin(), kProgramOptions.end());
    return laidOut("usage: wem-cli [--data DIR] ", synopsis(command), 8) + "\n" + command.summary +
           "\n\nOptions:\n" + optionList(options) + "\n" +
           (command.notes != nullptr ? command.notes + std::string("\n") : std::string()) +
           kFileNotes;
}

} // namespace wem::cli
