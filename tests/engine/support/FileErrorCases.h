// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace wem::test {

// One damaged file for a reader, with where and why the reader must refuse it.
struct BadFileCase {
    const char* name;
    std::string contents;
    int line;
    const char* reasonPart;
};

// Checks that a reader refused the file with its name, the line and the reason.
inline void expectRefused(const std::optional<FileError>& error, const std::string& file,
                          const BadFileCase& bad) {
    ASSERT_TRUE(error.has_value()) << bad.name;
    EXPECT_EQ(error->file, file) << bad.name;
    EXPECT_EQ(error->line, bad.line) << bad.name;
    EXPECT_NE(error->reason.find(bad.reasonPart), std::string::npos)
        << bad.name << ": " << error->reason;
}

} // namespace wem::test
