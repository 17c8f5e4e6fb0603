// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/AnimationExport.h"

#include "animation/SeasonFrames.h"
#include "export/SeasonAnimationFile.h"
#include "game/CommandFileDialogs.h"
#include "report/OutputFileName.h"

#include <QDir>
#include <QProgressDialog>

namespace wem::app {

namespace {

void tellNotWritten(Questions& questions, const QString& path, const QString& reason) {
    questions.tell("The animation was not written to " + path.toStdString() + ": " +
                       reason.toStdString() + ".",
                   Questions::Icon::Critical);
}

} // namespace

QStringList AnimationFileFilters() {
    return {QStringLiteral("Animated WebP files: *.webp (*.webp)"),
            QStringLiteral("Animated PNG files: *.png (*.png *.apng)"),
            QStringLiteral("All files: *.* (*)")};
}

std::optional<QString> ExportAnimation(const Game& season, const ViewOptions& options,
                                       const QString& dataFolder, const UniformRandom& random,
                                       Questions& questions, CommandFileChooser& chooser,
                                       QWidget* parent) {
    const FileDialogRequest request{
        CommandDialogTitle(" Export Animation"), AnimationFileFilters(),
        QString::fromStdString(ProposedOutputFileName(season, ".webp"))};
    const std::optional<QString> path = chooser.chooseFileToSave(parent, request);
    if (!path) {
        return std::nullopt;
    }
    const std::optional<AnimationFormat> format = AnimationFormatFor(*path);
    if (!format) {
        tellNotWritten(questions, *path,
                       QStringLiteral("the name must end in .webp (animated WebP) or in .png "
                                      "or .apng (animated PNG)"));
        return std::nullopt;
    }
    SeasonFrames frames(season, dataFolder, random);
    QProgressDialog progress(
        QObject::tr("Writing the animation to %1").arg(QDir::toNativeSeparators(*path)),
        QObject::tr("Cancel"), 0, frames.lastFrame() + 1, parent);
    progress.setObjectName(QStringLiteral("exportAnimationProgress"));
    progress.setWindowTitle(request.title);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    const AnimationFileResult result =
        WriteSeasonAnimation(frames, options, *format, *path, [&progress](int done, int) {
            progress.setValue(done);
            return !progress.wasCanceled();
        });
    if (result.outcome == AnimationFileResult::Outcome::NotDrawn ||
        result.outcome == AnimationFileResult::Outcome::NotWritten) {
        tellNotWritten(questions, *path, result.error);
    }
    if (result.outcome != AnimationFileResult::Outcome::Written) {
        return std::nullopt;
    }
    return path;
}

} // namespace wem::app
