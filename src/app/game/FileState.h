// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wem::app {

// What links the situation to a file: the file name lblFileName shows ("" for none) and
// whether Save may write to it (an Open with the read-only option turns Save off).
struct FileState {
    QString name;
    bool saveEnabled = true;

    bool operator==(const FileState&) const = default;
};

} // namespace wem::app
