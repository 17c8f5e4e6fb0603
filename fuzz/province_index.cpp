// SPDX-License-Identifier: GPL-3.0-or-later
// provinces.png: any file is refused, naming it, or read into an index whose every pixel
// is 0 or a province of the standard map, never a coast; on a small picture the hit test
// then gives every pixel's own province. An input without the PNG signature is taken as a
// picture header and its rows instead, made into a file with the right checksums and
// compressed data, so that the decoding behind them is reached as well.

#include "FuzzSupport.h"
#include "model/Lookups.h"
#include "model/MapCheck.h"
#include "model/ProvinceIndex.h"

#include <zlib.h>

namespace {

constexpr std::size_t kHeaderSize = 13;
// Pictures up to this many pixels get the whole hit test.
constexpr long kCheckedPixels = 4096;

const std::string kSignature("\x89PNG\r\n\x1a\n", 8);

std::string bigEndian32(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
            static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    const std::string typed = type + data;
    const auto checksum =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<std::uint32_t>(data.size())) + typed +
           bigEndian32(static_cast<std::uint32_t>(checksum));
}

std::string assembledFile(const std::string& input) {
    std::string header = input.substr(0, kHeaderSize);
    header.resize(kHeaderSize, '\0');
    const std::string rows = input.size() > kHeaderSize ? input.substr(kHeaderSize) : "";
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string compressed(size, '\0');
    compress(reinterpret_cast<Bytef*>(compressed.data()), &size,
             reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()));
    compressed.resize(size);
    return kSignature + chunk("IHDR", header) + chunk("IDAT", compressed) + chunk("IEND", "");
}

void checkIndex(const wem::Game& game, const wem::ProvinceIndex& index) {
    WEM_FUZZ_CHECK(index.width > 0 && index.height > 0);
    WEM_FUZZ_CHECK(index.records.size() ==
                   static_cast<std::size_t>(index.width) * static_cast<std::size_t>(index.height));
    long provincePixels = 0;
    for (const int record : index.records) {
        WEM_FUZZ_CHECK(record >= 0 && record <= game.provinces.count());
        WEM_FUZZ_CHECK(record == 0 || !wem::IsCoast(game.provinces[record].abbrev));
        provincePixels += record != 0 ? 1 : 0;
    }
    WEM_FUZZ_CHECK(index.at(-1, 0) == 0 && index.at(index.width, index.height - 1) == 0);
    if (static_cast<long>(index.records.size()) > kCheckedPixels) {
        return;
    }
    const wem::MapCheckReport report = wem::CheckMap(game, index);
    long counted = 0;
    for (const wem::HitShare& share : report.hitShares) {
        WEM_FUZZ_CHECK(share.hits == share.pixels);
        counted += share.pixels;
    }
    WEM_FUZZ_CHECK(counted == provincePixels);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::string file = input.starts_with(kSignature) ? input : assembledFile(input);
    const std::string path = wem::fuzz::writeScratchFile("provinces.png", file);
    const wem::Game& game = wem::fuzz::standardMap();
    const auto read = wem::ReadProvinceIndex(path, game);
    if (const auto* error = std::get_if<wem::FileError>(&read)) {
        WEM_FUZZ_CHECK(error->file == path && error->line == 0 && !error->reason.empty());
        return 0;
    }
    checkIndex(game, std::get<wem::ProvinceIndex>(read));
    return 0;
}
