// SPDX-License-Identifier: GPL-3.0-or-later
#include "orders/EnterLine.h"

#include "model/ItemFormat.h"
#include "model/TextEncoding.h"

namespace wem {

int EnterLine(SortedList& list, const std::string& line) {
    // Compared as the list will hold it.
    const std::string text = ValidText(line);
    const auto bracket = text.find(')');
    if (bracket == std::string::npos) {
        return -1;
    }
    const std::string unitPart = text.substr(0, bracket + 1);
    int earlier = -1;
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i).compare(0, unitPart.size(), unitPart) == 0) {
            earlier = i;
        }
    }
    if (earlier >= 0) {
        list.removeAt(earlier);
    }
    list.add(text);
    int selected = -1;
    for (int i = 0; i < list.count(); ++i) {
        if (list.at(i) == text) {
            selected = i;
        }
    }
    return selected;
}

int EnterUserLine(SortedList& list, const std::string& text, Questions& questions) {
    const std::string reason =
        text.find(')') == std::string::npos ? std::string() : unstorableTextReason(text);
    if (!reason.empty()) {
        questions.tell("The line cannot be entered:\r   " + text + "\r" + reason + ".",
                       Questions::Icon::Exclamation);
        return -1;
    }
    return EnterLine(list, text);
}

} // namespace wem
