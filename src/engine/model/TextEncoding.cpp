// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/TextEncoding.h"

#include <algorithm>
#include <array>
#include <optional>

namespace wem {

namespace {

// The characters of the Windows-1252 bytes 0x80 to 0x9F; 0 where the code has none.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

char32_t fromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) {
        const char32_t mapped = kWindows1252High[byte - 0x80];
        return mapped != 0 ? mapped : byte;
    }
    return byte;
}

std::optional<char> toWindows1252(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t n = 0; n < kWindows1252High.size(); ++n) {
        const char32_t mapped = kWindows1252High[n];
        if (mapped == c || (mapped == 0 && c == 0x80 + n)) {
            return static_cast<char>(0x80 + n);
        }
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct CodePoint {
    char32_t value;
    std::size_t length;
};

// The code point at `at` in strict UTF-8 (no overlong forms, no surrogates, at most
// U+10FFFF); nothing when the bytes there are no UTF-8.
std::optional<CodePoint> codePointAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t n) { return static_cast<unsigned char>(text[at + n]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return CodePoint{lead, 1};
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) {
        return std::nullopt;
    }
    char32_t value = lead & (0x7F >> length);
    for (std::size_t n = 1; n < length; ++n) {
        if ((byte(n) & 0xC0) != 0x80) {
            return std::nullopt;
        }
        value = (value << 6) | (byte(n) & 0x3F);
    }
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    return CodePoint{value, length};
}

// A byte that is no UTF-8 counts as a character of its own.
CodePoint characterAt(std::string_view text, std::size_t at) {
    return codePointAt(text, at).value_or(CodePoint{static_cast<unsigned char>(text[at]), 1});
}

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

bool isCombiningMark(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) ||
           (c >= 0x1DC0 && c <= 0x1DFF) || (c >= 0x20D0 && c <= 0x20FF) ||
           (c >= 0xFE20 && c <= 0xFE2F);
}

char32_t smallLetter(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) {
        return c + 0x20;
    }
    switch (c) {
    case 0x0152: // Œ
    case 0x0160: // Š
    case 0x017D: // Ž
        return c + 1;
    case 0x0178: // Ÿ
        return 0xFF;
    default:
        return c;
    }
}

} // namespace

bool IsValidUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<CodePoint> c = codePointAt(bytes, at);
        if (!c) {
            return false;
        }
        at += c->length;
    }
    return true;
}

std::string PrintableText(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string text;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < bytes.size(); ++characters) {
        if (characters == kPrintableCharacters) {
            return text + "...";
        }
        const auto byte = static_cast<unsigned char>(bytes[at]);
        const std::optional<CodePoint> c = codePointAt(bytes, at);
        if (c && byte >= 32 && byte != 127) {
            text += bytes.substr(at, c->length);
            at += c->length;
            continue;
        }
        text += "\\x";
        text += kHex[byte >> 4];
        text += kHex[byte & 15];
        ++at;
    }
    return text;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
    std::string text;
    for (char byte : bytes) {
        appendUtf8(text, fromWindows1252(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string ValidText(std::string_view bytes) {
    return IsValidUtf8(bytes) ? std::string(bytes) : Windows1252ToUtf8(bytes);
}

std::string DecodedText(std::string_view bytes) {
    if (!IsValidUtf8(bytes)) {
        return Windows1252ToUtf8(bytes);
    }
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    return std::string(bytes);
}

std::string TextForOlderReaders(std::string_view utf8) {
    if (isAscii(utf8)) {
        return std::string(utf8); // the same bytes in both encodings
    }
    std::string bytes;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<CodePoint> c = codePointAt(utf8, at);
        const std::optional<char> byte = c ? toWindows1252(c->value) : std::nullopt;
        if (!byte) {
            return std::string(utf8);
        }
        bytes += *byte;
        at += c->length;
    }
    return bytes != utf8 && IsValidUtf8(bytes) ? std::string(utf8) : bytes;
}

std::string FirstCharacters(std::string_view utf8, std::size_t count) {
    std::size_t taken = 0;
    std::size_t at = 0;
    while (at < utf8.size()) {
        const CodePoint c = characterAt(utf8, at);
        if (!isCombiningMark(c.value)) {
            if (taken == count) {
                break;
            }
            ++taken;
        }
        at += c.length;
    }
    return std::string(utf8.substr(0, at));
}

std::string SmallLetters(std::string_view utf8) {
    std::string text;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::optional<CodePoint> c = codePointAt(utf8, at);
        if (c) {
            appendUtf8(text, smallLetter(c->value));
            at += c->length;
        } else {
            text += utf8[at++];
        }
    }
    return text;
}

} // namespace wem
