// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/WebpEncoder.h"

#include <webp/encode.h>
#include <webp/mux.h>

namespace wem::app {

namespace {

// libwebp's lossless effort, 0 to 9. On a Spring with every unit moving, 3 to 8 give files
// within 0.2 % of each other in about the same time, 1 a file 9 % larger in a third of it,
// and 9 one 0.4 % smaller in twenty times as long.
constexpr int kLosslessLevel = 6;

} // namespace

WebpEncoder::WebpEncoder(QSize size) : m_size(size) {
    WebPAnimEncoderOptions options;
    if (WebPAnimEncoderOptionsInit(&options)) {
        options.anim_params.loop_count = 0; // played without end
        m_encoder = WebPAnimEncoderNew(size.width(), size.height(), &options);
    }
    if (m_encoder == nullptr) {
        m_error = QStringLiteral("the WebP encoder could not be started");
    }
}

WebpEncoder::~WebpEncoder() {
    WebPAnimEncoderDelete(m_encoder);
}

bool WebpEncoder::failed(const char* step) {
    const char* reason = m_encoder != nullptr ? WebPAnimEncoderGetError(m_encoder) : "";
    m_error = QString::fromLatin1(step);
    if (reason != nullptr && *reason != '\0') {
        m_error += QStringLiteral(": ") + QString::fromLatin1(reason);
    }
    return false;
}

bool WebpEncoder::addFrame(const QImage& picture, std::chrono::milliseconds duration) {
    if (m_encoder == nullptr) {
        return false;
    }
    if (picture.size() != m_size) {
        m_error = QStringLiteral("a frame is not of the animation's size");
        return false;
    }
    WebPConfig config;
    if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, kLosslessLevel)) {
        return failed("the WebP settings were refused");
    }
    const QImage frame = picture.convertToFormat(QImage::Format_RGBX8888);
    WebPPicture webp;
    if (!WebPPictureInit(&webp)) {
        return failed("the WebP picture could not be made");
    }
    webp.use_argb = 1;
    webp.width = frame.width();
    webp.height = frame.height();
    const bool added =
        WebPPictureImportRGBX(&webp, frame.constBits(), static_cast<int>(frame.bytesPerLine())) &&
        WebPAnimEncoderAdd(m_encoder, &webp, m_timestamp, &config);
    WebPPictureFree(&webp);
    if (!added) {
        return failed("the frame could not be encoded");
    }
    m_timestamp += static_cast<int>(duration.count());
    return true;
}

QByteArray WebpEncoder::finish() {
    if (m_encoder == nullptr) {
        return {};
    }
    WebPData data;
    WebPDataInit(&data);
    if (!WebPAnimEncoderAdd(m_encoder, nullptr, m_timestamp, nullptr) ||
        !WebPAnimEncoderAssemble(m_encoder, &data)) {
        failed("the animation could not be put together");
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char*>(data.bytes), static_cast<qsizetype>(data.size));
    WebPDataClear(&data);
    return bytes;
}

} // namespace wem::app
