#include "Commands.h"
#include "HeadlessMap.h"
#include "animation/SeasonFrames.h"
#include "export/SeasonAnimationFile.h"

#include <QString>
#include <random>

namespace wem::cli {

namespace {

struct AnimateRequest {
    std::string in;
    std::string out;
    ViewOptions options;
};

[[noreturn]] void badUsage() {
    throw InputError(std::string("usage: wem-cli [--data DIR] animate ") + kAnimateCommand.usage);
}

AnimateRequest parseRequest(const std::vector<std::string>& words) {
    AnimateRequest request;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (ReadMapOption(words, i, request.options)) {
            continue;
        }
        if (words[i].starts_with("--")) {
            throw InputError("unknown option \"" + words[i] + "\"; " + kAnimateCommand.usage);
        }
        files.push_back(words[i]);
    }
    if (files.size() != 2) {
        badUsage();
    }
    request.in = files[0];
    request.out = files[1];
    return request;
}

app::AnimationFormat formatFor(const std::string& path) {
    const auto format = app::AnimationFormatFor(QString::fromStdString(path));
    if (!format) {
        throw InputError("the output file must end in .webp, .png or .apng: " + path);
    }
    return *format;
}

// wem-cli animate IN OUT: IN's finished season animated as the window plays it, frame for
// frame, written headless as animated WebP or PNG.
int runAnimate(const Invocation& invocation) {
    const AnimateRequest request = parseRequest(invocation.arguments);
    const app::AnimationFormat format = formatFor(request.out);
    Game game = LoadMap(invocation.dataFolder);
    ReadGame(game, request.in, invocation.dataFolder);
    if (game.stage != "finished") {
        throw InputError("the stage is \"" + game.stage +
                         "\": only a finished season can be animated");
    }
    const HeadlessGui gui;
    app::SeasonFrames frames(game, QString::fromStdString(invocation.dataFolder),
                             SeededUniformRandom(std::random_device{}()));
    const app::AnimationFileResult result = app::WriteSeasonAnimation(
        frames, request.options, format, QString::fromStdString(request.out),
        [](int, int) { return true; });
    switch (result.outcome) {
    case app::AnimationFileResult::Outcome::NotDrawn:
        throw InputError(result.error.toStdString());
    case app::AnimationFileResult::Outcome::NotWritten:
        throw OutputError("cannot write " + request.out + ": " + result.error.toStdString());
    case app::AnimationFileResult::Outcome::Written:
    case app::AnimationFileResult::Outcome::Cancelled:
        break;
    }
    return kExitOk;
}

} // namespace

const Command kAnimateCommand = {
    "animate", "IN OUT [--style colour3d|colour|grey|bw] [--centre-count] [--borders]", runAnimate};

} // namespace wem::cli
