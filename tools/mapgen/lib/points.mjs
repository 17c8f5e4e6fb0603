// SPDX-License-Identifier: GPL-3.0-or-later
// Places the label point and the unit point of every prov.dat record for a reader of the
// map. A province's label sits at its visual centre with its letters (and a supply
// centre's dot) off the border; its unit sits beside the label, as far from the border as
// the province allows (a sea area's fleet in open water), nearer its own label than any
// other province's, covering no label and no other province's unit. A coast's fleet and
// letter sit in the province beside the sea of that coast. A supply centre's owner plate
// stays inside the map, and nothing lies under the captions or the centre-count key.
import { seaDistances, shapeClearance, visualCentre, xyOf } from "./picture.mjs";
import { COAST_LETTER_REACH, COAST_REACH, LABEL_CLEARANCE, UNIT_CLEARANCE, kindOf, openWaterNeeded } from "./rules.mjs";
import { PLATE_SHAPE, UNIT_SHAPE, labelShape, shapeMeetsRect, shapesOverlap } from "./shapes.mjs";

// How each kind of record likes its unit: as far from the border as this (px), and this
// far above its label (a coast's fleet: this far from its letter, anywhere round it); how
// far from the label the unit may go at all.
const UNIT_STYLE = {
    land: { clearance: 11, above: 17, reach: 60 },
    sea: { clearance: 24, above: 21, reach: 90 },
    coast: { clearance: 9, beside: 16, reach: 40 },
};
const LEAST_LABEL_DISTANCE = 14.1; // a unit from its own label's point, at least (px); rounding to four places keeps 14
const WANTED_MARGIN = 2; // a unit this much nearer its own label than any other, at least
const LABEL_CHOICES = 80; // places tried for a label
const LABEL_SPACING = 3; // px between the places tried
const BROKEN = 1000; // the cost of a broken rule
const UNDER_PLATE = 12; // the cost of a unit that an owner plate would hide in part
const MAX_ROUNDS = 10;

const distance = (ax, ay, bx, by) => Math.hypot(ax - bx, ay - by);

// What one record brings to the placement: its region, kind, label shape, the places its
// label and its unit may take, and for a coast the sea and the point on the coast.
function describe(picture, board, record) {
    const region = board.regionOf(record);
    const kind = kindOf(record.abbrev);
    const coast = board.coasts.get(record.abbrev);
    const shape = labelShape(record);
    const near = coast === undefined ? null : seaDistances(picture, coast.anchor[0], coast.anchor[1], 80, coast.sea, board.isSea);
    const beside = (i, reach) => {
        const d = near(i);
        return d.named <= reach && d.named < d.other;
    };
    const target = coast === undefined ? visualCentre(picture, region) : coast.anchor;
    const pixels = picture.regions.get(region).pixels;
    const free = (shape, x, y) => !board.corners.some((corner) => corner.rects.some((rect) => shapeMeetsRect(shape, x, y, rect)));
    const plateInside = (x, y) => {
        const f = board.frameWidth;
        const [plate] = PLATE_SHAPE;
        return x + plate.x0 >= f && y + plate.y0 >= f && x + plate.x1 < picture.width - f && y + plate.y1 < picture.height - f &&
            free(PLATE_SHAPE, x, y);
    };
    // Where the province has no room for the rules, the places with the most room serve,
    // and the check reports the record.
    const room = shapeClearance(picture, region, shape);
    const labelFits = pixels.filter((i) => {
        const [x, y] = xyOf(picture, i);
        return free(shape, x, y) && (!record.supplyCentre || plateInside(x, y)) && (coast === undefined || beside(i, COAST_LETTER_REACH));
    });
    const mostRoom = labelFits.reduce((most, i) => Math.max(most, room(i)), 0);
    const labelPlaces = labelFits.filter((i) => room(i) >= Math.min(LABEL_CLEARANCE, mostRoom)).map((i) => {
        const [x, y] = xyOf(picture, i);
        const off = distance(x, y, target[0], target[1]);
        return { x, y, score: 3 * Math.min(room(i), 5) - (coast === undefined ? 1 : 0.5) * off };
    });
    const style = UNIT_STYLE[kind];
    const unitFits = pixels.filter((i) => {
        const [x, y] = xyOf(picture, i);
        return free(UNIT_SHAPE, x, y) && (coast === undefined || beside(i, COAST_REACH));
    });
    const mostClearance = unitFits.reduce((most, i) => Math.max(most, picture.clearance[i]), 0);
    const needed = kind === "sea" ? openWaterNeeded(picture, region) : UNIT_CLEARANCE;
    const unitPlaces = unitFits.filter((i) => picture.clearance[i] >= Math.min(needed, mostClearance));
    return {
        record, region, shape, coast, style,
        labelPlaces: spreadOut(labelPlaces),
        unitPlaces: unitPlaces.map((i) => xyOf(picture, i).concat(picture.clearance[i])),
    };
}

// The best places, no two closer than the spacing.
function spreadOut(places) {
    const chosen = [];
    for (const p of [...places].sort((a, b) => b.score - a.score)) {
        if (chosen.every((q) => Math.max(Math.abs(p.x - q.x), Math.abs(p.y - q.y)) >= LABEL_SPACING)) {
            chosen.push(p);
            if (chosen.length === LABEL_CHOICES) {
                break;
            }
        }
    }
    return chosen;
}

// What a unit's distances from its own label and from the nearest other province's are
// worth: the more the other is the farther, up to two and a half times.
const marginWorth = (other, own) => (other - own < WANTED_MARGIN ? -BROKEN : 16 * Math.min(other / own, 2.5));
const MOST_MARGIN_WORTH = 40;

// Places every record's label and unit: each record in turn takes the label and unit
// places that serve it and its neighbours best, the others staying where they are, until
// nothing moves. Returns [{ label: { x, y }, unit: { x, y } }] per record, in pixels.
export function placePoints(picture, board) {
    const items = board.records.map((record) => describe(picture, board, record));
    for (const item of items) {
        item.label = item.labelPlaces[0];
    }
    for (const item of items) {
        const [x, y] = bestUnit(items, item, item.label, false).place;
        item.unit = { x, y };
    }
    for (let round = 1; round <= MAX_ROUNDS; ++round) {
        let moved = 0;
        for (const item of items) {
            moved += placeRecord(items, item) ? 1 : 0;
        }
        console.log(`placement round ${round}: ${moved} records moved`);
        if (moved === 0) {
            break;
        }
    }
    return items.map((item) => ({ label: { x: item.label.x, y: item.label.y }, unit: { ...item.unit } }));
}

// The best unit place for the item with its label at `label`: its worth and the place.
// With `crowded`, the other records' labels, plates and units count too. Only what lies
// near enough can matter: a unit within reach of its label is always nearer it than a
// label twice as far, and shapes meet only within a few tens of pixels.
function bestUnit(items, item, label, crowded = true) {
    const others = items.filter((o) => o !== item && o.region !== item.region);
    const within = (point, span) => Math.abs(point.x - label.x) < span && Math.abs(point.y - label.y) < span;
    const span = item.style.reach + 30;
    const otherLabels = others.map((o) => o.label).filter((l) => within(l, 2 * item.style.reach));
    const neighbours = crowded ? items.filter((o) => o !== item && within(o.label, span)) : [];
    const labelShapes = neighbours.map((o) => [o.shape, o.label]);
    const plates = neighbours.filter((o) => o.record.supplyCentre).map((o) => o.label);
    if (item.record.supplyCentre) {
        plates.push(label);
    }
    const units = crowded ? others.filter((o) => within(o.unit, span)).map((o) => o.unit) : [];
    let best = { worth: -Infinity, place: item.unitPlaces[0] };
    for (const place of item.unitPlaces) {
        const [x, y, clear] = place;
        const own = distance(x, y, label.x, label.y);
        if (own > item.style.reach) {
            continue;
        }
        let worth = 3 * Math.min(clear, item.style.clearance) + 4 * Math.min(clear - UNIT_CLEARANCE, 2);
        if (item.coast === undefined) {
            worth -= distance(x, y, label.x, label.y - item.style.above);
        } else {
            worth -= 1.5 * Math.max(0, own - item.style.beside) + 0.5 * distance(x, y, item.coast.anchor[0], item.coast.anchor[1]);
        }
        if (own < LEAST_LABEL_DISTANCE || shapesOverlap(UNIT_SHAPE, x, y, item.shape, label.x, label.y)) {
            worth -= BROKEN;
        }
        let other = Infinity;
        for (const l of otherLabels) {
            other = Math.min(other, distance(x, y, l.x, l.y));
        }
        worth += marginWorth(other, own);
        if (worth <= best.worth) {
            continue;
        }
        for (const [shape, at] of labelShapes) {
            if (shapesOverlap(UNIT_SHAPE, x, y, shape, at.x, at.y)) {
                worth -= BROKEN;
            }
        }
        for (const u of units) {
            if (shapesOverlap(UNIT_SHAPE, x, y, UNIT_SHAPE, u.x, u.y)) {
                worth -= BROKEN;
            }
        }
        for (const at of plates) {
            if (shapesOverlap(UNIT_SHAPE, x, y, PLATE_SHAPE, at.x, at.y)) {
                worth -= UNDER_PLATE;
            }
        }
        if (worth > best.worth) {
            best = { worth, place };
        }
    }
    return best;
}

// Tries every label place of the item with its best unit there, counting what the label
// does to the units of other provinces; takes the best. Says whether anything moved.
function placeRecord(items, item) {
    const affected = items
        .filter((o) => o.region !== item.region)
        .map((o) => {
            const own = distance(o.unit.x, o.unit.y, o.label.x, o.label.y);
            let other = Infinity;
            for (const p of items) {
                if (p !== item && p.region !== o.region) {
                    other = Math.min(other, distance(o.unit.x, o.unit.y, p.label.x, p.label.y));
                }
            }
            return { o, own, other };
        });
    const othersWorth = (label) => {
        let worth = 0;
        for (const { o, own, other } of affected) {
            const d = distance(o.unit.x, o.unit.y, label.x, label.y);
            if (d < other) {
                worth += marginWorth(d, own) - marginWorth(other, own);
            }
        }
        return worth;
    };
    const blockers = items.filter((o) => o !== item);
    let best = null;
    for (const label of item.labelPlaces) {
        let worth = label.score + othersWorth(label);
        for (const o of blockers) {
            if (shapesOverlap(item.shape, label.x, label.y, UNIT_SHAPE, o.unit.x, o.unit.y) ||
                shapesOverlap(item.shape, label.x, label.y, o.shape, o.label.x, o.label.y) ||
                (item.record.supplyCentre && shapesOverlap(PLATE_SHAPE, label.x, label.y, o.shape, o.label.x, o.label.y)) ||
                (o.record.supplyCentre && shapesOverlap(item.shape, label.x, label.y, PLATE_SHAPE, o.label.x, o.label.y))) {
                worth -= BROKEN;
            }
            if (item.record.supplyCentre && shapesOverlap(PLATE_SHAPE, label.x, label.y, UNIT_SHAPE, o.unit.x, o.unit.y)) {
                worth -= UNDER_PLATE;
            }
        }
        if (best !== null && worth + 3 * item.style.clearance + 8 + MOST_MARGIN_WORTH <= best.worth) {
            continue;
        }
        const unit = bestUnit(items, item, label);
        worth += unit.worth;
        if (best === null || worth > best.worth) {
            best = { worth, label, unit: unit.place };
        }
    }
    const moved = best.label !== item.label || best.unit[0] !== item.unit.x || best.unit[1] !== item.unit.y;
    item.label = best.label;
    item.unit = { x: best.unit[0], y: best.unit[1] };
    return moved;
}
