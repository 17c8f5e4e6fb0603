// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/SeasonAnimationFile.h"

#include "export/ApngEncoder.h"
#include "export/WebpEncoder.h"
#include "model/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace wem::app {

namespace {

using Outcome = AnimationFileResult::Outcome;

std::unique_ptr<AnimationEncoder> encoderFor(AnimationFormat format, QSize size) {
    if (format == AnimationFormat::Apng) {
        return std::make_unique<ApngEncoder>(size);
    }
    return std::make_unique<WebpEncoder>(size);
}

AnimationFileResult notDrawn(const QString& why) {
    return {Outcome::NotDrawn, why};
}

AnimationFileResult notWritten(const QString& why) {
    return {Outcome::NotWritten, why};
}

// Holds back each frame until a different one comes, so that identical frames are added
// once with their times summed.
class FrameRuns {
public:
    explicit FrameRuns(AnimationFormat format) : m_format(format) {}

    bool add(const QImage& frame, std::chrono::milliseconds duration) {
        if (!m_held.isNull() && frame == m_held) {
            m_heldFor += duration;
            return true;
        }
        const bool added = release();
        m_held = frame;
        m_heldFor = duration;
        return added;
    }

    // The last frame, held for `extra` more; then the whole file.
    QByteArray finish(std::chrono::milliseconds extra) {
        m_heldFor += extra;
        return release() && m_encoder ? m_encoder->finish() : QByteArray();
    }

    QString error() const {
        return m_encoder ? m_encoder->error() : QStringLiteral("there is no frame");
    }

private:
    bool release() {
        if (m_held.isNull()) {
            return true;
        }
        if (!m_encoder) {
            m_encoder = encoderFor(m_format, m_held.size());
        }
        return m_encoder->addFrame(m_held, std::max(m_heldFor, kShortestPlayedFrame));
    }

    AnimationFormat m_format;
    std::unique_ptr<AnimationEncoder> m_encoder;
    QImage m_held;
    std::chrono::milliseconds m_heldFor{0};
};

} // namespace

std::optional<AnimationFormat> AnimationFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("webp")) {
        return AnimationFormat::WebP;
    }
    if (suffix == QLatin1String("png") || suffix == QLatin1String("apng")) {
        return AnimationFormat::Apng;
    }
    return std::nullopt;
}

AnimationFileResult EncodeSeasonAnimation(SeasonFrames& frames, const ViewOptions& options,
                                          AnimationFormat format, const FrameProgress& progress,
                                          QByteArray& bytes) {
    if (!frames.error().empty()) {
        return notDrawn(QString::fromStdString(frames.error()));
    }
    FrameRuns runs(format);
    const int count = frames.lastFrame() + 1;
    for (int frame = 0; frame < count; ++frame) {
        const QImage& image = frames.paint(frame, options);
        if (!frames.paintError().isEmpty()) {
            return notDrawn(frames.paintError());
        }
        if (!runs.add(image, kFramePause)) {
            return notWritten(runs.error());
        }
        if (!progress(frame + 1, count)) {
            return {Outcome::Cancelled, {}};
        }
    }
    bytes = runs.finish(kSeasonPause);
    if (bytes.isEmpty()) {
        return notWritten(runs.error());
    }
    return {};
}

AnimationFileResult WriteSeasonAnimation(SeasonFrames& frames, const ViewOptions& options,
                                         AnimationFormat format, const QString& path,
                                         const FrameProgress& progress) {
    if (!frames.error().empty()) {
        return notDrawn(QString::fromStdString(frames.error()));
    }
    // Said before the frames are encoded, which takes seconds.
    const QDir folder = QFileInfo(path).absoluteDir();
    if (!folder.exists()) {
        return notWritten(QStringLiteral("there is no folder ") +
                          QDir::toNativeSeparators(folder.path()));
    }
    QByteArray bytes;
    const AnimationFileResult encoded =
        EncodeSeasonAnimation(frames, options, format, progress, bytes);
    if (encoded.outcome != Outcome::Written) {
        return encoded;
    }
    if (auto error = WriteFileAtomically(path.toStdString(),
                                         std::string_view(bytes.constData(), bytes.size()))) {
        return notWritten(QString::fromStdString(error->message()));
    }
    return {};
}

} // namespace wem::app
