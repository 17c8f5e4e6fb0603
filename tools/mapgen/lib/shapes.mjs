// SPDX-License-Identifier: GPL-3.0-or-later
// What the program draws at the points, in pixels of the map (Arial 8.25 pt at 96 dots per
// inch: 11 px to the em, lines 12.3 px high, 15 twips to the pixel). A shape is a list of
// boxes, each of inclusive pixel offsets from the pixel of the point: { x0, x1, y0, y1 }.

// Advance widths of Arial in 1/1000 em.
const ARIAL = {
    a: 556, b: 556, c: 500, d: 556, e: 556, f: 278, g: 556, h: 556, i: 222, j: 222, k: 500,
    l: 222, m: 833, n: 556, o: 556, p: 556, q: 556, r: 333, s: 500, t: 278, u: 556, v: 500,
    w: 722, x: 500, y: 500, z: 500, A: 667, B: 667, C: 722, D: 722, E: 667, F: 611, G: 778,
    H: 722, I: 278, J: 500, K: 667, L: 556, M: 833, N: 722, O: 778, P: 667, Q: 778, R: 722,
    S: 667, T: 611, U: 722, V: 667, W: 944, X: 667, Y: 667, Z: 611,
};
const EM = 11;
const TEXT_HEIGHT = 12.3;

function textWidth(text) {
    return [...text].reduce((sum, ch) => sum + (ARIAL[ch] ?? 600), 0) * (EM / 1000);
}

// A coast is labelled by the last letter of its abbreviation.
function labelText(abbrev) {
    return abbrev.includes(".") ? abbrev.slice(-1) : abbrev;
}

// The label's letters centred on the point (capitals reach 4 px above it, descenders 6 px
// below) and a supply centre's dot (3 px radius, 0.6 text heights below the point).
export function labelShape(record) {
    const width = textWidth(labelText(record.abbrev));
    const letters = { x0: Math.floor(0.5 - width / 2), x1: Math.floor(0.5 + width / 2), y0: -4, y1: 6 };
    const dot = { x0: -3, x1: 3, y0: 4, y1: Math.floor(0.5 + 0.6 * TEXT_HEIGHT + 3) };
    return record.supplyCentre ? [letters, dot] : [letters];
}

// A unit: an army's disc (7.7 px radius) or a fleet's triangle (corners 10.7 px from the
// point, its base 5.3 px below it and 18.5 px wide), whichever reaches further.
export const UNIT_SHAPE = [
    { x0: -8, x1: 8, y0: -8, y1: 8 },
    { x0: -2, x1: 2, y0: -11, y1: -8 },
    { x0: -10, x1: 10, y0: 2, y1: 6 },
];

// A supply centre's owner plate: three widths of "O" by 1.7 text heights, its top-left
// corner half its width and a pixel left of the point and a fifth of its height above.
const PLATE_WIDTH = 3 * textWidth("O");
const PLATE_HEIGHT = 1.7 * TEXT_HEIGHT;
export const PLATE_SHAPE = [{
    x0: Math.floor(-PLATE_WIDTH / 2 - 1),
    x1: Math.ceil(PLATE_WIDTH / 2 - 1),
    y0: Math.floor(-0.2 * PLATE_HEIGHT),
    y1: Math.ceil(0.8 * PLATE_HEIGHT),
}];

function boxesOverlap(a, ax, ay, b, bx, by) {
    return ax + a.x0 <= bx + b.x1 && bx + b.x0 <= ax + a.x1 && ay + a.y0 <= by + b.y1 && by + b.y0 <= ay + a.y1;
}

export function shapesOverlap(a, ax, ay, b, bx, by) {
    return a.some((boxA) => b.some((boxB) => boxesOverlap(boxA, ax, ay, boxB, bx, by)));
}

// Whether a shape at (x, y) reaches into the rectangle { left, top, right, bottom }
// (right and bottom exclusive).
export function shapeMeetsRect(shape, x, y, rect) {
    return shape.some((box) => x + box.x0 < rect.right && x + box.x1 >= rect.left && y + box.y0 < rect.bottom && y + box.y1 >= rect.top);
}
