// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/RecoveryLines.h"

#include "model/Game.h"
#include "model/ItemFormat.h"
#include "model/TextFile.h"

namespace wem::app {

namespace {

// More lines than any list of one phase can take to a resolution, with room to spare.
constexpr int kMostLines = 10 * kMaxOrders;

void writeList(ItemWriter& out, const std::vector<std::string>& lines) {
    out.writeInteger(static_cast<long>(lines.size()));
    out.endRecord();
    for (const std::string& line : lines) {
        out.writeText(line);
        out.endRecord();
    }
}

std::vector<std::string> readList(ItemReader& reader) {
    const int count = reader.readInteger();
    if (count < 0 || count > kMostLines) {
        reader.fail("the number of lines is not between 0 and " + std::to_string(kMostLines));
    }
    std::vector<std::string> lines;
    for (int i = 0; i < count && !reader.failed(); ++i) {
        lines.push_back(reader.readText());
    }
    return lines;
}

} // namespace

std::variant<std::string, FileError> RecoveryLinesText(const RecoveryLines& lines,
                                                       const std::string& path) {
    ItemWriter out;
    out.writeText(kVersionText);
    out.endRecord();
    out.writeText(lines.file.name.toStdString());
    out.writeBoolean(lines.file.saveEnabled);
    out.endRecord();
    writeList(out, lines.retreatLines);
    writeList(out, lines.adjustmentLines);
    if (out.failed()) {
        return FileError{path, 0, "not written: " + out.refusal()};
    }
    return out.contents();
}

std::variant<RecoveryLines, FileError> ReadRecoveryLines(const std::string& path) {
    auto contents = ReadTextFile(path);
    if (auto* error = std::get_if<FileError>(&contents)) {
        return *error;
    }
    ItemReader reader(std::get<std::string>(contents), path);
    if (reader.readText() != kVersionText && !reader.failed()) {
        reader.fail(std::string("the first record is not \"") + kVersionText + "\"");
    }
    RecoveryLines lines;
    lines.file.name = QString::fromStdString(reader.readText());
    lines.file.saveEnabled = reader.readBoolean();
    lines.retreatLines = readList(reader);
    lines.adjustmentLines = readList(reader);
    if (!reader.failed() && !reader.atEnd()) {
        reader.fail("more records than the lines of a retreat and an adjustment list");
    }
    if (reader.failed()) {
        return reader.error();
    }
    return lines;
}

} // namespace wem::app
