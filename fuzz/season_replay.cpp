// SPDX-License-Identifier: GPL-3.0-or-later
// The readers of a season's game text read from a game file: the season report and the
// season animation (units read back from the result lines, their tracks and every frame).
// Any text must give a report of CR LF lines and frames that stay on the map.

#include "FuzzSupport.h"
#include "animation/AnimationTrack.h"
#include "animation/Frame.h"
#include "report/SeasonReport.h"

#include <cmath>

namespace {

void checkReport(const wem::Game& game) {
    const std::string report = wem::SeasonReportText(game);
    for (std::size_t i = 0; i < report.size(); ++i) {
        const bool pairedCr = report[i] == '\r' && i + 1 < report.size() && report[i + 1] == '\n';
        const bool pairedLf = report[i] == '\n' && i > 0 && report[i - 1] == '\r';
        if (report[i] == '\r' || report[i] == '\n') {
            WEM_FUZZ_CHECK(pairedCr || pairedLf);
        }
    }
    WEM_FUZZ_CHECK(report.empty() || report.back() == '\n');
}

bool onMap(const wem::MapPoint& point) {
    return std::isfinite(point.x) && std::isfinite(point.y);
}

void checkFrames(const wem::AnimationTrack& track) {
    for (int f = 0; f <= track.lastFrame; ++f) {
        const wem::Frame frame = wem::composeFrame(track, f);
        for (const wem::FrameUnit& unit : frame.units) {
            WEM_FUZZ_CHECK(unit.country >= 1 && unit.country <= wem::kCountryCount);
            WEM_FUZZ_CHECK(onMap(unit.at));
        }
        for (const wem::SupportMark& mark : frame.supports) {
            WEM_FUZZ_CHECK(onMap(mark.line.from) && onMap(mark.line.to) && onMap(mark.haloAt));
        }
        for (const wem::FrameLine& line : frame.convoys) {
            WEM_FUZZ_CHECK(onMap(line.from) && onMap(line.to));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = wem::fuzz::splitParts(data, size, 2);
    const std::optional<wem::Game> game = wem::fuzz::gameFromFile(parts[1]);
    if (!game) {
        return 0;
    }
    checkReport(*game);
    unsigned seed = static_cast<unsigned>(wem::fuzz::leadingNumber(parts[0]));
    const wem::UniformRandom random = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<float>((seed >> 8) % 1000) / 1000.0f;
    };
    const wem::AnimationTrackBuild build = wem::buildAnimationTrack(*game, random);
    WEM_FUZZ_CHECK(build.track.has_value() == build.error.empty());
    if (build.track) {
        checkFrames(*build.track);
    }
    return 0;
}
