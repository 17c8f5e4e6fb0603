// SPDX-License-Identifier: GPL-3.0-or-later
// The game file reader, every version: a file it refuses leaves the situation as it was, an
// unknown province leaves the starting position, and a file it reads is written and read
// back to the same situation.

#include "FuzzSupport.h"
#include "game/GameFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = wem::fuzz::writeScratchFile(
        "game.wem", std::string(reinterpret_cast<const char*>(data), size));
    static const std::string startingPosition = wem::fuzz::situationOf(wem::fuzz::standardGame());

    wem::Game game = wem::fuzz::standardGame();
    game.title = "Before";
    game.orderList.add("ENG F(lon) - nth");
    const std::string before = wem::fuzz::situationOf(game);
    wem::fuzz::FuzzQuestions questions(0);
    const auto result = wem::ReadGameFile(game, path, WEM_DATA_DIR, questions);
    switch (result.outcome) {
    case wem::GameFileReadResult::Outcome::Failed:
        WEM_FUZZ_CHECK(result.error && result.error->file == path && result.error->line >= 1);
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(game) == before);
        break;
    case wem::GameFileReadResult::Outcome::UnknownProvince:
        WEM_FUZZ_CHECK(questions.told() == 1);
        WEM_FUZZ_CHECK(wem::fuzz::situationOf(game) == startingPosition);
        break;
    case wem::GameFileReadResult::Outcome::Read:
        wem::fuzz::checkSavedAndReadBack(game);
        break;
    }
    return 0;
}
