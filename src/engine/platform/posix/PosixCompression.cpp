// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <dlfcn.h>

namespace wem::platform {

namespace {

constexpr const char* kLibraryName = "libz.so.1";

struct LoadedCompression {
    CompressionCalls calls{};
    std::string reason; // empty once loaded
};

template <class Function> Function symbolOf(void* library, const char* name) {
    return reinterpret_cast<Function>(dlsym(library, name));
}

LoadedCompression loadCompression() {
    LoadedCompression loaded;
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* error = dlerror();
        loaded.reason = std::string("the compression library cannot be loaded: ") +
                        (error != nullptr ? error : kLibraryName);
        return loaded;
    }
    loaded.calls.crc32 = symbolOf<decltype(CompressionCalls::crc32)>(library, "crc32");
    loaded.calls.uncompress =
        symbolOf<decltype(CompressionCalls::uncompress)>(library, "uncompress");
    if (loaded.calls.crc32 == nullptr || loaded.calls.uncompress == nullptr) {
        loaded.reason =
            std::string("the compression library ") + kLibraryName + " lacks crc32 or uncompress";
    }
    return loaded;
}

} // namespace

const CompressionCalls* CompressionLibrary(std::string& reason) {
    static const LoadedCompression loaded = loadCompression();
    if (!loaded.reason.empty()) {
        reason = loaded.reason;
        return nullptr;
    }
    return &loaded.calls;
}

} // namespace wem::platform
