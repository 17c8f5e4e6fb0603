// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Animated PNG, written here because the PNG libraries at hand write still pictures only.
// The first frame is the file's still picture (IDAT) and shows whole; every later frame
// is the rectangle around the pixels that changed, the unchanged ones in it transparent
// and blended over the frame before, so a frame costs little more than what moved. Lossless,
// 8-bit RGBA, no interlace.

#include "export/AnimationEncoder.h"

#include <QSize>
#include <cstdint>
#include <string>

namespace wem::app {

class ApngEncoder : public AnimationEncoder {
public:
    explicit ApngEncoder(QSize size);

    bool addFrame(const QImage& frame, std::chrono::milliseconds duration) override;
    QByteArray finish() override;

private:
    void addChunk(const char* type, const std::string& data);

    QSize m_size;
    QImage m_previous;
    std::string m_frameChunks; // the frames' control and data chunks so far
    std::uint32_t m_frameCount = 0;
    std::uint32_t m_sequence = 0; // shared by the frame control and frame data chunks
};

} // namespace wem::app
