// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Windows names files in UTF-16; the program holds its names in UTF-8.

#include <string>
#include <string_view>

namespace wem::platform {

// The text's characters in UTF-16; a byte that is no part of UTF-8 becomes U+FFFD.
std::wstring WideFromUtf8(std::string_view text);

// The text in UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromWide(std::wstring_view text);

} // namespace wem::platform
