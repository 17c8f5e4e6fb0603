// SPDX-License-Identifier: GPL-3.0-or-later
#include "Console.h"

#include "model/TextFile.h"

#include <cerrno>
#include <cstdio>

namespace wem::cli {

namespace {

int firstStdoutFailure = 0; // errno of the first write to stdout that failed

} // namespace

void PrintOut(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() &&
        firstStdoutFailure == 0) {
        firstStdoutFailure = errno;
    }
}

void PrintError(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stderr);
}

bool StdoutWritten(int& error) {
    if (std::ferror(stdout) != 0) {
        error = firstStdoutFailure;
        return false;
    }
    errno = 0;
    if (std::fflush(stdout) != 0) {
        error = errno;
        return false;
    }
    return true;
}

std::string ReadAllOfStdin() {
    std::string text;
    ReadBytes(stdin, std::string::npos, text);
    return text;
}

bool ReadLineOfStdin(std::string& line) {
    line.clear();
    int c = std::getc(stdin);
    if (c == EOF) {
        return false;
    }
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::getc(stdin);
    }
    return true;
}

} // namespace wem::cli
