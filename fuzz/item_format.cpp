// SPDX-License-Identifier: GPL-3.0-or-later
// The item format: any text read as items of every kind must end in a value or a fault
// with a line, and every text the writer accepts must read back unchanged.

#include "FuzzSupport.h"
#include "model/ItemFormat.h"

#include <algorithm>

namespace {

int lineCount(const std::string& text) {
    return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n') +
                                std::count(text.begin(), text.end(), '\r'));
}

// Reads the whole text, the kind of each item chosen by the text's own bytes.
void readEveryKind(const std::string& text) {
    wem::ItemReader reader(text, "fuzz.dat");
    std::size_t next = 0;
    while (!reader.failed() && !reader.atEnd()) {
        switch (static_cast<unsigned char>(text[next++ % text.size()]) % 4) {
        case 0:
            reader.readText();
            break;
        case 1:
            reader.readInteger();
            break;
        case 2:
            reader.readBoolean();
            break;
        default:
            reader.readSingle();
            break;
        }
        WEM_FUZZ_CHECK(reader.line() >= 1 && reader.line() <= lineCount(text));
    }
    if (reader.failed()) {
        WEM_FUZZ_CHECK(reader.error().file == "fuzz.dat");
        WEM_FUZZ_CHECK(reader.error().line >= 1 && reader.error().line <= lineCount(text));
        WEM_FUZZ_CHECK(!reader.error().reason.empty());
    }
}

// Writes each part as a record of a text and a number and reads the records back.
void roundTrip(const std::vector<std::string>& texts) {
    wem::ItemWriter writer;
    long number = -3;
    for (const std::string& text : texts) {
        const bool storable = wem::unstorableTextReason(text).empty();
        writer.writeText(text);
        WEM_FUZZ_CHECK(writer.failed() == !storable);
        if (writer.failed()) {
            WEM_FUZZ_CHECK(!writer.refusal().empty());
            return;
        }
        writer.writeInteger(number++);
        writer.endRecord();
    }
    wem::ItemReader reader(writer.contents(), "written.dat");
    number = -3;
    for (const std::string& text : texts) {
        WEM_FUZZ_CHECK(reader.readText() == text);
        WEM_FUZZ_CHECK(reader.readInteger() == number++);
    }
    WEM_FUZZ_CHECK(!reader.failed());
    WEM_FUZZ_CHECK(reader.atEnd());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    if (!text.empty()) {
        readEveryKind(text);
    }
    roundTrip(wem::fuzz::splitParts(data, size, 1 + std::count(text.begin(), text.end(), '\0')));
    return 0;
}
