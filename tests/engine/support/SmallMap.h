// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A made-up map that passes every map check: three land provinces side by side (aaa, bbb,
// ccc, 20 x 20 pixels each) above one sea area (SEA, 60 x 20), on a 60 x 40 picture.
// Written as a data folder: prov.dat, conna.dat, connf.dat, map.bmp and provinces.png.

#include "PictureFiles.h"
#include "TempFolder.h"

#include <cstdio>
#include <string>
#include <vector>

namespace wem::test {

inline constexpr int kSmallMapWidth = 60;
inline constexpr int kSmallMapHeight = 40;

// A record with its label and unit points as map pixels.
struct SmallMapRecord {
    std::string abbrev;
    int labelX, labelY, unitX, unitY;
};

inline std::vector<SmallMapRecord> smallMapRecords() {
    return {{"aaa", 10, 4, 10, 12},
            {"bbb", 30, 4, 30, 12},
            {"ccc", 50, 4, 50, 12},
            {"SEA", 35, 30, 45, 30}};
}

// The record (1 to 4) of each pixel of the small map.
inline std::vector<Colour> smallMapPixels() {
    std::vector<Colour> pixels;
    for (int y = 0; y < kSmallMapHeight; ++y) {
        for (int x = 0; x < kSmallMapWidth; ++x) {
            pixels.push_back(y >= 20 ? 4 : 1 + x / 20);
        }
    }
    return pixels;
}

// A point at the centre of the pixel, as prov.dat holds it.
inline std::string fraction(int pixel, int size) {
    char text[16];
    std::snprintf(text, sizeof text, "%.4f", (pixel + 0.5) / size);
    return text;
}

inline void writeSmallMap(const TempFolder& folder,
                          const std::vector<SmallMapRecord>& records = smallMapRecords()) {
    std::string provinces;
    for (const SmallMapRecord& r : records) {
        provinces += "\"" + r.abbrev + "\",\"\",0," + fraction(r.labelX, kSmallMapWidth) + "," +
                     fraction(r.labelY, kSmallMapHeight) + "," + fraction(r.unitX, kSmallMapWidth) +
                     "," + fraction(r.unitY, kSmallMapHeight) + ",\"" + r.abbrev + "\"\r\n";
    }
    folder.write("prov.dat", provinces);
    folder.write("conna.dat", "aaa,bbb\r\nbbb,aaa,ccc\r\nccc,bbb\r\n");
    folder.write("connf.dat",
                 "aaa,SEA,bbb\r\nbbb,SEA,aaa,ccc\r\nccc,SEA,bbb\r\nSEA,aaa,bbb,ccc\r\n");
    folder.write("map.bmp", blackBmp(kSmallMapWidth, kSmallMapHeight));
    folder.write("provinces.png", rgbPng(kSmallMapWidth, kSmallMapHeight, smallMapPixels()));
}

} // namespace wem::test
