// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/TextOutput.h"

#include "game/CommandFileDialogs.h"
#include "report/OutputFileName.h"
#include "report/SeasonReport.h"
#include "report/WebReport.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace wem::app {

namespace {

void tellNotWritten(Questions& questions, const FileError& error) {
    questions.tell("The report was not written.\r" + error.message(), Questions::Icon::Critical);
}

} // namespace

QStringList ReportFileFilters() {
    return {QStringLiteral("Text files: *.txt (*.txt)"),
            QStringLiteral("Markdown files: *.md (*.md *.markdown)"),
            QStringLiteral("HTML files: *.html (*.html *.htm)"),
            QStringLiteral("All files: *.* (*)")};
}

ReportFormat ReportFormatFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown")) {
        return ReportFormat::Markdown;
    }
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm")) {
        return ReportFormat::Html;
    }
    return ReportFormat::Text;
}

void CopyText(const Game& game) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QString::fromStdString(SeasonReportText(game)));
}

bool OpenInTextEditor(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<QString> ExportText(const Game& game, Questions& questions,
                                  CommandFileChooser& chooser, QWidget* parent,
                                  const EditorStarter& startEditor,
                                  const SeasonExplanation* explanation) {
    const FileDialogRequest request{CommandDialogTitle(" Export Text"), ReportFileFilters(),
                                    QString::fromStdString(ProposedOutputFileName(game, ".txt"))};
    const std::optional<QString> path = chooser.chooseFileToSave(parent, request);
    if (!path) {
        return std::nullopt;
    }
    if (auto error =
            WriteSeasonReport(game, path->toStdString(), ReportFormatFor(*path), explanation)) {
        tellNotWritten(questions, *error);
        return std::nullopt;
    }
    if (!startEditor(*path)) {
        questions.tell("The text editor could not be started.\rThe report is in " +
                           path->toStdString() + ".",
                       Questions::Icon::Exclamation);
    }
    return path;
}

} // namespace wem::app
