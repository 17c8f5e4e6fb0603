#include "Commands.h"
#include "PolicyQuestions.h"
#include "model/Lookups.h"
#include "model/TextFile.h"
#include "orders/PasteOrder.h"

#include <iostream>
#include <iterator>
#include <sstream>
#include <variant>

namespace wem::cli {

namespace {

std::string pastedText(const std::vector<std::string>& arguments) {
    if (arguments.size() < 2) {
        std::ostringstream text;
        text << std::cin.rdbuf();
        return text.str();
    }
    auto text = ReadTextFile(arguments[1]);
    if (auto* error = std::get_if<FileError>(&text)) {
        throw InputError(error->message());
    }
    return std::get<std::string>(text);
}

// wem-cli paste COUNTRY [FILE]: the Paste command on FILE's text (or stdin) for COUNTRY,
// starting from an empty order list, which is printed one line each. A line the reader
// cannot complete is shown on stderr with the best guess and skipped, as Cancel would.
int runPaste(const Invocation& invocation) {
    if (invocation.arguments.empty() || invocation.arguments.size() > 2) {
        throw InputError(std::string("usage: wem-cli [--data DIR] paste ") + kPasteCommand.usage);
    }
    Game game = LoadMap(invocation.dataFolder);
    const std::string& country = invocation.arguments[0];
    if (FindCountry(game, country) == 0) {
        throw InputError("\"" + country +
                         "\" is no country: use ENG, FRA, GER, RUS, TUR, AUS or ITA");
    }
    const std::string text = pastedText(invocation.arguments);
    // The edit box is answered with Cancel; no other question reads the terminal.
    PolicyQuestions questions(PolicyQuestions::Policy::AnswerNo, std::cerr, std::cin);
    SortedList list;
    ListOrderBox box(list);
    PasteOrders(game, text, country, LoadPasteFixes(invocation.dataFolder), questions, box);
    for (const std::string& line : list.lines()) {
        std::cout << line << '\n';
    }
    return kExitOk;
}

} // namespace

const Command kPasteCommand = {"paste", "COUNTRY [FILE]", runPaste};

} // namespace wem::cli
