// SPDX-License-Identifier: GPL-3.0-or-later
// The help file: every heading of any text names a topic whose text can be shown, starting
// with the topic's name, and a name that no heading can have shows nothing.

#include "FuzzSupport.h"
#include "game/HelpFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const wem::HelpFile help(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string> topics = help.topicNames();
    for (const std::string& topic : topics) {
        const std::optional<std::string> text = help.topicText(topic);
        WEM_FUZZ_CHECK(text.has_value());
        WEM_FUZZ_CHECK(text->compare(0, topic.size(), topic) == 0);
    }
    // No line holds a line break, so no heading names this topic.
    WEM_FUZZ_CHECK(!help.topicText("line\nbreak").has_value());
    return 0;
}
