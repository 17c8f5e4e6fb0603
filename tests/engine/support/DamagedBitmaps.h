// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Twelve ways a map bitmap arrives damaged, each made from the bytes of a whole one (a
// 24-bit BMP with the 40-byte picture header): cut at every part, no BMP at all, a damaged
// header, a kind the program does not draw, and a whole picture of another size.

#include "support/PictureFiles.h"

#include <functional>
#include <string>
#include <vector>

namespace wem::test {

struct BitmapDamage {
    const char* name;
    std::function<std::string(const std::string&)> damage;
};

inline std::string overwritten(std::string bytes, std::size_t at, const std::string& with) {
    bytes.replace(at, with.size(), with);
    return bytes;
}

inline std::vector<BitmapDamage> bitmapDamages() {
    return {
        {"empty", [](const std::string&) { return std::string(); }},
        {"cut in the file header", [](const std::string& b) { return b.substr(0, 10); }},
        {"cut in the picture header", [](const std::string& b) { return b.substr(0, 30); }},
        {"cut in half", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
        {"one byte short", [](const std::string& b) { return b.substr(0, b.size() - 1); }},
        {"a PNG picture",
         [](const std::string&) {
             return rgbPng(2, 1, {1, 2});
         }},
        {"text", [](const std::string&) { return std::string("not a picture\r\n"); }},
        {"no BMP signature", [](const std::string& b) { return overwritten(b, 0, "MB"); }},
        {"an unknown picture header",
         [](const std::string& b) { return overwritten(b, 14, littleEndian32(20)); }},
        {"twice the width in the header",
         [](const std::string& b) {
             const auto width =
                 static_cast<unsigned char>(b[18]) + 256U * static_cast<unsigned char>(b[19]);
             return overwritten(b, 18, littleEndian32(2 * width));
         }},
        {"compressed", [](const std::string& b) { return overwritten(b, 30, littleEndian32(1)); }},
        {"a whole picture of another size", [](const std::string&) { return blackBmp(20, 10); }},
    };
}

} // namespace wem::test
