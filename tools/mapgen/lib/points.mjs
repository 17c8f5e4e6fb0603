// Places the label point and the unit point of every prov.dat record on the picture.
//
// A label point takes the label centred on it (Arial 8.25 pt, about 11 pixels to the em)
// and, for a supply centre, the dot below it; the whole box must lie inside the
// province, off its border. A unit point takes an army disc (15 px) or a fleet triangle
// (18 px); it keeps as far from the border as the province allows, up to 11 px. The
// points of one province (its coasts included) do not overlap. Among the places that
// fit, the points are chosen so that the program's hit test (nearest label or unit point
// over all records) finds the province for as many of its pixels as possible.
import { squaredDistance } from "./distance.mjs";

// Advance widths of Arial in 1/1000 em.
const ARIAL = {
    a: 556, b: 556, c: 500, d: 556, e: 556, f: 278, g: 556, h: 556, i: 222, j: 222, k: 500,
    l: 222, m: 833, n: 556, o: 556, p: 556, q: 556, r: 333, s: 500, t: 278, u: 556, v: 500,
    w: 722, x: 500, y: 500, z: 500, A: 667, B: 667, C: 722, D: 722, E: 667, F: 611, G: 778,
    H: 722, I: 278, J: 500, K: 667, L: 556, M: 833, N: 722, O: 778, P: 667, Q: 778, R: 722,
    S: 667, T: 611, U: 722, V: 667, W: 944, X: 667, Y: 667, Z: 611,
};
const EM = 11; // pixels
const TEXT_HEIGHT = 13; // pixels, the height of a line of that font

function textWidth(text) {
    return [...text].reduce((sum, ch) => sum + (ARIAL[ch] ?? 600), 0) * (EM / 1000);
}

export function labelText(abbrev) {
    return abbrev.includes(".") ? abbrev.slice(-1) : abbrev;
}

// The box a label covers, relative to its point: the letters centred on it (capitals and
// descenders reach about 5 px above and below) and the supply-centre dot (3 px radius,
// 0.6 text heights below the point). The box must lie off the border.
function labelBox(record) {
    const half = Math.ceil(textWidth(labelText(record.abbrev)) / 2 + 0.5);
    const below = record.supplyCentre ? Math.ceil(0.6 * TEXT_HEIGHT + 3) : 5;
    return { x0: -half, x1: half, y0: -5, y1: below };
}

// The box a unit covers, relative to its point: a fleet's triangle (corners 10.7 px from
// its centre) or an army's disc (7.7 px), whichever reaches further, plus a pixel.
const UNIT_BOX = { x0: -11, x1: 11, y0: -12, y1: 9 };
const UNIT_CLEARANCE = 11;
const MIN_UNIT_CLEARANCE = 8;
const LEAST_UNIT_CLEARANCE = 5;

function boxesOverlap(a, ax, ay, b, bx, by) {
    return ax + a.x0 <= bx + b.x1 && bx + b.x0 <= ax + a.x1 && ay + a.y0 <= by + b.y1 && by + b.y0 <= ay + a.y1;
}

// Everything the placement needs to know about the picture.
function analyse(labels, width, height) {
    const size = width * height;
    const boundary = new Uint8Array(size);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const i = y * width + x;
            const a = labels[i];
            boundary[i] =
                x === 0 || y === 0 || x === width - 1 || y === height - 1 ||
                labels[i - 1] !== a || labels[i + 1] !== a || labels[i - width] !== a || labels[i + width] !== a
                    ? 1
                    : 0;
        }
    }
    const clearance = Float64Array.from(squaredDistance(width, height, boundary), Math.sqrt);
    // Run of interior pixels of the same province to the right of each pixel.
    const run = new Int32Array(size);
    for (let y = 0; y < height; ++y) {
        for (let x = width - 1; x >= 0; --x) {
            const i = y * width + x;
            if (boundary[i] || labels[i] === 0) {
                run[i] = 0;
            } else {
                run[i] = x + 1 < width && labels[i + 1] === labels[i] ? run[i + 1] + 1 : 1;
            }
        }
    }
    const pixelsOf = new Map();
    for (let i = 0; i < size; ++i) {
        if (labels[i] !== 0) {
            if (!pixelsOf.has(labels[i])) {
                pixelsOf.set(labels[i], []);
            }
            pixelsOf.get(labels[i]).push(i);
        }
    }
    return { width, height, labels, clearance, run, pixelsOf };
}

function boxFits(picture, region, x, y, box) {
    const { width, height, labels, run } = picture;
    if (x + box.x0 < 0 || x + box.x1 >= width || y + box.y0 < 0 || y + box.y1 >= height) {
        return false;
    }
    for (let row = y + box.y0; row <= y + box.y1; ++row) {
        const i = row * width + x + box.x0;
        if (labels[i] !== region || run[i] < box.x1 - box.x0 + 1) {
            return false;
        }
    }
    return true;
}

// Whether a unit place and a label place exist whose boxes do not overlap.
function someApart(picture, unitPlaces, labelPlaces, box) {
    return unitPlaces.some((u) => {
        const [ux, uy] = xyOf(picture, u);
        return labelPlaces.some((l) => {
            const [lx, ly] = xyOf(picture, l);
            return !boxesOverlap(UNIT_BOX, ux, uy, box, lx, ly);
        });
    });
}

// Candidate places (pixel indexes) for a record's label and its unit.
function candidates(picture, record, region) {
    const pixels = picture.pixelsOf.get(region) ?? [];
    const box = labelBox(record);
    const labelPlaces = pixels.filter((i) => boxFits(picture, region, i % picture.width, Math.floor(i / picture.width), box));
    let best = 0;
    for (const i of pixels) {
        best = Math.max(best, picture.clearance[i]);
    }
    // A small province trades some clearance for room beside its label, down to where
    // the unit and the label can lie side by side.
    let needed = Math.min(UNIT_CLEARANCE, Math.max(MIN_UNIT_CLEARANCE, best - 4), best - 1);
    let unitPlaces = pixels.filter((i) => picture.clearance[i] >= needed);
    while (needed > LEAST_UNIT_CLEARANCE && !someApart(picture, unitPlaces, labelPlaces, box)) {
        needed -= 0.5;
        unitPlaces = pixels.filter((i) => picture.clearance[i] >= needed);
    }
    return { box, labelPlaces, unitPlaces, unitClearance: needed };
}

// Label boxes that cannot be placed whole fall back to the place where most of the box is
// inside the province.
function bestPartialLabel(picture, region, box) {
    let best = -1;
    let bestInside = -1;
    for (const i of picture.pixelsOf.get(region)) {
        const x = i % picture.width;
        const y = Math.floor(i / picture.width);
        let inside = 0;
        for (let row = y + box.y0; row <= y + box.y1; ++row) {
            for (let col = x + box.x0; col <= x + box.x1; ++col) {
                if (row >= 0 && col >= 0 && row < picture.height && col < picture.width &&
                    picture.labels[row * picture.width + col] === region) {
                    ++inside;
                }
            }
        }
        if (inside > bestInside) {
            bestInside = inside;
            best = i;
        }
    }
    return [best];
}

// The points of every record: [{ record, kind, region, box, places, x, y, order }], where
// order is the place of the point in the hit test's scan (unit point first).
function makePoints(picture, records, regionOf, warnings) {
    const points = [];
    records.forEach((record, k) => {
        const region = regionOf(record);
        const c = candidates(picture, record, region);
        if (c.labelPlaces.length === 0) {
            warnings.push(`${record.abbrev}: the label does not fit inside the province`);
            c.labelPlaces = bestPartialLabel(picture, region, c.box);
        }
        if (c.unitClearance < UNIT_CLEARANCE) {
            warnings.push(`${record.abbrev}: units keep only ${c.unitClearance.toFixed(1)} px from the border`);
        }
        points.push({ record: k, kind: "unit", region, box: UNIT_BOX, places: c.unitPlaces, order: 2 * k });
        points.push({ record: k, kind: "label", region, box: c.box, places: c.labelPlaces, order: 2 * k + 1 });
    });
    return points;
}

function xyOf(picture, i) {
    return [i % picture.width, Math.floor(i / picture.width)];
}

function clashes(point, x, y, others) {
    return others.some((o) => o !== point && o.x !== undefined && boxesOverlap(point.box, x, y, o.box, o.x, o.y));
}

// The place farthest from the other points of the group, for when none is free.
function farthestFrom(picture, point, group) {
    let best = point.places[0];
    let bestDistance = -1;
    for (const i of point.places) {
        const [x, y] = xyOf(picture, i);
        const d = Math.min(...group.filter((o) => o !== point && o.x !== undefined).map((o) => Math.hypot(x - o.x, y - o.y)), 1e9);
        if (d > bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return xyOf(picture, best);
}

// The free place nearest to (tx, ty), or null.
function nearestFree(picture, point, tx, ty, group) {
    let best = null;
    let bestDistance = Infinity;
    for (const i of point.places) {
        const [x, y] = xyOf(picture, i);
        const d = (x - tx) ** 2 + (y - ty) ** 2;
        if (d < bestDistance && !clashes(point, x, y, group)) {
            bestDistance = d;
            best = [x, y];
        }
    }
    return best;
}

// First placement: coasts at their anchors, the province's label at the middle of the
// province (the point farthest from its border), its unit below the label.
function placeInitial(picture, points, records, anchors) {
    const groups = new Map();
    for (const p of points) {
        if (!groups.has(p.region)) {
            groups.set(p.region, []);
        }
        groups.get(p.region).push(p);
    }
    for (const group of groups.values()) {
        const coastPoints = group.filter((p) => records[p.record].abbrev.includes("."));
        for (const p of coastPoints.sort((a, b) => (a.kind === "unit" ? -1 : 1) - (b.kind === "unit" ? -1 : 1))) {
            const anchor = anchors.get(records[p.record].abbrev);
            const unit = group.find((q) => q.record === p.record && q.kind === "unit");
            const [tx, ty] = p.kind === "unit" ? anchor : [unit.x, unit.y];
            const spot = nearestFree(picture, p, tx, ty, group);
            [p.x, p.y] = spot ?? xyOf(picture, p.places[0]);
        }
        const mainLabel = group.find((p) => p.kind === "label" && !records[p.record].abbrev.includes("."));
        let best = null;
        let bestClearance = -1;
        for (const i of mainLabel.places) {
            const [x, y] = xyOf(picture, i);
            if (picture.clearance[i] > bestClearance && !clashes(mainLabel, x, y, group)) {
                bestClearance = picture.clearance[i];
                best = [x, y];
            }
        }
        [mainLabel.x, mainLabel.y] = best ?? xyOf(picture, mainLabel.places[0]);
        const mainUnit = group.find((p) => p.kind === "unit" && !records[p.record].abbrev.includes("."));
        const target = { x: mainLabel.x, y: mainLabel.y + 24 };
        const spot = nearestFree(picture, mainUnit, target.x, target.y, group) ??
            placeBeside(picture, mainUnit, target, group);
        [mainUnit.x, mainUnit.y] = spot ?? farthestFrom(picture, mainUnit, group);
    }
    return groups;
}

export { analyse, makePoints, placeInitial, TEXT_HEIGHT };

// The hit test of the program over the points: for every pixel of a province, the
// region of the record whose unit or label point is nearest (in fractions of the width
// and of the height, ties to the earlier point). Returns per-region { area, hits }.
export function coverage(picture, points) {
    const { width, height, labels } = picture;
    const ordered = [...points].sort((a, b) => a.order - b.order);
    const px = Float64Array.from(ordered, (p) => (p.x + 0.5) / width);
    const py = Float64Array.from(ordered, (p) => (p.y + 0.5) / height);
    const region = Int32Array.from(ordered, (p) => p.region);
    const result = new Map();
    for (let y = 0; y < height; ++y) {
        const v = (y + 0.5) / height;
        for (let x = 0; x < width; ++x) {
            const r = labels[y * width + x];
            if (r === 0) {
                continue;
            }
            const u = (x + 0.5) / width;
            let best = Infinity;
            let bestRegion = 0;
            for (let j = 0; j < px.length; ++j) {
                const d = (v - py[j]) ** 2 + (u - px[j]) ** 2;
                if (d < best) {
                    best = d;
                    bestRegion = region[j];
                }
            }
            if (!result.has(r)) {
                result.set(r, { area: 0, hits: 0 });
            }
            const entry = result.get(r);
            ++entry.area;
            if (bestRegion === r) {
                ++entry.hits;
            }
        }
    }
    return result;
}

// Hit-test points of the window around one point, for quick trials of where to put it.
function windowOf(picture, point, margin) {
    const { width, height, labels } = picture;
    let x0 = width;
    let y0 = height;
    let x1 = 0;
    let y1 = 0;
    for (const i of picture.pixelsOf.get(point.region)) {
        const [x, y] = xyOf(picture, i);
        x0 = Math.min(x0, x);
        y0 = Math.min(y0, y);
        x1 = Math.max(x1, x);
        y1 = Math.max(y1, y);
    }
    const mx = Math.min(Math.round((x1 - x0) * 0.4), 60) + margin;
    const my = Math.min(Math.round((y1 - y0) * 0.4), 60) + margin;
    const cells = [];
    for (let y = Math.max(0, y0 - my); y <= Math.min(height - 1, y1 + my); ++y) {
        for (let x = Math.max(0, x0 - mx); x <= Math.min(width - 1, x1 + mx); ++x) {
            if (labels[y * width + x] !== 0) {
                cells.push(y * width + x);
            }
        }
    }
    return cells;
}

// How good a placement is for the provinces: every pixel the hit test finds counts, five
// times more while the province is below 78 % and 25 times more below 76 %, so pixels go
// to the provinces that need them most.
function provinceScore(hits, area) {
    return hits + 4 * Math.min(hits, 0.78 * area) + 20 * Math.min(hits, 0.76 * area);
}

// How far apart the points may lie (pixels): a coast's fleet near its coast and its letter
// next to the fleet; a province's unit within reach of its label, a sea area's more freely.
const COAST_REACH = 24;
const COAST_LETTER_REACH = 18;
const LAND_SPREAD = 36;
const SEA_SPREAD = 150;

function allowed(point, x, y, partner, anchor, spread) {
    if (anchor !== undefined) {
        if (point.kind === "unit" && Math.hypot(x - anchor[0], y - anchor[1]) > COAST_REACH) {
            return false;
        }
        return Math.hypot(x - partner.x, y - partner.y) <= COAST_LETTER_REACH;
    }
    return Math.hypot(x - partner.x, y - partner.y) <= spread;
}

// Long provinces may spread their points along part of their length: a sea area half of
// it, a land province two fifths.
function spreadOf(picture, region, sea) {
    let x0 = Infinity;
    let x1 = -Infinity;
    let y0 = Infinity;
    let y1 = -Infinity;
    for (const i of picture.pixelsOf.get(region)) {
        const [x, y] = xyOf(picture, i);
        x0 = Math.min(x0, x);
        x1 = Math.max(x1, x);
        y0 = Math.min(y0, y);
        y1 = Math.max(y1, y);
    }
    return sea ? Math.max(SEA_SPREAD, 0.5 * Math.max(x1 - x0, y1 - y0)) : Math.max(LAND_SPREAD, 0.4 * Math.max(x1 - x0, y1 - y0));
}

// A small pull of a record's two points towards each other (in pixels of hits).
function tidiness(x, y, partner) {
    return Math.max(0, Math.hypot(x - partner.x, y - partner.y) - 30);
}

// The pixels of a window as the hit test sees them without the moving points: for each
// pixel its place, its province, and the nearest of the other points.
function scanWindow(picture, ordered, cells, moving) {
    const { width, height, labels } = picture;
    const pu = Float64Array.from(ordered, (q) => (q.x + 0.5) / width);
    const pv = Float64Array.from(ordered, (q) => (q.y + 0.5) / height);
    const n = cells.length;
    const scan = {
        n,
        cu: new Float64Array(n),
        cv: new Float64Array(n),
        region: new Int32Array(n),
        otherBest: new Float64Array(n),
        otherRegion: new Int32Array(n),
        otherOrder: new Int32Array(n),
    };
    for (let c = 0; c < n; ++c) {
        const [x, y] = xyOf(picture, cells[c]);
        scan.cu[c] = (x + 0.5) / width;
        scan.cv[c] = (y + 0.5) / height;
        scan.region[c] = labels[cells[c]];
        let best = Infinity;
        let bestK = -1;
        for (let k = 0; k < ordered.length; ++k) {
            if (moving.has(k)) {
                continue;
            }
            const d = (scan.cv[c] - pv[k]) ** 2 + (scan.cu[c] - pu[k]) ** 2;
            if (d < best) {
                best = d;
                bestK = k;
            }
        }
        scan.otherBest[c] = best;
        scan.otherRegion[c] = ordered[bestK].region;
        scan.otherOrder[c] = bestK;
    }
    scan.regionsHere = [...new Set(scan.region)];
    return scan;
}

// Hits per region in a scanned window with the moving points (all of one region, at the
// given places, with their places in the hit test's order); the entry after the last
// region counts the pixels found for another province of the same kind.
function evaluateWindow(picture, scan, own, places, orders, sea, size) {
    const { width, height } = picture;
    const u = places.map(([x]) => (x + 0.5) / width);
    const v = places.map(([, y]) => (y + 0.5) / height);
    const local = new Int32Array(size + 1);
    for (let c = 0; c < scan.n; ++c) {
        let d = Infinity;
        let order = 0;
        for (let m = 0; m < places.length; ++m) {
            const dm = (scan.cv[c] - v[m]) ** 2 + (scan.cu[c] - u[m]) ** 2;
            if (dm < d) {
                d = dm;
                order = orders[m];
            }
        }
        const r = scan.region[c];
        const nearer = d < scan.otherBest[c] || (d === scan.otherBest[c] && order < scan.otherOrder[c]);
        const found = nearer ? own : scan.otherRegion[c];
        if (found === r) {
            ++local[r];
        } else if (sea[found] === sea[r]) {
            ++local[size];
        }
    }
    return local;
}

// The best place tried so far, with its hits and its score.
class Best {
    constructor(place, local, score) {
        this.place = place;
        this.local = local;
        this.score = score;
    }

    // Keeps the place if it scores better; says whether it did.
    offer(place, local, score) {
        if (score <= this.score) {
            return false;
        }
        this.place = place;
        this.local = local;
        this.score = score;
        return true;
    }
}

// Moves the points to the free places that score best, for a few rounds: each point on
// its own, then each province's points together (a province whose points sit well
// against each other may only gain by moving both). nearCredit (0..1) is what a pixel
// counts that the hit test gives to another province of the same kind (land or sea): the
// next drawing of the borders pulls such pixels to the hit test, while the coastline
// between land and sea stays where it is.
export function optimise(picture, points, records, anchors, rounds, log, nearCredit = 0) {
    const { width, height } = picture;
    const ordered = [...points].sort((a, b) => a.order - b.order);
    const areas = new Map();
    for (const [r, cells] of picture.pixelsOf) {
        areas.set(r, cells.length);
    }
    const groupOf = new Map();
    for (const p of ordered) {
        if (!groupOf.has(p.region)) {
            groupOf.set(p.region, []);
        }
        groupOf.get(p.region).push(p);
    }
    const windows = new Map([...groupOf.keys()].map((r) => [r, windowOf(picture, groupOf.get(r)[0], 30)]));
    const spreads = new Map(ordered.map((p) => {
        const abbrev = records[p.record].abbrev;
        return [p.region, spreadOf(picture, p.region, abbrev === abbrev.toUpperCase())];
    }));
    const maxRegion = Math.max(...ordered.map((p) => p.region));
    const sea = new Uint8Array(maxRegion + 2);
    for (const p of ordered) {
        const abbrev = records[p.record].abbrev;
        sea[p.region] = abbrev === abbrev.toUpperCase() ? 1 : 0;
    }
    const placeSets = new Map(ordered.map((p) => [p, new Set(p.places)]));
    const indexOf = new Map(ordered.map((p, k) => [p, k]));
    const partnerOf = (point) => ordered.find((q) => q.record === point.record && q !== point);
    // Whether a point may go to (x, y) while its partner is shifted by (dx, dy).
    const allowedAt = (point, x, y, dx = 0, dy = 0) => {
        const partner = partnerOf(point);
        return x >= 0 && y >= 0 && x < width && y < height && placeSets.get(point).has(y * width + x) &&
            allowed(point, x, y, { x: partner.x + dx, y: partner.y + dy }, anchors.get(records[point.record].abbrev),
                spreads.get(point.region));
    };
    let hits = null;
    const scoreOf = (scan, current, local) => {
        let s = 0;
        for (const r of scan.regionsHere) {
            s += provinceScore(hits.get(r) - current[r] + local[r], areas.get(r));
        }
        return s + nearCredit * local[maxRegion + 1];
    };
    const commit = (scan, current, local) => {
        for (const r of scan.regionsHere) {
            hits.set(r, hits.get(r) - current[r] + local[r]);
        }
    };

    const movePoint = (point) => {
        const j = indexOf.get(point);
        const scan = scanWindow(picture, ordered, windows.get(point.region), new Set([j]));
        const evaluate = (x, y) => evaluateWindow(picture, scan, point.region, [[x, y]], [j], sea, maxRegion + 1);
        const current = evaluate(point.x, point.y);
        const partner = partnerOf(point);
        const group = groupOf.get(point.region);
        const score = (local, x, y) =>
            allowedAt(point, x, y) && !clashes(point, x, y, group)
                ? scoreOf(scan, current, local) - tidiness(x, y, partner)
                : -Infinity;
        const free = point.places.filter((i) => {
            const [x, y] = xyOf(picture, i);
            return !clashes(point, x, y, group) && allowedAt(point, x, y);
        });
        const best = new Best([point.x, point.y], current, score(current, point.x, point.y));
        const tryAt = (x, y) => {
            const local = evaluate(x, y);
            best.offer([x, y], local, score(local, x, y));
        };
        // Coarse grid first, then ever finer steps around the best place.
        const freeSet = new Set(free);
        let step = Math.max(1, Math.round(Math.sqrt(free.length / 200)));
        for (const i of free) {
            const [x, y] = xyOf(picture, i);
            if (x % step === 0 && y % step === 0) {
                tryAt(x, y);
            }
        }
        while (step > 1) {
            step = Math.max(1, Math.floor(step / 2));
            const [bx, by] = best.place;
            for (let dy = -step; dy <= step; dy += step) {
                for (let dx = -step; dx <= step; dx += step) {
                    const x = bx + dx;
                    const y = by + dy;
                    if ((dx !== 0 || dy !== 0) && x >= 0 && y >= 0 && x < width && y < height &&
                        freeSet.has(y * width + x)) {
                        tryAt(x, y);
                    }
                }
            }
        }
        [point.x, point.y] = best.place;
        commit(scan, current, best.local);
    };

    // Shifts all points of a province by one offset, searching ever smaller steps.
    const moveGroup = (group) => {
        const moving = group.map((p) => indexOf.get(p));
        const scan = scanWindow(picture, ordered, windows.get(group[0].region), new Set(moving));
        const evaluate = (dx, dy) =>
            evaluateWindow(picture, scan, group[0].region, group.map((p) => [p.x + dx, p.y + dy]), moving, sea, maxRegion + 1);
        const fits = (dx, dy) => group.every((p) => allowedAt(p, p.x + dx, p.y + dy, dx, dy));
        const current = evaluate(0, 0);
        const best = new Best([0, 0], current, scoreOf(scan, current, current));
        for (const step of [32, 16, 8, 4, 2, 1]) {
            for (let improved = true; improved;) {
                improved = false;
                const [bx, by] = best.place;
                for (const [sx, sy] of [[1, 0], [-1, 0], [0, 1], [0, -1], [1, 1], [1, -1], [-1, 1], [-1, -1]]) {
                    const dx = bx + sx * step;
                    const dy = by + sy * step;
                    if (fits(dx, dy)) {
                        const local = evaluate(dx, dy);
                        improved = best.offer([dx, dy], local, scoreOf(scan, current, local)) || improved;
                    }
                }
            }
        }
        for (const p of group) {
            p.x += best.place[0];
            p.y += best.place[1];
        }
        commit(scan, current, best.local);
    };

    for (let round = 0; round < rounds; ++round) {
        hits = new Map([...coverage(picture, ordered)].map(([r, e]) => [r, e.hits]));
        ordered.forEach(movePoint);
        groupOf.forEach(moveGroup);
        log(round);
    }
}

// The region the hit test finds at every pixel (0 outside the provinces).
export function hitRegions(picture, points) {
    const { width, height, labels } = picture;
    const ordered = [...points].sort((a, b) => a.order - b.order);
    const out = new Uint8Array(width * height);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            if (labels[y * width + x] === 0) {
                continue;
            }
            let best = Infinity;
            for (const p of ordered) {
                const d = ((y - p.y) / height) ** 2 + ((x - p.x) / width) ** 2;
                if (d < best) {
                    best = d;
                    out[y * width + x] = p.region;
                }
            }
        }
    }
    return out;
}

// Moves each point to its nearest allowed place in a redrawn picture, so that a new round
// of placement starts from the last one.
export function carryOver(picture, points, previous) {
    const placed = [];
    for (const p of points) {
        const old = previous.find((q) => q.order === p.order);
        const group = placed.filter((q) => q.region === p.region);
        const spot = nearestFree(picture, p, old.x, old.y, group) ?? placeBeside(picture, p, old, group);
        [p.x, p.y] = spot ?? farthestFrom(picture, p, group);
        placed.push(p);
    }
}

// When a point finds no free place beside its record's other point, moves that one too:
// to the nearest of its places that leaves the point a free place. Returns the point's
// place, or null.
function placeBeside(picture, point, target, group) {
    const partner = group.find((q) => q.record === point.record && q !== point && q.x !== undefined);
    if (partner === undefined) {
        return null;
    }
    const [px, py] = [partner.x, partner.y];
    const byDistance = [...partner.places].sort((a, b) => {
        const [ax, ay] = xyOf(picture, a);
        const [bx, by] = xyOf(picture, b);
        return (ax - px) ** 2 + (ay - py) ** 2 - ((bx - px) ** 2 + (by - py) ** 2);
    });
    for (const i of byDistance) {
        [partner.x, partner.y] = xyOf(picture, i);
        if (clashes(partner, partner.x, partner.y, group)) {
            continue;
        }
        const spot = nearestFree(picture, point, target.x, target.y, group);
        if (spot !== null) {
            return spot;
        }
    }
    [partner.x, partner.y] = [px, py];
    return null;
}

// A picture of the hit test: province pixels it finds in light green, the others in red,
// for looking at where the points fall short.
export function hitPicture(picture, points) {
    const { width, height, labels } = picture;
    const found = hitRegions(picture, points);
    const rgb = new Uint8Array(width * height * 3).fill(255);
    labels.forEach((r, i) => {
        if (r !== 0) {
            rgb.set(found[i] === r ? [200, 235, 200] : [235, 120, 120], i * 3);
        }
    });
    for (const p of points) {
        rgb.set([0, 0, 0], (p.y * width + p.x) * 3);
    }
    return rgb;
}
