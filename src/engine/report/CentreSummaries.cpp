// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/CentreSummaries.h"

#include "model/CentreCounts.h"

#include <cstdlib>

namespace wem {

namespace {

// A text picture's print position: runs go after each other on the current line until
// the line is ended; ending an empty line leaves an empty line.
class TextPicture {
public:
    explicit TextPicture(const TextWidth& textWidth) : m_textWidth(textWidth) {}

    void print(std::string text, bool underlined = false) {
        m_x += m_textWidth(text, underlined);
        m_current.push_back({std::move(text), underlined});
    }

    void endLine() {
        m_lines.push_back(std::move(m_current));
        m_current.clear();
        m_x = 0;
    }

    double x() const { return m_x; }

    std::vector<PrintedLine> finish() {
        if (!m_current.empty()) {
            endLine();
        }
        return std::move(m_lines);
    }

private:
    const TextWidth& m_textWidth;
    std::vector<PrintedLine> m_lines;
    PrintedLine m_current;
    double m_x = 0;
};

struct Owner {
    std::string abbrev;
    std::string heading;
};

std::vector<Owner> ownersInListOrder(const Game& game) {
    std::vector<Owner> owners;
    for (const Country& country : game.countries) {
        owners.push_back({country.abbrev, country.name});
    }
    owners.push_back({"", "Neutral"});
    return owners;
}

void printOwner(const Game& game, const Owner& owner, double pictureWidth,
                const TextWidth& textWidth, TextPicture& picture) {
    const int centres = countCentresOwnedBy(game, owner.abbrev);
    if (centres == 0) {
        return;
    }
    picture.endLine();
    picture.print(owner.heading, true);
    picture.print(" (" + std::to_string(centres) + ")");
    picture.endLine();
    for (const Province& province : game.provinces) {
        if (!province.supplyCentre || province.owner != owner.abbrev) {
            continue;
        }
        if (picture.x() + textWidth(" " + province.abbrev, false) > pictureWidth) {
            picture.endLine();
        }
        picture.print(province.abbrev + " ");
    }
}

// "+2", "-1" or " 0".
std::string signedCount(int value) {
    std::string text(1, value > 0 ? '+' : value < 0 ? '-' : ' ');
    text += std::to_string(std::abs(value));
    return text;
}

} // namespace

std::vector<PrintedLine> centreOwnershipLines(const Game& game, double pictureWidth,
                                              const TextWidth& textWidth) {
    TextPicture picture(textWidth);
    picture.print("OWNERSHIP OF SUPPLY CENTRES");
    picture.endLine();
    for (const Owner& owner : ownersInListOrder(game)) {
        printOwner(game, owner, pictureWidth, textWidth, picture);
    }
    return picture.finish();
}

std::vector<CentreCountRow> centreCountRows(const Game& game) {
    std::vector<CentreCountRow> rows;
    for (const Country& country : game.countries) {
        const int centres = countCentresOwnedBy(game, country.abbrev);
        const int units = countUnitsOf(game, country.abbrev);
        if (centres == 0 && units == 0) {
            continue;
        }
        rows.push_back({country.abbrev, std::to_string(centres), signedCount(centres - units)});
    }
    return rows;
}

} // namespace wem
