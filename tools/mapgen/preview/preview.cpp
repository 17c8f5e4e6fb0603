// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the starting position on a map bitmap the way the program's map view does
// (labels, supply-centre dots, armies and fleets at the prov.dat points), so the fit of
// the points can be looked at before the program exists. With --every, a unit stands at
// every location instead: a fleet on each sea area and coast, an army on each province.
//
//   preview [--every] DATA_DIR BITMAP OUT.png [colour|mono] [ZOOM [X Y W H]]

#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QStringList>
#include <QTextStream>
#include <cmath>
#include <cstdio>
#include <map>

namespace {

constexpr double kTwipsPerPixel = 15.0;

struct Location {
    QString abbrev;
    bool supplyCentre = false;
    QPointF label;
    QPointF unit;
};

struct StartUnit {
    QString country;
    QString type;
    QString location;
};

QStringList splitItems(const QString& line) {
    QStringList items;
    QString current;
    bool quoted = false;
    for (QChar ch : line) {
        if (ch == '"') {
            quoted = !quoted;
        } else if (ch == ',' && !quoted) {
            items << current.trimmed();
            current.clear();
        } else {
            current += ch;
        }
    }
    items << current.trimmed();
    return items;
}

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        std::exit(2);
    }
    QString text = QString::fromLatin1(file.readAll());
    text.replace("\r\n", "\n").replace('\r', '\n');
    QStringList lines = text.split('\n');
    lines.removeAll(QString());
    return lines;
}

QList<StartUnit> startingUnits(const QString& dataDir) {
    QList<StartUnit> units;
    const QStringList startLines = readLines(dataDir + "/start.dat");
    for (int i = 1; i < startLines.size(); ++i) {
        const QStringList items = splitItems(startLines[i]);
        units << StartUnit{items[0], items[1], items[2]};
    }
    return units;
}

// A fleet on each sea area (written in capitals) and each coast, an army on each province,
// in two countries' colours so that fleets and armies stand apart.
QList<StartUnit> unitsEverywhere(const QList<Location>& locations) {
    QList<StartUnit> units;
    for (const Location& loc : locations) {
        const bool fleet = loc.abbrev.contains('.') || loc.abbrev == loc.abbrev.toUpper();
        units << StartUnit{fleet ? "FRA" : "ITA", fleet ? "F" : "A", loc.abbrev};
    }
    return units;
}

const std::map<QString, QColor> kCountryColours = {
    {"ENG", QColor(255, 0, 0)},   {"FRA", QColor(0, 0, 255)},   {"GER", QColor(64, 64, 64)},
    {"RUS", QColor(192, 0, 192)}, {"TUR", QColor(192, 192, 0)}, {"AUS", QColor(192, 64, 0)},
    {"ITA", QColor(0, 128, 0)},
};

void drawArmy(QPainter& p, QPointF at, const QString& country, bool mono) {
    const double radius = 115.0 / kTwipsPerPixel;
    p.setPen(QPen(Qt::black, mono ? 2 : 1));
    p.setBrush(mono ? QColor(Qt::white) : kCountryColours.at(country));
    p.drawEllipse(at, radius, radius);
    if (mono) {
        p.drawText(QRectF(at.x() - 20, at.y() - 20, 40, 40), Qt::AlignCenter, country.left(1));
    }
}

void drawFleet(QPainter& p, QPointF at, const QString& country, bool mono) {
    const double r = 160.0 / kTwipsPerPixel;
    const double d = std::sqrt(3.0) * r / 2;
    QPolygonF triangle;
    triangle << QPointF(at.x() - d, at.y() + r / 2) << QPointF(at.x() + d, at.y() + r / 2)
             << QPointF(at.x(), at.y() - r);
    p.setPen(QPen(Qt::black, mono ? 2 : 1));
    p.setBrush(mono ? QColor(Qt::white) : kCountryColours.at(country));
    p.drawPolygon(triangle);
    if (mono) {
        p.drawText(QRectF(at.x() - 20, at.y() - 20, 40, 40), Qt::AlignCenter, country.left(1));
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    const bool every = args.removeAll("--every") > 0;
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: preview [--every] DATA_DIR BITMAP OUT.png [colour|mono] [ZOOM "
                             "[X Y W H]]\n");
        return 2;
    }
    const QString dataDir = args[1];
    QImage map(args[2]);
    if (map.isNull()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[2]));
        return 2;
    }
    const bool mono = args.size() > 4 && args[4] == "mono";
    const double zoom = args.size() > 5 ? args[5].toDouble() : 1.0;

    std::map<QString, Location> locations;
    QList<Location> ordered;
    for (const QString& line : readLines(dataDir + "/prov.dat")) {
        const QStringList items = splitItems(line);
        Location loc;
        loc.abbrev = items[0];
        loc.supplyCentre = items[2].toInt() != 0;
        loc.label = QPointF(items[3].toDouble() * map.width(), items[4].toDouble() * map.height());
        loc.unit = QPointF(items[5].toDouble() * map.width(), items[6].toDouble() * map.height());
        locations[loc.abbrev] = loc;
        ordered << loc;
    }
    const QList<StartUnit> units = every ? unitsEverywhere(ordered) : startingUnits(dataDir);

    QImage out = map.convertToFormat(QImage::Format_RGB32);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font("Arial");
    font.setPixelSize(11); // 8.25 points at 96 dots per inch
    p.setFont(font);
    const QFontMetricsF metrics(font);
    for (const Location& loc : ordered) {
        const QString text = loc.abbrev.contains('.') ? loc.abbrev.right(1) : loc.abbrev;
        const double w = metrics.horizontalAdvance(text);
        const double h = metrics.height();
        p.setPen(Qt::black);
        p.drawText(QPointF(loc.label.x() - w / 2, loc.label.y() - h / 2 + metrics.ascent()), text);
        if (loc.supplyCentre) {
            p.setBrush(Qt::black);
            p.drawEllipse(QPointF(loc.label.x(), loc.label.y() + 0.6 * h), 3.0, 3.0);
        }
    }
    QFont unitFont = font;
    unitFont.setPixelSize(9);
    p.setFont(unitFont);
    for (const StartUnit& unit : units) {
        const auto it = locations.find(unit.location);
        if (it == locations.end()) {
            std::fprintf(stderr, "unit at unknown location %s\n", qPrintable(unit.location));
            continue;
        }
        if (unit.type == "A") {
            drawArmy(p, it->second.unit, unit.country, mono);
        } else {
            drawFleet(p, it->second.unit, unit.country, mono);
        }
    }
    p.end();

    QImage result = out;
    if (args.size() > 9) {
        result = out.copy(args[6].toInt(), args[7].toInt(), args[8].toInt(), args[9].toInt());
    }
    if (zoom != 1.0) {
        result = result.scaled(int(result.width() * zoom), int(result.height() * zoom),
                               Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    if (!result.save(args[3])) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 2;
    }
    return 0;
}
