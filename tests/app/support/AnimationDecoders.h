// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Decodes the animated files frame by frame into whole pictures (the canvas after each
// frame) with the time each shows: WebP through libwebp's animation decoder, animated PNG
// through a reader of its own (the PNG libraries at hand read still pictures only). The
// reader checks every chunk's CRC and the frame sequence, and composes the frames as the
// APNG format defines, for the operations the program writes: dispose none, blend
// source or over with alpha 0 or 255.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <array>
#include <cstdint>
#include <string>
#include <vector>
#include <webp/demux.h>
#include <zlib.h>

namespace wem::test {

struct DecodedFrame {
    QImage picture; // Format_RGB32
    int durationMs = 0;
};

struct DecodedAnimation {
    std::vector<DecodedFrame> frames;
    int loopCount = -1; // 0: played without end
    QString error;      // "" when the file was read whole
};

inline DecodedAnimation DecodeWebp(const QByteArray& bytes) {
    DecodedAnimation decoded;
    WebPData data{reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                  static_cast<std::size_t>(bytes.size())};
    WebPAnimDecoderOptions options;
    WebPAnimDecoderOptionsInit(&options);
    options.color_mode = MODE_BGRA;
    WebPAnimDecoder* decoder = WebPAnimDecoderNew(&data, &options);
    WebPAnimInfo info;
    if (decoder == nullptr || !WebPAnimDecoderGetInfo(decoder, &info)) {
        decoded.error = QStringLiteral("not an animated WebP");
        WebPAnimDecoderDelete(decoder);
        return decoded;
    }
    decoded.loopCount = static_cast<int>(info.loop_count);
    int previous = 0;
    while (WebPAnimDecoderHasMoreFrames(decoder)) {
        std::uint8_t* pixels = nullptr;
        int timestamp = 0; // when the frame ends
        if (!WebPAnimDecoderGetNext(decoder, &pixels, &timestamp)) {
            decoded.error = QStringLiteral("a frame cannot be decoded");
            break;
        }
        const QImage canvas(pixels, static_cast<int>(info.canvas_width),
                            static_cast<int>(info.canvas_height), QImage::Format_ARGB32);
        decoded.frames.push_back(
            {canvas.convertToFormat(QImage::Format_RGB32), timestamp - previous});
        previous = timestamp;
    }
    WebPAnimDecoderDelete(decoder);
    return decoded;
}

namespace apng {

inline std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

inline std::uint16_t bigEndian16(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) << 8 |
                                      static_cast<unsigned char>(bytes[at + 1]));
}

inline int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

struct Control {
    int width = 0, height = 0, x = 0, y = 0;
    int delayNum = 0, delayDen = 0;
    int dispose = 0, blend = 0;
};

// The frame's RGBA rows, inflated and unfiltered; false when they do not hold.
inline bool rgbaPixels(const std::string& compressed, const Control& control, std::string& pixels) {
    const std::size_t rowSize = static_cast<std::size_t>(control.width) * 4;
    std::string raw((rowSize + 1) * static_cast<std::size_t>(control.height), '\0');
    uLongf size = static_cast<uLongf>(raw.size());
    if (uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                   reinterpret_cast<const Bytef*>(compressed.data()),
                   static_cast<uLong>(compressed.size())) != Z_OK ||
        size != raw.size()) {
        return false;
    }
    pixels.assign(rowSize * static_cast<std::size_t>(control.height), '\0');
    auto* out = reinterpret_cast<unsigned char*>(pixels.data());
    for (int y = 0; y < control.height; ++y) {
        const auto* in = reinterpret_cast<const unsigned char*>(raw.data()) +
                         static_cast<std::size_t>(y) * (rowSize + 1);
        unsigned char* row = out + static_cast<std::size_t>(y) * rowSize;
        const unsigned char* above = y > 0 ? row - rowSize : nullptr;
        const int filter = in[0];
        if (filter > 4) {
            return false;
        }
        for (std::size_t i = 0; i < rowSize; ++i) {
            const int a = i >= 4 ? row[i - 4] : 0;
            const int b = above != nullptr ? above[i] : 0;
            const int c = i >= 4 && above != nullptr ? above[i - 4] : 0;
            const int predicted = filter == 1   ? a
                                  : filter == 2 ? b
                                  : filter == 3 ? (a + b) / 2
                                  : filter == 4 ? paeth(a, b, c)
                                                : 0;
            row[i] = static_cast<unsigned char>(in[i + 1] + predicted);
        }
    }
    return true;
}

// Puts the frame on the canvas; false for an operation or alpha the reader does not know.
inline bool compose(QImage& canvas, const Control& control, const std::string& pixels) {
    if (control.dispose != 0 || control.blend > 1 || control.x + control.width > canvas.width() ||
        control.y + control.height > canvas.height()) {
        return false;
    }
    for (int y = 0; y < control.height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(control.y + y));
        for (int x = 0; x < control.width; ++x) {
            const auto* p = reinterpret_cast<const unsigned char*>(pixels.data()) +
                            (static_cast<std::size_t>(y) * control.width + x) * 4;
            if (p[3] != 0 && p[3] != 255) {
                return false;
            }
            if (p[3] == 255 || control.blend == 0) {
                line[control.x + x] = qRgb(p[0], p[1], p[2]);
            }
        }
    }
    return true;
}

} // namespace apng

inline DecodedAnimation DecodeApng(const QByteArray& file) {
    using namespace apng;
    DecodedAnimation decoded;
    const std::string bytes(file.constData(), static_cast<std::size_t>(file.size()));
    const auto fail = [&decoded](const char* why) {
        decoded.error = QLatin1String(why);
        return decoded;
    };
    if (bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
        return fail("no PNG signature");
    }
    QImage canvas;
    Control control;
    std::string frameData;
    bool inFrame = false;
    std::uint32_t expectedSequence = 0;
    std::uint32_t frameCount = 0;
    const auto finishFrame = [&]() {
        std::string pixels;
        if (!rgbaPixels(frameData, control, pixels) || !compose(canvas, control, pixels)) {
            return false;
        }
        const int den = control.delayDen == 0 ? 100 : control.delayDen;
        decoded.frames.push_back({canvas.copy(), control.delayNum * 1000 / den});
        frameData.clear();
        inFrame = false;
        return true;
    };
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = bigEndian(bytes, at);
        if (at + 12 + length > bytes.size()) {
            return fail("a chunk runs past the end");
        }
        const std::string type = bytes.substr(at + 4, 4);
        const std::string data = bytes.substr(at + 8, length);
        const std::string body = bytes.substr(at + 4, 4 + length);
        if (crc32(0L, reinterpret_cast<const Bytef*>(body.data()),
                  static_cast<uInt>(body.size())) != bigEndian(bytes, at + 8 + length)) {
            return fail("a chunk's CRC does not hold");
        }
        at += 12 + length;
        if (type == "IHDR") {
            if (data.substr(8, 5) != std::string{8, 6, 0, 0, 0}) {
                return fail("not 8-bit RGBA without interlace");
            }
            canvas = QImage(static_cast<int>(bigEndian(data, 0)),
                            static_cast<int>(bigEndian(data, 4)), QImage::Format_RGB32);
            canvas.fill(Qt::transparent);
        } else if (type == "acTL") {
            frameCount = bigEndian(data, 0);
            decoded.loopCount = static_cast<int>(bigEndian(data, 4));
        } else if (type == "fcTL" || type == "fdAT") {
            if (bigEndian(data, 0) != expectedSequence++) {
                return fail("the frame chunks are out of sequence");
            }
            if (type == "fdAT") {
                frameData += data.substr(4);
                continue;
            }
            if (inFrame && !finishFrame()) {
                return fail("a frame does not decode");
            }
            control = {static_cast<int>(bigEndian(data, 4)),
                       static_cast<int>(bigEndian(data, 8)),
                       static_cast<int>(bigEndian(data, 12)),
                       static_cast<int>(bigEndian(data, 16)),
                       bigEndian16(data, 20),
                       bigEndian16(data, 22),
                       static_cast<unsigned char>(data[24]),
                       static_cast<unsigned char>(data[25])};
            inFrame = true;
        } else if (type == "IDAT") {
            frameData += data;
        } else if (type == "IEND") {
            if (inFrame && !finishFrame()) {
                return fail("a frame does not decode");
            }
            if (decoded.frames.size() != frameCount) {
                return fail("acTL names another number of frames");
            }
            return decoded;
        }
    }
    return fail("no IEND chunk");
}

} // namespace wem::test
