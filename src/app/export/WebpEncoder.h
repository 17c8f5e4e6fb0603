// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Animated WebP through libwebp's animation encoder, lossless, so every frame keeps its
// pixels. The encoder stores each frame as the part that changed.

#include "export/AnimationEncoder.h"

#include <QSize>

struct WebPAnimEncoder;

namespace wem::app {

class WebpEncoder : public AnimationEncoder {
public:
    explicit WebpEncoder(QSize size);
    ~WebpEncoder() override;
    WebpEncoder(const WebpEncoder&) = delete;
    WebpEncoder& operator=(const WebpEncoder&) = delete;

    bool addFrame(const QImage& frame, std::chrono::milliseconds duration) override;
    QByteArray finish() override;

private:
    bool failed(const char* step);

    QSize m_size;
    WebPAnimEncoder* m_encoder = nullptr;
    int m_timestamp = 0; // where the next frame starts, in milliseconds
};

} // namespace wem::app
