// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/TempFolder.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <filesystem>

namespace wem::test {

// A program folder of its own: the committed map data and help file, and three plain
// bitmaps (one colour each) so that pixel checks do not depend on the map's artwork.
class ProgramFolder {
public:
    static constexpr QRgb kColourBackground = 0xFFF0E6CC;
    static constexpr QRgb kGreyBackground = 0xFFC8C8C8;
    static constexpr QRgb kBlackWhiteBackground = 0xFFFFFFFF;

    ProgramFolder() {
        for (const char* name :
             {"prov.dat", "conna.dat", "connf.dat", "fixnames.dat", "start.dat", "wemhelp.txt"}) {
            std::filesystem::copy_file(std::filesystem::path(WEM_DATA_DIR) / name,
                                       std::filesystem::path(m_folder.path()) / name);
        }
        writeBitmap("map.bmp", kColourBackground);
        writeBitmap("mapgrey.bmp", kGreyBackground);
        writeBitmap("mapbw.bmp", kBlackWhiteBackground);
    }

    QString path() const { return QString::fromStdString(m_folder.path()); }
    QString file(const QString& name) const { return QDir(path()).filePath(name); }
    const TempFolder& folder() const { return m_folder; }

    // The committed map bitmaps and province picture in place of the plain bitmaps.
    void copyCommittedMap() const {
        for (const char* name : {"map.bmp", "mapgrey.bmp", "mapbw.bmp", "provinces.png"}) {
            const std::filesystem::path target = std::filesystem::path(m_folder.path()) / name;
            std::filesystem::copy_file(std::filesystem::path(WEM_DATA_DIR) / name, target,
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }

    void writeBitmap(const char* name, QRgb colour, QSize size = QSize(1000, 800)) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        image.save(file(QLatin1String(name)), "BMP");
    }

private:
    TempFolder m_folder;
};

} // namespace wem::test
