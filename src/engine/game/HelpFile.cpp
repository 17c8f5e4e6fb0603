// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/HelpFile.h"

#include "model/Game.h"
#include "model/TextFile.h"

#include <algorithm>

namespace wem {

namespace {

bool isHeading(const std::string& line) {
    return !line.empty() && line.front() == '%';
}

} // namespace

HelpFile::HelpFile(const std::string& content) : m_lines(SplitLines(content)) {}

std::vector<std::string> HelpFile::topicNames() const {
    std::vector<std::string> names;
    for (const std::string& line : m_lines) {
        if (isHeading(line)) {
            names.push_back(line.substr(1));
        }
    }
    return names;
}

std::optional<std::string> HelpFile::topicText(const std::string& topic) const {
    auto heading = std::find(m_lines.begin(), m_lines.end(), "%" + topic);
    if (heading == m_lines.end()) {
        return std::nullopt;
    }
    std::string text = topic;
    for (auto line = heading + 1; line != m_lines.end() && !isHeading(*line); ++line) {
        text += "\r\n";
        text += *line == "!version" ? std::string(kVersionText) : *line;
    }
    return text;
}

} // namespace wem
