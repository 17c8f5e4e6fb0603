// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"
#include "platform/TemporaryNames.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <cwctype>
#include <system_error>
#include <utility>
#include <windows.h>

namespace wem::platform {

namespace {

namespace fs = std::filesystem;

constexpr int kTemporaryNameTries = 100;
constexpr DWORD kMostWrittenAtOnce = 1 << 30;
constexpr const char* kNotRegular = "not a regular file; it is not replaced";
// The attributes a new file takes over from the one it replaces.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// A handle that is closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = INVALID_HANDLE_VALUE) : m_handle(handle) {}
    Handle(Handle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, INVALID_HANDLE_VALUE)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(m_handle, other.m_handle);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { close(); }

    bool valid() const { return m_handle != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_handle; }
    bool close() {
        return !valid() || CloseHandle(std::exchange(m_handle, INVALID_HANDLE_VALUE)) != 0;
    }

private:
    HANDLE m_handle;
};

// The system's text for an error in UTF-8, without its full stop and line end.
std::string systemMessage(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message =
        size > 0 ? Utf8FromWide(std::wstring_view(text, size)) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.')) {
        message.pop_back();
    }
    return message;
}

// The names Windows keeps for devices in every folder, whatever the extension ("NUL.wem"
// is the device NUL).
bool isReservedDeviceName(const fs::path& path) {
    std::wstring stem = path.filename().wstring();
    stem = stem.substr(0, stem.find(L'.'));
    while (!stem.empty() && stem.back() == L' ') {
        stem.pop_back();
    }
    std::transform(stem.begin(), stem.end(), stem.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    for (const wchar_t* device : {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"}) {
        if (stem == device) {
            return true;
        }
    }
    return stem.size() == 4 && (stem.rfind(L"COM", 0) == 0 || stem.rfind(L"LPT", 0) == 0) &&
           stem[3] >= L'1' && stem[3] <= L'9';
}

// The path of the file a handle is open on, links followed, without the "\\?\" prefix;
// `fallback` when the system cannot tell.
fs::path finalPathOf(HANDLE file, const fs::path& fallback) {
    std::wstring buffer(MAX_PATH, L'\0');
    for (int tries = 0; tries < 2; ++tries) {
        const DWORD size = GetFinalPathNameByHandleW(
            file, buffer.data(), static_cast<DWORD>(buffer.size()), FILE_NAME_NORMALIZED);
        if (size == 0) {
            return fallback;
        }
        if (size < buffer.size()) {
            buffer.resize(size);
            if (buffer.rfind(L"\\\\?\\UNC\\", 0) == 0) {
                return L"\\\\" + buffer.substr(8);
            }
            return buffer.rfind(L"\\\\?\\", 0) == 0 ? buffer.substr(4) : buffer;
        }
        buffer.resize(size);
    }
    return fallback;
}

// The regular file the path finally names, links followed, and its attributes; none (an
// empty path) when nothing is there.
struct Existing {
    fs::path path;
    DWORD attributes = 0;
};

// What stands at the path; the refusal when it may not be replaced.
std::optional<std::string> existingTarget(const fs::path& path, Existing& existing) {
    if (isReservedDeviceName(path)) {
        return kNotRegular;
    }
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return std::nullopt; // nothing there, or no folder (the temporary file says so)
    }
    const Handle file(CreateFileW(path.c_str(), FILE_READ_ATTRIBUTES,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file.valid()) {
        return "the file cannot be written: " + systemMessage(GetLastError());
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileType(file.get()) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(file.get(), &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return kNotRegular;
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return "the file is read-only; it is not replaced";
    }
    existing = {finalPathOf(file.get(), path), information.dwFileAttributes};
    const Handle writable(CreateFileW(existing.path.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!writable.valid() && GetLastError() == ERROR_ACCESS_DENIED) {
        return "you may not write this file (its permissions forbid it); it is not replaced";
    }
    return std::nullopt;
}

fs::path folderOf(const fs::path& target) {
    return target.parent_path().empty() ? fs::path(".") : target.parent_path();
}

// Removes the left-over temporary files of ours in the folder. A running save holds its
// temporary file open without sharing it, so only one that a killed program left can go.
void removeStaleTemporaries(const fs::path& folder) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (IsTemporaryName(Utf8Name(entry->path().filename()))) {
            DeleteFileW(entry->path().c_str());
        }
    }
}

// A new file in the folder, created exclusively so that nothing already there is written
// into; an invalid handle and the error when none can be made.
Handle createTemporary(const fs::path& folder, fs::path& name, DWORD& error) {
    for (int attempt = 0; attempt < kTemporaryNameTries; ++attempt) {
        name = folder / NewTemporaryName();
        Handle file(CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                FILE_ATTRIBUTE_NORMAL, nullptr));
        error = GetLastError();
        if (file.valid() || (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)) {
            return file;
        }
    }
    return Handle();
}

// Why no temporary file could be made in the folder, naming it.
std::string noTemporaryReason(const fs::path& folder, DWORD error) {
    const std::string name = Utf8Name(folder);
    std::error_code ignored;
    switch (error) {
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_DIRECTORY:
        if (fs::exists(folder, ignored) && !fs::is_directory(folder, ignored)) {
            return name + " is not a folder";
        }
        return "the folder " + name + " does not exist";
    case ERROR_ACCESS_DENIED:
        return "the file cannot be written (you may not write into the folder " + name + ")";
    case ERROR_WRITE_PROTECT:
        return "the file cannot be written (the folder " + name + " is on a read-only file system)";
    default:
        return "the file cannot be written (no temporary file in the folder " + name + ": " +
               systemMessage(error) + ")";
    }
}

// The contents in the temporary file, with the attributes of the file it replaces, on the
// disk; the file is closed. ReplaceFileW keeps them too, but not every implementation does.
bool fillTemporary(Handle& file, std::string_view contents, DWORD replacedAttributes) {
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = replacedAttributes & kKeptAttributes;
    bool filled = basic.FileAttributes == 0 ||
                  SetFileInformationByHandle(file.get(), FileBasicInfo, &basic, sizeof basic);
    while (filled && !contents.empty()) {
        const DWORD chunk =
            static_cast<DWORD>(std::min<std::size_t>(contents.size(), kMostWrittenAtOnce));
        DWORD written = 0;
        filled = WriteFile(file.get(), contents.data(), chunk, &written, nullptr) && written > 0;
        contents.remove_prefix(written);
    }
    filled = filled && FlushFileBuffers(file.get());
    return file.close() && filled;
}

// Puts the temporary file in the target's place: over an old file with ReplaceFileW, which
// keeps the old file's attributes, else by a move that is on the disk when it returns.
bool placeTemporary(const fs::path& temporary, const fs::path& target, bool replacing) {
    if (replacing) {
        return ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
    }
    return MoveFileExW(temporary.c_str(), target.c_str(),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
}

} // namespace

std::optional<std::string> ReplaceFileAtomically(const fs::path& path, std::string_view contents) {
    Existing existing;
    if (std::optional<std::string> refusal = existingTarget(path, existing)) {
        return refusal;
    }
    const bool replacing = !existing.path.empty();
    const fs::path target = replacing ? existing.path : path;
    const fs::path folder = folderOf(target);
    removeStaleTemporaries(folder);
    fs::path temporary;
    DWORD error = 0;
    Handle file = createTemporary(folder, temporary, error);
    if (!file.valid()) {
        return noTemporaryReason(folder, error);
    }
    if (!fillTemporary(file, contents, existing.attributes)) {
        DeleteFileW(temporary.c_str());
        return "the file cannot be written (disk full?)";
    }
    if (!placeTemporary(temporary, target, replacing)) {
        const std::string reason = systemMessage(GetLastError());
        DeleteFileW(temporary.c_str());
        return "the file cannot be replaced: " + reason;
    }
    return std::nullopt;
}

} // namespace wem::platform
