// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program keeps its texts in UTF-8. Game files of older versions hold single-byte text
// in Windows-1252, and older readers expect it: a file is read as UTF-8 when its bytes are
// valid UTF-8 and as Windows-1252 otherwise, and a game file is written in Windows-1252
// whenever that holds all its characters.

#include <string>
#include <string_view>

namespace wem {

bool IsValidUtf8(std::string_view bytes);

// Every byte as its Windows-1252 character; the five bytes that code has no character for
// become the control characters of the same number, so that they are written back alike.
std::string Windows1252ToUtf8(std::string_view bytes);

// A text in UTF-8: as it is when valid, else its bytes read as Windows-1252, as a file of
// them would be. Texts that enter the situation from anywhere are kept so, and a game file
// then writes them back as they are held.
std::string ValidText(std::string_view bytes);

// A file's text in UTF-8: as it is when valid (a leading byte order mark dropped), else read
// as Windows-1252.
std::string DecodedText(std::string_view bytes);

// The text in Windows-1252 when every character has a byte there, so that an older reader
// shows it right; as it is (UTF-8) when a character has none, or when the Windows-1252 bytes
// would read back as other UTF-8 text.
std::string TextForOlderReaders(std::string_view utf8);

// The first `count` characters of a UTF-8 text, each whole: a character is a code point with
// the combining marks that follow it.
std::string FirstCharacters(std::string_view utf8, std::size_t count);

// A text to show in a message about a damaged line: every byte below 32, DEL, and every
// byte that is no part of valid UTF-8 written as \xNN (two capital hex digits); cut after
// kPrintableCharacters characters, with "..." after it.
inline constexpr std::size_t kPrintableCharacters = 80;
std::string PrintableText(std::string_view bytes);

// ASCII letters and the other capitals of Windows-1252 (À to Þ, Š, Œ, Ž, Ÿ) in small
// letters; every other character unchanged.
std::string SmallLetters(std::string_view utf8);

} // namespace wem
