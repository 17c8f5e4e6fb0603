// SPDX-License-Identifier: GPL-3.0-or-later
// The rules the label and unit points keep for a reader of the map, and their check over
// the points as written to prov.dat.
import { PLATE_SHAPE, UNIT_SHAPE, labelShape, shapeMeetsRect, shapesOverlap } from "./shapes.mjs";
import { seaDistances, visualCentre } from "./picture.mjs";

export const UNIT_CLEARANCE = 6; // a unit point from its province's border, at least (px)
export const LABEL_CLEARANCE = 2; // a label's letters and dot from its province's border
const LABEL_MARGIN = 0; // how much nearer a unit is to its own label than to another province's
const OPEN_WATER = 14; // a sea area's fleet from its coasts and borders, where the sea is wide enough
export const COAST_REACH = 24; // a coast's fleet from the sea of its coast, at most
export const COAST_LETTER_REACH = 30; // a coast's letter from that sea, at most

export function kindOf(abbrev) {
    if (abbrev.includes(".")) {
        return "coast";
    }
    return abbrev === abbrev.toUpperCase() ? "sea" : "land";
}

// The clearance a sea area's fleet needs: open water, or three quarters of the widest
// water a narrow sea has.
export function openWaterNeeded(picture, region) {
    return Math.min(OPEN_WATER, 0.75 * picture.regions.get(region).maxClearance);
}

const distance = (a, b) => Math.hypot(a.x - b.x, a.y - b.y);

// board: { records, regionOf, coasts (abbrev -> { sea, anchor }), isSea, frameWidth,
// corners: [{ name, rects }] }. points[k] = { label: { x, y }, unit: { x, y } } in pixels,
// the pixel's centre at whole numbers. Returns the rules broken, as texts, and the
// figures of how well the points keep them: the closest call of each rule and the record.
export function checkPoints(picture, board, points) {
    const check = {
        picture,
        board,
        points,
        pixels: points.map(({ label, unit }) => ({ label: pixelOf(label), unit: pixelOf(unit) })),
        problems: [],
        figures: {
            unitClearance: { value: Infinity },
            seaClearance: { value: Infinity },
            margin: { value: Infinity },
            labelClearance: { value: Infinity },
            offCentre: { value: -Infinity },
            plateRoom: { value: Infinity },
        },
    };
    board.records.forEach((record, k) => {
        for (const rule of [unitOffBorder, labelOffBorder, unitNearOwnLabel, unitCoversNothing, coastBeside, plateClear, cornersClear]) {
            rule(check, record, k);
        }
    });
    return { problems: check.problems, figures: check.figures };
}

function pixelOf(point) {
    return [Math.round(point.x), Math.round(point.y)];
}

function least(figure, value, what) {
    if (value < figure.value) {
        figure.value = value;
        figure.what = what;
    }
}

function most(figure, value, what) {
    if (value > figure.value) {
        figure.value = value;
        figure.what = what;
    }
}

function clearanceAt(picture, region, x, y) {
    const { width, height, labels, clearance } = picture;
    const inside = x >= 0 && y >= 0 && x < width && y < height && labels[y * width + x] === region;
    return inside ? clearance[y * width + x] : 0;
}

// The unit inside its province, off the border; a sea area's fleet in open water.
function unitOffBorder({ picture, board, pixels, problems, figures }, record, k) {
    const name = record.abbrev;
    const region = board.regionOf(record);
    const room = clearanceAt(picture, region, ...pixels[k].unit);
    least(figures.unitClearance, room, name);
    if (room === 0) {
        problems.push(`${name}: the unit is outside its province`);
    } else if (room < UNIT_CLEARANCE) {
        problems.push(`${name}: the unit is ${room.toFixed(1)} px from the border, not ${UNIT_CLEARANCE}`);
    }
    if (kindOf(name) === "sea") {
        const needed = openWaterNeeded(picture, region);
        least(figures.seaClearance, room - needed, name);
        if (room < needed) {
            problems.push(`${name}: the fleet is ${room.toFixed(1)} px from a coast or border, not in open water (${needed.toFixed(1)})`);
        }
    }
}

// The label inside its province, letters and dot off the border; how far it is from the
// province's visual centre.
function labelOffBorder({ picture, board, points, pixels, problems, figures }, record, k) {
    const name = record.abbrev;
    const region = board.regionOf(record);
    const [lx, ly] = pixels[k].label;
    let room = Infinity;
    for (const box of labelShape(record)) {
        for (let y = ly + box.y0; y <= ly + box.y1; ++y) {
            for (let x = lx + box.x0; x <= lx + box.x1; ++x) {
                room = Math.min(room, clearanceAt(picture, region, x, y));
            }
        }
    }
    least(figures.labelClearance, room, name);
    if (room === 0) {
        problems.push(`${name}: the label reaches out of its province`);
    } else if (room < LABEL_CLEARANCE) {
        problems.push(`${name}: the label is ${room.toFixed(1)} px from the border, not ${LABEL_CLEARANCE}`);
    }
    if (kindOf(name) !== "coast") {
        const [cx, cy] = visualCentre(picture, region);
        most(figures.offCentre, distance(points[k].label, { x: cx, y: cy }), name);
    }
}

// The unit nearer its own label than the label of any record of another province.
function unitNearOwnLabel({ board, points, problems, figures }, record, k) {
    const { unit, label } = points[k];
    const own = distance(unit, label);
    let nearest = { d: Infinity };
    board.records.forEach((other, j) => {
        const d = distance(unit, points[j].label);
        if (board.regionOf(other) !== board.regionOf(record) && d < nearest.d) {
            nearest = { d, name: other.abbrev };
        }
    });
    least(figures.margin, nearest.d - own, `${record.abbrev}, beside ${nearest.name}`);
    if (nearest.d - own <= LABEL_MARGIN) {
        problems.push(`${record.abbrev}: the unit is ${own.toFixed(1)} px from its label, but ${nearest.d.toFixed(1)} px from the label of ${nearest.name}`);
    }
}

// The unit covering no label and no unit of another province.
function unitCoversNothing({ board, pixels, problems }, record, k) {
    const [ux, uy] = pixels[k].unit;
    board.records.forEach((other, j) => {
        if (shapesOverlap(UNIT_SHAPE, ux, uy, labelShape(other), ...pixels[j].label)) {
            problems.push(`${record.abbrev}: the unit covers the label ${j === k ? "of its own" : `of ${other.abbrev}`}`);
        }
        if (j > k && board.regionOf(other) !== board.regionOf(record) && shapesOverlap(UNIT_SHAPE, ux, uy, UNIT_SHAPE, ...pixels[j].unit)) {
            problems.push(`${record.abbrev}: the unit overlaps the unit of ${other.abbrev}`);
        }
    });
}

// A coast's fleet and letter beside the sea of that coast.
function coastBeside({ picture, board, pixels, problems }, record, k) {
    const coast = board.coasts.get(record.abbrev);
    if (coast === undefined) {
        return;
    }
    const near = seaDistances(picture, coast.anchor[0], coast.anchor[1], 80, coast.sea, board.isSea);
    const sea = board.records[coast.sea - 1].abbrev;
    for (const [what, [x, y], reach] of [["fleet", pixels[k].unit, COAST_REACH], ["letter", pixels[k].label, COAST_LETTER_REACH]]) {
        const d = near(y * picture.width + x);
        if (d.named >= d.other) {
            problems.push(`${record.abbrev}: the ${what} is nearer another sea area than ${sea}`);
        } else if (d.named > reach) {
            problems.push(`${record.abbrev}: the ${what} is ${d.named.toFixed(1)} px from ${sea}, more than ${reach}`);
        }
    }
}

// A supply centre's owner plate inside the map, covering no other label.
function plateClear({ picture, board, pixels, problems, figures }, record, k) {
    if (!record.supplyCentre) {
        return;
    }
    const { width, height } = picture;
    const f = board.frameWidth;
    const [lx, ly] = pixels[k].label;
    const [plate] = PLATE_SHAPE;
    const room = Math.min(lx + plate.x0 - f, ly + plate.y0 - f, width - 1 - f - (lx + plate.x1), height - 1 - f - (ly + plate.y1));
    least(figures.plateRoom, room, record.abbrev);
    if (room < 0) {
        problems.push(`${record.abbrev}: the owner plate reaches ${-room} px beyond the map`);
    }
    board.records.forEach((other, j) => {
        if (j !== k && shapesOverlap(PLATE_SHAPE, lx, ly, labelShape(other), ...pixels[j].label)) {
            problems.push(`${record.abbrev}: the owner plate covers the label of ${other.abbrev}`);
        }
    });
}

// Nothing under the captions or the centre-count key.
function cornersClear({ board, pixels, problems }, record, k) {
    const under = [["label", labelShape(record), pixels[k].label], ["unit", UNIT_SHAPE, pixels[k].unit]];
    if (record.supplyCentre) {
        under.push(["owner plate", PLATE_SHAPE, pixels[k].label]);
    }
    for (const corner of board.corners) {
        for (const [what, shape, [x, y]] of under) {
            if (corner.rects.some((rect) => shapeMeetsRect(shape, x, y, rect))) {
                problems.push(`${record.abbrev}: the ${what} lies under the ${corner.name}`);
            }
        }
    }
}

// Whether the picture has one colour all over the rectangles.
export function plainUnder(rgb, width, rects) {
    const at = (x, y) => rgb.slice((y * width + x) * 3, (y * width + x) * 3 + 3).join(",");
    const first = at(rects[0].left, rects[0].top);
    return rects.every((rect) => {
        for (let y = rect.top; y < rect.bottom; ++y) {
            for (let x = rect.left; x < rect.right; ++x) {
                if (at(x, y) !== first) {
                    return false;
                }
            }
        }
        return true;
    });
}
