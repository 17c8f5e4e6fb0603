// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Starts a program as a shell would, without a shell: its words (in UTF-8) passed as they
// are, stdin, stdout and stderr taken from and written to files, in a folder of its own.
// POSIX systems spawn it, Windows creates a process with the words quoted as its C runtime
// reads them.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#ifdef _WIN32
#include "platform/windows/CommandLineWords.h"
#include "platform/windows/WideText.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#endif

namespace wem::test {

// The files a started program reads and writes instead of the terminal.
struct ChildFiles {
    std::string in;
    std::string out;
    std::string err;
};

#ifdef _WIN32

inline HANDLE inheritedFile(const std::string& path, bool write) {
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(std::filesystem::path(path).c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// One start of the program: its exit status (-1 when it did not end normally), or nothing
// when it could not be started.
inline std::optional<int> runChildOnce(const std::string& program,
                                       const std::vector<std::string>& words,
                                       const std::string& folder, const ChildFiles& files) {
    std::wstring commandLine =
        platform::QuotedCommandWord(std::filesystem::path(program).wstring());
    for (const std::string& word : words) {
        commandLine += L" " + platform::QuotedCommandWord(platform::WideFromUtf8(word));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritedFile(files.in, false);
    startup.hStdOutput = inheritedFile(files.out, true);
    startup.hStdError = inheritedFile(files.err, true);
    PROCESS_INFORMATION process{};
    const bool started =
        CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                       std::filesystem::path(folder).c_str(), &startup, &process);
    for (HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
        if (handle != INVALID_HANDLE_VALUE) {
            CloseHandle(handle);
        }
    }
    if (!started) {
        return std::nullopt;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = 0;
    const bool ended = GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return ended ? static_cast<int>(status) : -1;
}

// The program's exit status, or -1 when it could not be started. Under wine a start fails
// now and then for no reason of the program's (once in some thousand starts, more on a busy
// machine): a start that failed is tried again a few times; a program that ran never is.
inline int runChild(const std::string& program, const std::vector<std::string>& words,
                    const std::string& folder, const ChildFiles& files) {
    for (int attempt = 1;; ++attempt) {
        const std::optional<int> status = runChildOnce(program, words, folder, files);
        if (status || attempt == 5) {
            return status.value_or(-1);
        }
        Sleep(200);
    }
}

#else

// The program's exit status, or -1 when it could not be started or did not end normally.
inline int runChild(const std::string& program, const std::vector<std::string>& words,
                    const std::string& folder, const ChildFiles& files) {
    std::vector<std::string> arguments = {program};
    arguments.insert(arguments.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, files.in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, files.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, files.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    const int failed =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (failed != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
        return -1;
    }
    return WEXITSTATUS(status);
}

#endif

} // namespace wem::test
