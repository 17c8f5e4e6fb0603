// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "Console.h"
#include "PolicyQuestions.h"
#include "model/Lookups.h"
#include "model/TextEncoding.h"
#include "orders/PasteOrder.h"

namespace wem::cli {

namespace {

// wem-cli paste COUNTRY [FILE]: the Paste command on FILE's text (or stdin) for COUNTRY,
// starting from an empty order list, which is printed one line each. A line the reader
// cannot complete is shown on stderr with the best guess and skipped, as Cancel would.
int runPaste(const Invocation& invocation) {
    Game game = LoadMap(invocation.dataFolder);
    const std::string& country = invocation.operands[0];
    if (FindCountry(game, country) == 0) {
        throw InputError("\"" + country +
                         "\" is no country: use ENG, FRA, GER, RUS, TUR, AUS or ITA");
    }
    const std::string text = DecodedText(
        ReadInput(invocation.operands.size() > 1 ? invocation.operands[1] : std::string(kStdio)));
    // The edit box is answered with Cancel; no other question reads the terminal.
    PolicyQuestions questions(PolicyQuestions::Policy::AnswerNo);
    SortedList list;
    ListOrderBox box(list);
    PasteOrders(game, text, country, LoadPasteFixes(invocation.dataFolder), questions, box);
    for (const std::string& line : list.lines()) {
        PrintOut(line + '\n');
    }
    return kExitOk;
}

} // namespace

const Command kPasteCommand = {
    .name = "paste",
    .operands = "COUNTRY [FILE]",
    .summary = "Prints COUNTRY's free-text orders (FILE, else stdin) as order lines.",
    .run = runPaste,
};

} // namespace wem::cli
