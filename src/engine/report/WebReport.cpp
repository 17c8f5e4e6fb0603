// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/WebReport.h"

#include "explain/ExplanationWords.h"
#include "model/OrderText.h"
#include "model/TextFile.h"
#include "report/SeasonReport.h"

#include <vector>

namespace wem {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 character at `at`, 0 when there is none.
std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        const bool control = (lead < 0x20 && lead != '\t') || lead == 0x7F;
        return control ? 0 : 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the bounds of the second byte, which exclude overlong
    unsigned char high = 0xBF; // forms, surrogates and code points beyond U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        low = lead == 0xC2 ? 0xA0 : low; // U+0080 .. U+009F are control characters
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char b = byte(at + k);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) {
            return 0;
        }
    }
    return length;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A backslash before every character that could open Markdown's inline markup or close a
// heading, and before a start that would make the text a list item or a quote.
std::string markdownEscaped(std::string_view text) {
    constexpr std::string_view kInline = "\\`*_[]<>&|~#";
    constexpr std::string_view kBlockStart = "+-=>";
    std::size_t digits = 0;
    while (digits < text.size() && isDigit(text[digits])) {
        ++digits;
    }
    std::string escaped;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool opensBlock = (i == 0 && kBlockStart.find(c) != std::string_view::npos) ||
                                (i == digits && i > 0 && (c == '.' || c == ')'));
        if (opensBlock || kInline.find(c) != std::string_view::npos) {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// A report text as the web formats show it: valid UTF-8, without the blanks around it.
std::string webText(std::string_view text) {
    return trimBlanks(ValidUtf8(text));
}

struct ListItem {
    std::string text;
    std::vector<std::string> sentences;
};

// The list items of a section: its lines that hold more than blanks, with the sentences
// that explain them.
std::vector<ListItem> listItems(const ReportSection& section,
                                const SeasonExplanation* explanation) {
    std::vector<ListItem> items;
    for (const ReportLine& line : section.lines) {
        if (std::string item = webText(line.text); !item.empty()) {
            std::vector<std::string> sentences;
            if (explanation != nullptr && line.gameTextLine != 0) {
                for (const std::string& sentence :
                     ExplainGameTextLine(*explanation, line.gameTextLine)) {
                    sentences.push_back(webText(sentence));
                }
            }
            items.push_back({std::move(item), std::move(sentences)});
        }
    }
    return items;
}

class MarkupWriter {
public:
    void line(std::string_view text) {
        m_text += text;
        m_text += "\r\n";
    }
    std::string take() { return std::move(m_text); }

private:
    std::string m_text;
};

} // namespace

std::string ValidUtf8(std::string_view text) {
    std::string valid;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = characterLength(text, at);
        if (length == 0) {
            valid += kReplacement;
            ++at;
        } else {
            valid += text.substr(at, length);
            at += length;
        }
    }
    return valid;
}

std::string SeasonReportMarkdown(const Game& game, const SeasonExplanation* explanation) {
    const SeasonReport report = BuildSeasonReport(game);
    MarkupWriter md;
    if (const std::string title = webText(report.title); !title.empty()) {
        md.line("# " + markdownEscaped(title));
        md.line("");
    }
    md.line(markdownEscaped(webText(report.seasonLine)));
    for (const ReportSection& section : report.sections) {
        md.line("");
        md.line("## " + markdownEscaped(webText(section.heading)));
        md.line("");
        for (const ListItem& item : listItems(section, explanation)) {
            md.line("- " + markdownEscaped(item.text));
            for (const std::string& sentence : item.sentences) {
                md.line("  - " + markdownEscaped(sentence));
            }
        }
    }
    return md.take();
}

std::string SeasonReportHtml(const Game& game, const SeasonExplanation* explanation) {
    const SeasonReport report = BuildSeasonReport(game);
    const std::string title = webText(report.title);
    const std::string seasonLine = webText(report.seasonLine);
    MarkupWriter html;
    html.line("<!DOCTYPE html>");
    html.line("<html lang=\"en\">");
    html.line("<head>");
    html.line("<meta charset=\"utf-8\">");
    html.line("<title>" + htmlEscaped(trimBlanks(title + " " + seasonLine)) + "</title>");
    html.line("</head>");
    html.line("<body>");
    if (!title.empty()) {
        html.line("<h1>" + htmlEscaped(title) + "</h1>");
    }
    html.line("<p>" + htmlEscaped(seasonLine) + "</p>");
    for (const ReportSection& section : report.sections) {
        html.line("<h2>" + htmlEscaped(webText(section.heading)) + "</h2>");
        const std::vector<ListItem> items = listItems(section, explanation);
        if (items.empty()) {
            continue;
        }
        html.line("<ul>");
        for (const ListItem& item : items) {
            if (item.sentences.empty()) {
                html.line("<li>" + htmlEscaped(item.text) + "</li>");
                continue;
            }
            html.line("<li>" + htmlEscaped(item.text));
            html.line("<ul>");
            for (const std::string& sentence : item.sentences) {
                html.line("<li>" + htmlEscaped(sentence) + "</li>");
            }
            html.line("</ul>");
            html.line("</li>");
        }
        html.line("</ul>");
    }
    html.line("</body>");
    html.line("</html>");
    return html.take();
}

std::string SeasonReportIn(const Game& game, ReportFormat format,
                           const SeasonExplanation* explanation) {
    switch (format) {
    case ReportFormat::Markdown:
        return SeasonReportMarkdown(game, explanation);
    case ReportFormat::Html:
        return SeasonReportHtml(game, explanation);
    case ReportFormat::Text:
        break;
    }
    return SeasonReportText(game);
}

std::optional<FileError> WriteSeasonReport(const Game& game, const std::string& fileName,
                                           ReportFormat format,
                                           const SeasonExplanation* explanation) {
    return WriteFileAtomically(fileName, SeasonReportIn(game, format, explanation));
}

} // namespace wem
