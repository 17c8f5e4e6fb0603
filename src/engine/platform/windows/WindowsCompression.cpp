// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <zlib.h>

namespace wem::platform {

const CompressionCalls* CompressionLibrary(std::string&) {
    static const CompressionCalls calls{&::crc32, &::uncompress};
    return &calls;
}

} // namespace wem::platform
