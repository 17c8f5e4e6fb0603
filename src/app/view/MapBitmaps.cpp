#include "view/MapBitmaps.h"

#include "view/MapSurface.h"
#include "view/RedrawMap.h"

#include <QDir>
#include <algorithm>

namespace wem::view {

namespace {

// The persistent map, the view's resolution and the one before it.
constexpr std::size_t kScaledKept = 3;

} // namespace

QString MapBitmaps::path(MapStyle style) const {
    return QDir(m_dataFolder).filePath(MapBitmapName(style));
}

std::optional<MapBitmaps::Picture> MapBitmaps::picture(MapStyle style, double resolution) {
    const QString file = MapBitmapName(style);
    auto read = m_read.find(file);
    if (read == m_read.end()) {
        QImage bitmap;
        if (!bitmap.load(path(style))) {
            return std::nullopt;
        }
        read = m_read.insert(file, PictureAtResolution(bitmap, 1.0));
    }
    if (resolution == 1.0) {
        return Picture{*read, read->size()};
    }
    const auto kept = std::find_if(m_scaled.begin(), m_scaled.end(), [&](const Scaled& scaled) {
        return scaled.file == file && scaled.resolution == resolution;
    });
    if (kept != m_scaled.end()) {
        std::rotate(m_scaled.begin(), kept, kept + 1);
    } else {
        m_scaled.insert(m_scaled.begin(),
                        {file, resolution, PictureAtResolution(*read, resolution)});
        if (m_scaled.size() > kScaledKept) {
            m_scaled.pop_back();
        }
    }
    return Picture{m_scaled.front().image, read->size()};
}

} // namespace wem::view
