// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names of the temporary files a save makes beside its target: ".wem-", eight letters
// or digits, then ".tmp". Short enough for any folder that can hold the target, and
// recognised as ours when a killed save left one behind.

#include <string>
#include <string_view>

namespace wem::platform {

// A new name of the pattern, made of random letters and digits.
std::string NewTemporaryName();

// Whether a file name is of the pattern, so a left-over file of ours.
bool IsTemporaryName(std::string_view name);

} // namespace wem::platform
