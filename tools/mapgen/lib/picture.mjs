// SPDX-License-Identifier: GPL-3.0-or-later
// What the placement of the points and their checks need to know about the province
// picture (a region index per pixel, 0 for no province).
import { squaredDistance } from "./distance.mjs";

// Per region: its pixels, bounding box, and every pixel's clearance, the distance (in
// pixels, centre to centre) to the nearest pixel of another region or off the picture.
export function analyse(labels, width, height) {
    const regions = new Map();
    for (let i = 0; i < labels.length; ++i) {
        const r = labels[i];
        if (r === 0) {
            continue;
        }
        const x = i % width;
        const y = (i - x) / width;
        if (!regions.has(r)) {
            regions.set(r, { pixels: [], x0: x, x1: x, y0: y, y1: y });
        }
        const region = regions.get(r);
        region.pixels.push(i);
        region.x0 = Math.min(region.x0, x);
        region.x1 = Math.max(region.x1, x);
        region.y0 = Math.min(region.y0, y);
        region.y1 = Math.max(region.y1, y);
    }
    const clearance = new Float32Array(labels.length);
    for (const [r, region] of regions) {
        const field = regionField(labels, width, height, region, (i) => i >= 0 && labels[i] === r);
        const d = squaredDistance(field.w, field.h, field.outside);
        for (const i of region.pixels) {
            clearance[i] = Math.sqrt(d[field.index(i)]);
        }
        region.maxClearance = region.pixels.reduce((most, i) => Math.max(most, clearance[i]), 0);
    }
    return { width, height, labels, clearance, regions };
}

// The region's bounding box with a pixel all round; outside[k] is 1 where the pixel is not
// a member (off the picture included).
function regionField(labels, width, height, region, member) {
    const left = region.x0 - 1;
    const top = region.y0 - 1;
    const w = region.x1 - region.x0 + 3;
    const h = region.y1 - region.y0 + 3;
    const outside = new Uint8Array(w * h);
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            const gx = left + x;
            const gy = top + y;
            const inPicture = gx >= 0 && gy >= 0 && gx < width && gy < height;
            outside[y * w + x] = inPicture && member(gy * width + gx) ? 0 : 1;
        }
    }
    const index = (i) => (Math.floor(i / width) - top) * w + (i % width) - left;
    return { left, top, w, h, outside, index };
}

export function xyOf(picture, i) {
    return [i % picture.width, Math.floor(i / picture.width)];
}

// The visual centre of a region: the pixel farthest from its border (the one nearest the
// centroid among equals), moved towards the centroid as far as the shape is convex
// enough to have the centroid well inside, up to all the way.
export function visualCentre(picture, r) {
    const { width, labels, clearance } = picture;
    const region = picture.regions.get(r);
    let cx = 0;
    let cy = 0;
    for (const i of region.pixels) {
        cx += i % width;
        cy += Math.floor(i / width);
    }
    cx /= region.pixels.length;
    cy /= region.pixels.length;
    let pole = region.pixels[0];
    for (const i of region.pixels) {
        const [x, y] = xyOf(picture, i);
        const [px, py] = xyOf(picture, pole);
        if (clearance[i] > clearance[pole] ||
            (clearance[i] === clearance[pole] && (x - cx) ** 2 + (y - cy) ** 2 < (px - cx) ** 2 + (py - cy) ** 2)) {
            pole = i;
        }
    }
    const [px, py] = xyOf(picture, pole);
    const centroid = Math.round(cy) * width + Math.round(cx);
    const depth = labels[centroid] === r ? clearance[centroid] / clearance[pole] : 0;
    const blend = Math.min(1, Math.max(0, (depth - 0.35) / 0.5));
    return [px + blend * (cx - px), py + blend * (cy - py)];
}

// The least clearance of the pixels a shape placed at a pixel of the region covers (0
// where it reaches out of the region), as a lookup by pixel.
export function shapeClearance(picture, r, shape) {
    const boxes = shape.map((box) => boxClearance(picture, r, box));
    return (i) => boxes.reduce((least, box) => Math.min(least, box(i)), Infinity);
}

function boxClearance(picture, r, box) {
    const { width, height, labels, clearance } = picture;
    const region = picture.regions.get(r);
    const field = regionField(labels, width, height, region, (i) => labels[i] === r);
    const { left, top, w, h } = field;
    const value = (x, y) => {
        const gx = left + x;
        const gy = top + y;
        return gx >= 0 && gy >= 0 && gx < width && gy < height && labels[gy * width + gx] === r ? clearance[gy * width + gx] : 0;
    };
    // The least along each row first, then down the columns of those.
    const rows = new Float32Array(w * h);
    for (let y = 0; y < h; ++y) {
        for (let x = 0; x < w; ++x) {
            let least = Infinity;
            for (let dx = box.x0; dx <= box.x1; ++dx) {
                least = Math.min(least, x + dx >= 0 && x + dx < w ? value(x + dx, y) : 0);
            }
            rows[y * w + x] = least;
        }
    }
    return (i) => {
        const x = (i % width) - left;
        const y = Math.floor(i / width) - top;
        let least = Infinity;
        for (let dy = box.y0; dy <= box.y1; ++dy) {
            least = Math.min(least, y + dy >= 0 && y + dy < h ? rows[(y + dy) * w + x] : 0);
        }
        return least;
    };
}

// Distances from every pixel of the window around (x, y) to the pixels of one sea area
// and to those of any other: nearest(i) gives { named, other } in pixels, for pixels
// inside the window.
export function seaDistances(picture, x, y, reach, sea, isSea) {
    const { width, height, labels } = picture;
    const left = Math.max(0, Math.floor(x) - reach);
    const top = Math.max(0, Math.floor(y) - reach);
    const w = Math.min(width, Math.floor(x) + reach + 1) - left;
    const h = Math.min(height, Math.floor(y) + reach + 1) - top;
    const named = new Uint8Array(w * h);
    const other = new Uint8Array(w * h);
    for (let wy = 0; wy < h; ++wy) {
        for (let wx = 0; wx < w; ++wx) {
            const r = labels[(top + wy) * width + left + wx];
            named[wy * w + wx] = r === sea ? 1 : 0;
            other[wy * w + wx] = r !== sea && isSea(r) ? 1 : 0;
        }
    }
    const dNamed = squaredDistance(w, h, named);
    const dOther = squaredDistance(w, h, other);
    return (i) => {
        const wx = (i % width) - left;
        const wy = Math.floor(i / width) - top;
        if (wx < 0 || wy < 0 || wx >= w || wy >= h) {
            return { named: Infinity, other: 0 };
        }
        return { named: Math.sqrt(dNamed[wy * w + wx]), other: Math.sqrt(dOther[wy * w + wx]) };
    };
}
