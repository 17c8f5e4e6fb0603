// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/FileError.h"
#include "model/Game.h"

#include <string>
#include <variant>
#include <vector>

namespace wem {

// Which province record every pixel of the map belongs to, from provinces.png: the index
// of a province or sea area in prov.dat (never a coast), 0 for impassable land, water that
// is no sea area, and the frame.
struct ProvinceIndex {
    int width = 0;
    int height = 0;
    std::vector<int> records; // width * height entries, rows top to bottom

    // The record of pixel (x, y); 0 outside the picture.
    int at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) {
            return 0;
        }
        return records[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                       static_cast<std::size_t>(x)];
    }
};

inline constexpr const char* kProvinceIndexFile = "provinces.png";

// Reads a province picture (red + 256 * green + 65536 * blue of a pixel is its record)
// for the provinces of the game. A picture that cannot be decoded, or a pixel that names
// no record or names a coast, is an error naming the file.
std::variant<ProvinceIndex, FileError> ReadProvinceIndex(const std::string& path, const Game& game);

// provinces.png of a data folder, checked to have the size of the folder's map.bmp, as
// the hit test needs it; an error when either picture cannot be read or the sizes differ.
// A folder without provinces.png has no index: the caller asks HasProvinceIndex first.
bool HasProvinceIndex(const std::string& folder);
std::variant<ProvinceIndex, FileError> LoadProvinceIndex(const std::string& folder,
                                                         const Game& game);

} // namespace wem
