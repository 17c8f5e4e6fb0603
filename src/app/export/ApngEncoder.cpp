// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/ApngEncoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <zlib.h>

namespace wem::app {

namespace {

constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";
constexpr int kBytesPerPixel = 4;
constexpr std::uint8_t kColourTypeRgba = 6;
constexpr std::uint8_t kDisposeNone = 0;
constexpr std::uint8_t kBlendSource = 0;
constexpr std::uint8_t kBlendOver = 1;
constexpr std::uint16_t kMillisecondsPerSecond = 1000;

void putBigEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = size - 1; i >= 0; --i) {
        bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

std::string chunk(const char* type, const std::string& data) {
    std::string bytes;
    putBigEndian(bytes, static_cast<std::uint32_t>(data.size()), 4);
    const std::string body = std::string(type, 4) + data;
    bytes += body;
    const uLong crc =
        crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    putBigEndian(bytes, static_cast<std::uint32_t>(crc), 4);
    return bytes;
}

// The smallest rectangle holding every pixel in which the two frames differ; empty when
// they are the same.
QRect changedRect(const QImage& before, const QImage& after) {
    int left = after.width(), right = -1, top = after.height(), bottom = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        int x = 0;
        while (x < after.width() && a[x] == b[x]) {
            ++x;
        }
        if (x == after.width()) {
            continue;
        }
        int last = after.width() - 1;
        while (a[last] == b[last]) {
            --last;
        }
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// The rectangle's pixels as RGBA rows; a pixel the frame before already shows is fully
// transparent, so that blending leaves it as it is.
std::string rgbaRows(const QImage& frame, const QImage& before, const QRect& rect) {
    std::string rows;
    rows.reserve(static_cast<std::size_t>(rect.width() * rect.height() * kBytesPerPixel));
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(frame.constScanLine(y));
        const auto* old =
            before.isNull() ? nullptr : reinterpret_cast<const QRgb*>(before.constScanLine(y));
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb p = pixels[x];
            if (old != nullptr && old[x] == p) {
                rows.append(kBytesPerPixel, '\0');
            } else {
                rows += {static_cast<char>(qRed(p)), static_cast<char>(qGreen(p)),
                         static_cast<char>(qBlue(p)), static_cast<char>(0xFF)};
            }
        }
    }
    return rows;
}

int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

constexpr int kFilterCount = 5; // None, Sub, Up, Average, Paeth

// Byte i of the row under the filter: the difference to its prediction from the byte to
// its left (a), above (b) and above left (c).
unsigned char filteredByte(int filter, const unsigned char* row, const unsigned char* above,
                           std::size_t i) {
    const int a = i >= kBytesPerPixel ? row[i - kBytesPerPixel] : 0;
    const int b = above != nullptr ? above[i] : 0;
    const int c = i >= kBytesPerPixel && above != nullptr ? above[i - kBytesPerPixel] : 0;
    const int predicted = filter == 1   ? a
                          : filter == 2 ? b
                          : filter == 3 ? (a + b) / 2
                          : filter == 4 ? paeth(a, b, c)
                                        : 0;
    return static_cast<unsigned char>(row[i] - predicted);
}

// Appends the row under the filter whose bytes, read as signed numbers, add up to the
// least: the usual choice, which suits deflate.
void appendFilteredRow(const unsigned char* row, const unsigned char* above, std::size_t size,
                       std::string& out) {
    std::array<long, kFilterCount> cost{};
    for (std::size_t i = 0; i < size; ++i) {
        for (int filter = 0; filter < kFilterCount; ++filter) {
            const auto value = static_cast<signed char>(filteredByte(filter, row, above, i));
            cost[static_cast<std::size_t>(filter)] += std::abs(static_cast<int>(value));
        }
    }
    const int best = static_cast<int>(std::min_element(cost.begin(), cost.end()) - cost.begin());
    out += static_cast<char>(best);
    for (std::size_t i = 0; i < size; ++i) {
        out += static_cast<char>(filteredByte(best, row, above, i));
    }
}

bool deflated(const std::string& filtered, std::string& compressed) {
    uLongf size = compressBound(static_cast<uLong>(filtered.size()));
    compressed.resize(size);
    if (compress2(reinterpret_cast<Bytef*>(compressed.data()), &size,
                  reinterpret_cast<const Bytef*>(filtered.data()),
                  static_cast<uLong>(filtered.size()), Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    compressed.resize(size);
    return true;
}

// The rows deflated unfiltered, or also filtered row by row as above and then the smaller
// of the two. Only the first frame, a whole map, is worth the filtering: the later ones are
// mostly transparent runs, which the filters break up.
bool compressedRows(const std::string& rows, int width, bool tryFilters, std::string& compressed) {
    const std::size_t rowSize = static_cast<std::size_t>(width) * kBytesPerPixel;
    std::string unfiltered;
    std::string filtered;
    const auto* data = reinterpret_cast<const unsigned char*>(rows.data());
    for (std::size_t start = 0; start < rows.size(); start += rowSize) {
        unfiltered += '\0';
        unfiltered.append(rows, start, rowSize);
        if (tryFilters) {
            appendFilteredRow(data + start, start == 0 ? nullptr : data + start - rowSize, rowSize,
                              filtered);
        }
    }
    if (!deflated(unfiltered, compressed)) {
        return false;
    }
    std::string smaller;
    if (tryFilters && deflated(filtered, smaller) && smaller.size() < compressed.size()) {
        compressed = std::move(smaller);
    }
    return true;
}

} // namespace

ApngEncoder::ApngEncoder(QSize size) : m_size(size) {}

void ApngEncoder::addChunk(const char* type, const std::string& data) {
    m_frameChunks += chunk(type, data);
}

bool ApngEncoder::addFrame(const QImage& picture, std::chrono::milliseconds duration) {
    const QImage frame = picture.convertToFormat(QImage::Format_RGB32);
    if (frame.size() != m_size) {
        m_error = QStringLiteral("a frame is not of the animation's size");
        return false;
    }
    const bool first = m_previous.isNull();
    QRect rect = first ? frame.rect() : changedRect(m_previous, frame);
    if (rect.isEmpty()) {
        rect = QRect(0, 0, 1, 1); // the frame repeats the one before: one unchanged pixel
    }
    std::string compressed;
    if (!compressedRows(rgbaRows(frame, m_previous, rect), rect.width(), first, compressed)) {
        m_error = QStringLiteral("the frame could not be compressed");
        return false;
    }
    std::string control;
    putBigEndian(control, m_sequence++, 4);
    putBigEndian(control, static_cast<std::uint32_t>(rect.width()), 4);
    putBigEndian(control, static_cast<std::uint32_t>(rect.height()), 4);
    putBigEndian(control, static_cast<std::uint32_t>(rect.left()), 4);
    putBigEndian(control, static_cast<std::uint32_t>(rect.top()), 4);
    putBigEndian(control,
                 static_cast<std::uint32_t>(std::clamp<long long>(duration.count(), 0, 0xFFFF)), 2);
    putBigEndian(control, kMillisecondsPerSecond, 2);
    control += static_cast<char>(kDisposeNone);
    control += static_cast<char>(first ? kBlendSource : kBlendOver);
    addChunk("fcTL", control);
    if (first) {
        addChunk("IDAT", compressed);
    } else {
        std::string data;
        putBigEndian(data, m_sequence++, 4);
        addChunk("fdAT", data + compressed);
    }
    m_previous = frame;
    ++m_frameCount;
    return true;
}

QByteArray ApngEncoder::finish() {
    if (m_frameCount == 0) {
        m_error = QStringLiteral("the animation has no frames");
        return {};
    }
    std::string header;
    putBigEndian(header, static_cast<std::uint32_t>(m_size.width()), 4);
    putBigEndian(header, static_cast<std::uint32_t>(m_size.height()), 4);
    header += {8, static_cast<char>(kColourTypeRgba), 0, 0, 0};
    std::string animation;
    putBigEndian(animation, m_frameCount, 4);
    putBigEndian(animation, 0, 4); // played without end
    const std::string file = std::string(kSignature) + chunk("IHDR", header) +
                             chunk("acTL", animation) + m_frameChunks + chunk("IEND", "");
    return QByteArray(file.data(), static_cast<qsizetype>(file.size()));
}

} // namespace wem::app
