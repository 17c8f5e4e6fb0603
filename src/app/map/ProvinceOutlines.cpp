// SPDX-License-Identifier: GPL-3.0-or-later
#include "map/ProvinceOutlines.h"

#include <algorithm>

namespace wem::app {

namespace {

// Collects the boundary of each record along one line of pixel edges, joining runs of
// edges that belong to the same record into one segment.
class EdgeRuns {
public:
    explicit EdgeRuns(std::vector<QPainterPath>& paths, bool horizontal)
        : m_paths(paths), m_horizontal(horizontal) {}

    // The edge at position `along` on line `line` lies between records a and b.
    void edge(int line, int along, int a, int b) {
        extend(m_first, line, along, a != b ? a : 0);
        extend(m_second, line, along, a != b ? b : 0);
    }
    void endLine(int line, int length) {
        extend(m_first, line, length, 0);
        extend(m_second, line, length, 0);
    }

private:
    struct Run {
        int record = 0;
        int start = 0;
    };

    void extend(Run& run, int line, int along, int record) {
        if (record == run.record) {
            return;
        }
        if (run.record != 0) {
            QPainterPath& path = m_paths[static_cast<std::size_t>(run.record)];
            if (m_horizontal) {
                path.moveTo(run.start, line);
                path.lineTo(along, line);
            } else {
                path.moveTo(line, run.start);
                path.lineTo(line, along);
            }
        }
        run = {record, along};
    }

    std::vector<QPainterPath>& m_paths;
    bool m_horizontal;
    Run m_first;
    Run m_second;
};

} // namespace

ProvinceOutlines::ProvinceOutlines(const ProvinceIndex& index) {
    const int records =
        index.records.empty() ? 0 : *std::max_element(index.records.begin(), index.records.end());
    m_paths.resize(static_cast<std::size_t>(records) + 1);
    // Edges between rows y - 1 and y, and between columns x - 1 and x; outside the picture
    // counts as record 0, so a province at the frame is closed there too.
    EdgeRuns rows(m_paths, true);
    for (int y = 0; y <= index.height; ++y) {
        for (int x = 0; x < index.width; ++x) {
            rows.edge(y, x, index.at(x, y - 1), index.at(x, y));
        }
        rows.endLine(y, index.width);
    }
    EdgeRuns columns(m_paths, false);
    for (int x = 0; x <= index.width; ++x) {
        for (int y = 0; y < index.height; ++y) {
            columns.edge(x, y, index.at(x - 1, y), index.at(x, y));
        }
        columns.endLine(x, index.height);
    }
    m_paths[0] = QPainterPath();
}

const QPainterPath& ProvinceOutlines::of(int record) const {
    if (record <= 0 || static_cast<std::size_t>(record) >= m_paths.size()) {
        return m_none;
    }
    return m_paths[static_cast<std::size_t>(record)];
}

} // namespace wem::app
