// SPDX-License-Identifier: GPL-3.0-or-later
#include "Commands.h"
#include "HeadlessMap.h"
#include "animation/SeasonFrames.h"
#include "export/SeasonAnimationFile.h"

#include <QString>
#include <random>

namespace wem::cli {

namespace {

// The format follows the output file's extension; stdout gets animated WebP.
app::AnimationFormat formatFor(const std::string& path) {
    if (path == kStdio) {
        return app::AnimationFormat::WebP;
    }
    const auto format = app::AnimationFormatFor(QString::fromStdString(path));
    if (!format) {
        throw InputError("the output file must end in .webp, .png or .apng: " + path);
    }
    return *format;
}

} // namespace

// wem-cli animate IN OUT: IN's finished season animated as the window plays it, frame for
// frame, written headless as animated WebP or PNG.
int RunAnimate(const Invocation& invocation) {
    const std::string& out = invocation.operands[1];
    const ViewOptions options = MapOptions(invocation);
    const app::AnimationFormat format = formatFor(out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, invocation.operands[0], invocation.dataFolder);
    if (game.stage != "finished") {
        throw InputError("the stage is \"" + game.stage +
                         "\": only a finished season can be animated");
    }
    const HeadlessGui gui;
    app::SeasonFrames frames(game, QString::fromStdString(invocation.dataFolder),
                             SeededUniformRandom(std::random_device{}()));
    QByteArray bytes;
    const app::AnimationFileResult result = app::EncodeSeasonAnimation(
        frames, options, format, [](int, int) { return true; }, bytes);
    switch (result.outcome) {
    case app::AnimationFileResult::Outcome::NotDrawn:
        throw InputError(result.error.toStdString());
    case app::AnimationFileResult::Outcome::NotWritten:
        throw OutputError("cannot write " + out + ": " + result.error.toStdString());
    case app::AnimationFileResult::Outcome::Written:
    case app::AnimationFileResult::Outcome::Cancelled:
        break;
    }
    WriteOutput(out, std::string_view(bytes.constData(), bytes.size()));
    return kExitOk;
}

} // namespace wem::cli
