// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help file: plain text divided into topics. A line beginning with "%" starts a topic
// named by the rest of the line; the lines up to the next heading are its text, and lines
// before the first heading belong to no topic.

#include <optional>
#include <string>
#include <vector>

namespace wem {

class HelpFile {
public:
    // Takes the file's whole content; CR LF, LF and CR all end a line.
    explicit HelpFile(const std::string& content);

    // The topic names in file order, one per heading (BuildHelpMenu).
    std::vector<std::string> topicNames() const;

    // What the help window shows for a topic: the topic name as the first line, then a
    // CR LF and each line of the topic, a line "!version" shown as the version text.
    // Empty when no heading is exactly "%" followed by the topic.
    std::optional<std::string> topicText(const std::string& topic) const;

private:
    std::vector<std::string> m_lines;
};

} // namespace wem
