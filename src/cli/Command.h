// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A wem-cli command as the command line knows it: its name, operands, options and summary
// (all that --help shows and the parser checks), and the function that runs it on the
// parsed words.

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace wem::cli {

// An option, given as "--name" (a flag), "--name VALUE" or "--name=VALUE".
struct Option {
    const char* name;    // "--orders"
    const char* value;   // what the value is, "FILE" or "wem|standard"; nullptr for a flag
    const char* summary; // one line for --help
};

// The command line as a command reads it, checked against the command's table entry.
struct Invocation {
    std::string dataFolder;            // --data DIR, else the program's folder
    std::vector<std::string> operands; // the words after the command that are no options
    std::map<std::string, std::string, std::less<>> options; // given: name -> value ("" a flag)

    bool has(std::string_view option) const { return options.contains(option); }

    // The option's value; fallback when it was not given.
    std::string value(std::string_view option, std::string_view fallback = "") const {
        const auto found = options.find(option);
        return found == options.end() ? std::string(fallback) : found->second;
    }
};

struct Command {
    const char* name;
    // The operands, e.g. "IN OUT"; one in brackets may be left out ("COUNTRY [FILE]"); ""
    // for none. The parser checks their number.
    const char* operands;
    const char* summary;              // one sentence for --help
    std::vector<Option> options = {}; // the command's own, beside the program's
    int (*run)(const Invocation& invocation);
    // Lines that the command's --help shows after its options; nullptr for none.
    const char* notes = nullptr;
};

} // namespace wem::cli
