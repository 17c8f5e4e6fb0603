// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpFile.h"

#include <gtest/gtest.h>

namespace wem {
namespace {

const char* const kThreeTopics = "lines before the first heading\r\n"
                                 "%First\r\n"
                                 "one\r\n"
                                 "%Second\r\n"
                                 "two a\r\n"
                                 "!version\r\n"
                                 " !version\r\n"
                                 "\r\n"
                                 "two b\r\n"
                                 "%Third\r\n";

TEST(HelpFileTest, TopicNamesFollowTheHeadingsInFileOrder) {
    const HelpFile help(kThreeTopics);
    EXPECT_EQ(help.topicNames(), (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST(HelpFileTest, TopicTextRunsToTheNextHeadingWithVersionLineReplaced) {
    const HelpFile help(kThreeTopics);
    EXPECT_EQ(help.topicText("First"), "First\r\none");
    EXPECT_EQ(help.topicText("Second"), "Second\r\ntwo a\r\nWEM v5.5\r\n !version\r\n\r\ntwo b");
    EXPECT_EQ(help.topicText("Third"), "Third");
}

TEST(HelpFileTest, TopicNamesMatchExactly) {
    const HelpFile help(kThreeTopics);
    EXPECT_FALSE(help.topicText("first").has_value());
    EXPECT_FALSE(help.topicText("Secon").has_value());
    EXPECT_FALSE(help.topicText("").has_value());
}

TEST(HelpFileTest, AnyLineEndSeparatesLines) {
    for (const char* content : {"%A\nx\n%B\ny", "%A\rx\r%B\ry", "%A\r\nx\r\n%B\r\ny\r\n"}) {
        const HelpFile help(content);
        EXPECT_EQ(help.topicNames(), (std::vector<std::string>{"A", "B"})) << content;
        EXPECT_EQ(help.topicText("A"), "A\r\nx") << content;
        EXPECT_EQ(help.topicText("B"), "B\r\ny") << content;
    }
}

} // namespace
} // namespace wem
