// SPDX-License-Identifier: GPL-3.0-or-later
#include "status/StatusTexts.h"

#include "model/Game.h"
#include "model/Lookups.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace wem::app {

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("StatusTexts", text);
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

QString lines(int count) {
    return count == 1 ? tr("1 line") : tr("%1 lines").arg(count);
}

QString takenText(const QString& command, const QString& where, int entered, int skipped,
                  int firstSkippedLine, const QString& firstSkipped) {
    if (skipped == 0) {
        return tr("%1 entered %2.").arg(command, lines(entered));
    }
    return tr("%1 entered %2 and skipped %3; the first skipped is line %4 of %5: %6")
        .arg(command, lines(entered), QString::number(skipped), QString::number(firstSkippedLine),
             where, firstSkipped);
}

QString unitWord(const Game& game, int unit) {
    return game.units[unit].type == "F" ? tr("a fleet") : tr("an army");
}

} // namespace

QString PlaceName(const Game& game, int record) {
    if (record <= 0 || record > game.provinces.count()) {
        return {};
    }
    const Province& place = game.provinces[record];
    return qs(place.name) + QStringLiteral(" — ") + qs(place.abbrev);
}

QString NotEnteredText(const QString& example) {
    return tr("Not entered: a line needs its unit in brackets, for example %1").arg(example);
}

QString MarkedLineText(const QString& line, const QString& verdict) {
    return tr("Entered, but Resolve will report it: %1 — %2").arg(line.trimmed(), verdict);
}

QString RepairedText(const QString& line, const QString& repaired) {
    return tr("Repaired: %1 became %2").arg(line, repaired);
}

QString NotRepairedText(const QString& line) {
    if (line.isEmpty()) {
        return tr("Repair: select a marked line first.");
    }
    return tr("Repair found no order it could put in place of: %1").arg(line);
}

QString LinesDroppedText(const QString& kind, int count) {
    return count == 1
               ? tr("The %1 line entered before was dropped: the panel starts empty when it "
                    "is shown again.")
                     .arg(kind)
               : tr("The %1 %2 lines entered before were dropped: the panel starts empty when "
                    "it is shown again.")
                     .arg(QString::number(count), kind);
}

QString ImportedText(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped) {
    return takenText(tr("Import"), tr("the file"), entered, skipped, firstSkippedLine,
                     firstSkipped);
}

QString PastedText(int entered, int skipped, int firstSkippedLine, const QString& firstSkipped) {
    return takenText(tr("Paste"), tr("the pasted text"), entered, skipped, firstSkippedLine,
                     firstSkipped);
}

QString ClickMissedText(const Game& game, MapMode mode, int record) {
    if (record == 0) {
        return tr("The click is on no province.");
    }
    const QString place = PlaceName(game, record);
    switch (mode) {
    case MapMode::EnterOrders:
        return tr("No unit in %1: click a unit to name it in the order.").arg(place);
    case MapMode::EnterRetreats:
        return tr("No dislodged unit in %1: click a dislodged unit first.").arg(place);
    case MapMode::EnterAdjustments:
        return tr("Nothing to adjust in %1: no unit stands there to disband, and it is no "
                  "home centre owned by its own country to build in.")
            .arg(place);
    case MapMode::EditUnits:
        return tr("No unit to drag in %1; a right click there adds one.").arg(place);
    default:
        return {};
    }
}

QString FleetCoastText(const Game& game, int record) {
    const std::string& abbrev = game.provinces[record].abbrev;
    QStringList coasts;
    for (const Province& place : game.provinces) {
        if (IsCoast(place.abbrev) && SameProvince(place.abbrev, abbrev)) {
            coasts.append(qs(place.abbrev));
        }
    }
    const int province = FindProvince(game, ProvinceKey(abbrev));
    return tr("The fleet goes to %1. Of the coasts of %2 (%3) a click picks the nearer.")
        .arg(PlaceName(game, record), qs(game.provinces[province].name),
             coasts.join(QStringLiteral(", ")));
}

QString NoDestinationText(const Game& game, const QString& unit, int record) {
    return tr("Nothing written: %1 is the province of %2, no destination. For a hold, "
              "double-click the unit or press hold.")
        .arg(PlaceName(game, record), unit.isEmpty() ? tr("the unit") : unit);
}

QString UnreachableText(const Game& game, const QString& unit, int record) {
    return tr("Nothing written: %1 can never reach %2.")
        .arg(unit.isEmpty() ? tr("the unit") : unit, PlaceName(game, record));
}

QString NoConvoyText(const QString& unit) {
    return tr("Nothing written: only a fleet in a sea area convoys, and %1 is not one.")
        .arg(unit.isEmpty() ? tr("the unit") : unit);
}

QString ExportedText(const QString& what, const QString& path) {
    return tr("Wrote %1 to %2").arg(what, QDir::toNativeSeparators(path));
}

QString DropRefusedText(const Game& game, int unit, int record) {
    const std::string& target = game.provinces[record].abbrev;
    if (!MayStand(game, game.units[unit].type, target)) {
        return tr("Not moved: %1 cannot stand in %2.")
            .arg(unitWord(game, unit), PlaceName(game, record));
    }
    return tr("Not moved: another unit stands in %1.").arg(PlaceName(game, record));
}

} // namespace wem::app
