// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the three map pictures from the built map.
import { SAMPLES, zoneKinds } from "./build.mjs";

export const colourPalette = {
    sea: [186, 214, 236],
    inlandWater: [186, 214, 236],
    land: [[247, 239, 214], [240, 229, 198], [236, 233, 207], [245, 231, 205]],
    impassable: [196, 196, 192],
    frame: [60, 52, 44],
    landBorder: [96, 74, 52],
    seaBorder: [112, 150, 190],
    coast: [58, 88, 118],
};

// Grey tones chosen for contrast rather than taken from the colours: light land, a
// middle grey sea, darker impassable land.
export const greyPalette = {
    sea: [206, 206, 206],
    inlandWater: [206, 206, 206],
    land: [[246, 246, 246], [236, 236, 236], [241, 241, 241], [231, 231, 231]],
    impassable: [168, 168, 168],
    frame: [50, 50, 50],
    landBorder: [70, 70, 70],
    seaBorder: [150, 150, 150],
    coast: [60, 60, 60],
};

// Four-colours the land provinces so that neighbours differ in tint (greedy, in label
// order, which is enough for a map of this size).
function landTints(palette, neighbours, count) {
    const tint = new Array(count + 1).fill(0);
    for (let p = 1; p <= count; ++p) {
        const used = new Set([...(neighbours.get(p) ?? [])].filter((q) => q < p).map((q) => tint[q]));
        let t = 0;
        while (used.has(t)) {
            ++t;
        }
        tint[p] = t % palette.land.length;
    }
    return tint;
}

// Pairs of different labels that meet on the sample grid (8-neighbourhood).
export function touchingLabels(width, height, label, include) {
    const touching = new Map();
    const add = (a, b) => {
        if (!touching.has(a)) {
            touching.set(a, new Set());
        }
        touching.get(a).add(b);
    };
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const a = label[y * width + x];
            if (a === 0 || !include(y * width + x)) {
                continue;
            }
            for (const [dx, dy] of [[1, 0], [0, 1], [1, 1], [1, -1]]) {
                const nx = x + dx;
                const ny = y + dy;
                if (nx >= width || ny < 0 || ny >= height) {
                    continue;
                }
                const b = label[ny * width + nx];
                if (b !== 0 && b !== a && include(ny * width + nx)) {
                    add(a, b);
                    add(b, a);
                }
            }
        }
    }
    return touching;
}

// What kind of line, if any, a sample lies on: "coast", "land" (between two provinces),
// "sea" (between two sea areas) or null. A line is two samples wide, one on each side.
function lineKind(map, x, y) {
    const { sw, sh, label, isLand, zone } = map;
    const i = y * sw + x;
    let kind = null;
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
        const nx = x + dx;
        const ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= sw || ny >= sh) {
            continue;
        }
        const n = ny * sw + nx;
        if (zone[n] === zoneKinds.FRAME || zone[i] === zoneKinds.FRAME) {
            continue;
        }
        if (isLand[i] !== isLand[n]) {
            return "coast";
        }
        if (label[i] !== label[n]) {
            if (isLand[i] && (label[i] !== 0 || label[n] !== 0)) {
                kind = "land";
            } else if (!isLand[i] && label[i] !== 0 && label[n] !== 0) {
                kind = kind ?? "sea";
            }
        }
    }
    return kind;
}

function baseColour(palette, map, i, tint) {
    const z = map.zone[i];
    if (z === zoneKinds.FRAME) {
        return palette.frame;
    }
    if (!map.isLand[i]) {
        return z === zoneKinds.INLAND || map.label[i] === 0 ? palette.inlandWater : palette.sea;
    }
    if (map.label[i] === 0) {
        return palette.impassable;
    }
    return palette.land[tint[map.label[i]]];
}

// The colour or grey picture, drawn on the sample grid and averaged down to pixels, which
// smooths the coastlines and borders.
export function renderShaded(map, width, height, landCount, palette) {
    const neighbours = touchingLabels(map.sw, map.sh, map.label, (i) => map.isLand[i] === 1);
    const tint = landTints(palette, neighbours, landCount);
    const lineColour = { coast: palette.coast, land: palette.landBorder, sea: palette.seaBorder };
    const sums = new Float64Array(width * height * 3);
    for (let y = 0; y < map.sh; ++y) {
        for (let x = 0; x < map.sw; ++x) {
            const i = y * map.sw + x;
            const kind = lineKind(map, x, y);
            const colour = kind ? lineColour[kind] : baseColour(palette, map, i, tint);
            const p = (Math.floor(y / SAMPLES) * width + Math.floor(x / SAMPLES)) * 3;
            sums[p] += colour[0];
            sums[p + 1] += colour[1];
            sums[p + 2] += colour[2];
        }
    }
    const rgb = new Uint8Array(width * height * 3);
    for (let i = 0; i < rgb.length; ++i) {
        rgb[i] = Math.round(sums[i] / (SAMPLES * SAMPLES));
    }
    return rgb;
}

// The black-and-white picture, drawn per pixel: black coastlines and land borders,
// dotted sea borders, hatched impassable land and a black frame on white.
export function renderBlackWhite(map, labels, width, height) {
    const land = new Uint8Array(width * height);
    const frame = new Uint8Array(width * height);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            let count = 0;
            for (let sy = 0; sy < SAMPLES; ++sy) {
                for (let sx = 0; sx < SAMPLES; ++sx) {
                    count += map.isLand[(y * SAMPLES + sy) * map.sw + x * SAMPLES + sx];
                }
            }
            land[y * width + x] = 2 * count > SAMPLES * SAMPLES ? 1 : 0;
            const centre = (y * SAMPLES + 1) * map.sw + x * SAMPLES + 1;
            frame[y * width + x] = map.zone[centre] === zoneKinds.FRAME ? 1 : 0;
        }
    }
    const rgb = new Uint8Array(width * height * 3).fill(255);
    const black = (i) => rgb.fill(0, i * 3, i * 3 + 3);
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const i = y * width + x;
            if (frame[i]) {
                black(i);
                continue;
            }
            const right = x + 1 < width && !frame[i + 1] ? i + 1 : -1;
            const down = y + 1 < height && !frame[i + width] ? i + width : -1;
            const left = x > 0 && !frame[i - 1] ? i - 1 : -1;
            const up = y > 0 && !frame[i - width] ? i - width : -1;
            const sides = [right, down, left, up].filter((n) => n >= 0);
            if (land[i] && sides.some((n) => !land[n])) {
                black(i);
            } else if (land[i] && [right, down].some((n) => n >= 0 && land[n] && labels[n] !== labels[i])) {
                black(i);
            } else if (!land[i] && (x + y) % 3 === 0 &&
                       [right, down].some((n) => n >= 0 && !land[n] && labels[n] !== labels[i] && labels[n] && labels[i])) {
                black(i);
            } else if (land[i] && labels[i] === 0 && (x - y + 4096) % 5 === 0) {
                black(i);
            }
        }
    }
    return rgb;
}
