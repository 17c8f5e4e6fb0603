// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An animated picture encoded in memory: whole frames of one size, added in order, each
// with the time it shows. The finished file plays them in an endless loop.

#include <QByteArray>
#include <QImage>
#include <QString>
#include <chrono>

namespace wem::app {

class AnimationEncoder {
public:
    virtual ~AnimationEncoder() = default;

    // False when the frame cannot be encoded; error() says why.
    virtual bool addFrame(const QImage& frame, std::chrono::milliseconds duration) = 0;
    // The whole file; empty when it cannot be made (error() says why).
    virtual QByteArray finish() = 0;

    const QString& error() const { return m_error; }

protected:
    QString m_error;
};

} // namespace wem::app
