// SPDX-License-Identifier: GPL-3.0-or-later
// Builds the map on a fine sample grid: land and sea, the zones, and the province or sea
// area of every sample, then the province of every picture pixel.
import { components, growSeeds, valueNoise } from "./grid.mjs";
import { loadCountries, makeProjection, rasterizeCountries, rasterizePolygon } from "./geo.mjs";

export const SAMPLES = 3; // samples per pixel along each axis

const WATER = 0;
const IMPASSABLE = 1;
const INLAND = 2;
const FRAME = 3;
const SEA = 4;
const CAPTION = 5;
const FIRST_ZONE = 6;

// regions: { abbrev -> label } for provinces and sea areas; labels are 1..255.
export function buildMap(frame, zones, seeds, regions) {
    const sw = frame.width * SAMPLES;
    const sh = frame.height * SAMPLES;
    const projection = makeProjection(frame, SAMPLES);
    const countries = loadCountries();
    const country = rasterizeCountries(countries, projection, sw, sh);

    const zoneIds = new Map([["impassable", IMPASSABLE]]);
    const zoneId = (name) => {
        if (!zoneIds.has(name)) {
            zoneIds.set(name, FIRST_ZONE + zoneIds.size - 1);
        }
        return zoneIds.get(name);
    };
    const countryZone = countries.map((c) => zoneId(zones.countryZones[c.properties.name] ?? "continent"));
    const zone = new Uint8Array(sw * sh);
    for (let i = 0; i < zone.length; ++i) {
        zone[i] = country[i] === 0 ? SEA : countryZone[country[i] - 1];
    }
    for (const override of zones.zoneOverrides) {
        const mask = rasterizePolygon(override.polygon, projection, sw, sh);
        const from = zoneId(override.from);
        const to = zoneId(override.zone);
        for (let i = 0; i < zone.length; ++i) {
            if (mask[i] && zone[i] === from) {
                zone[i] = to;
            }
        }
    }
    for (const polygon of zones.inlandWater) {
        const mask = rasterizePolygon(polygon, projection, sw, sh);
        for (let i = 0; i < zone.length; ++i) {
            if (mask[i] && zone[i] === SEA) {
                zone[i] = INLAND;
            }
        }
    }
    const land = components(sw, sh, (i) => country[i] !== 0);
    const cellOf = ([lon, lat]) => {
        const [x, y] = projection([lon, lat]);
        return Math.floor(y) * sw + Math.floor(x);
    };
    for (const [name, point] of Object.entries(zones.impassableIslands)) {
        const island = land.component[cellOf(point)];
        if (island < 0) {
            throw new Error(`impassable island ${name}: the point is not on land`);
        }
        for (let i = 0; i < zone.length; ++i) {
            if (land.component[i] === island) {
                zone[i] = IMPASSABLE;
            }
        }
    }
    const isLand = Uint8Array.from(country, (c) => (c ? 1 : 0));
    markFrame(frame, sw, sh, zone, isLand);
    const label = growRegions(sw, sh, zone, zoneIds, seeds, regions, cellOf);
    attachSmallIslands(sw, sh, zone, label, zones);
    return { sw, sh, projection, zone, label, isLand };
}

// The frame runs round the picture and steps in round the caption corner, whose inside
// stays plain water, part of no sea area.
function markFrame(frame, sw, sh, zone, isLand) {
    const edge = frame.frameWidth * SAMPLES;
    const caption = frame.captionText.map((rect) => ({
        right: (rect.right + frame.captionPadding) * SAMPLES,
        bottom: (rect.bottom + frame.captionPadding) * SAMPLES,
    }));
    const inCaption = (x, y, grow) => caption.some((rect) => x < rect.right + grow && y < rect.bottom + grow);
    for (let y = 0; y < sh; ++y) {
        for (let x = 0; x < sw; ++x) {
            const i = y * sw + x;
            if (x < edge || y < edge || x >= sw - edge || y >= sh - edge) {
                zone[i] = FRAME;
            } else if (inCaption(x, y, 0)) {
                zone[i] = CAPTION;
                isLand[i] = 0;
            } else if (inCaption(x, y, edge)) {
                zone[i] = FRAME;
            }
        }
    }
}

function growRegions(sw, sh, zone, zoneIds, seeds, regions, cellOf) {
    const seedList = [];
    const problems = [];
    const place = (abbrev, points, water) => {
        if (!regions.has(abbrev)) {
            throw new Error(`seeds for ${abbrev}, which is not in prov.dat`);
        }
        for (const point of points) {
            const cell = cellOf(point);
            const z = zone[cell];
            if (water ? z !== SEA : z < FIRST_ZONE) {
                problems.push(`seed ${point} of ${abbrev} is not in ${water ? "the sea" : "passable land"}`);
                continue;
            }
            seedList.push({ cell, label: regions.get(abbrev) });
        }
    };
    for (const [abbrev, points] of Object.entries(seeds.landSeeds)) {
        place(abbrev, points, false);
    }
    for (const [abbrev, points] of Object.entries(seeds.seaSeeds)) {
        place(abbrev, points, true);
    }
    if (problems.length > 0) {
        throw new Error(problems.join("\n"));
    }
    const noise = valueNoise(sw, sh, 60 * SAMPLES, 4, 1901);
    const weight = Float32Array.from(noise, (n) => 1 + 0.45 * n);
    const label = growSeeds(sw, sh, zone, seedList, weight);
    // A zone named after a province is all that province.
    for (const [name, id] of zoneIds) {
        if (regions.has(name)) {
            const value = regions.get(name);
            for (let i = 0; i < zone.length; ++i) {
                if (zone[i] === id) {
                    label[i] = value;
                }
            }
        }
    }
    return label;
}

// Land that no seed reached: small islands near a province join it, the rest is
// impassable.
function attachSmallIslands(sw, sh, zone, label, zones) {
    const orphan = components(sw, sh, (i) => zone[i] >= FIRST_ZONE && label[i] === 0);
    const maxArea = zones.smallIslandArea * SAMPLES * SAMPLES;
    const reach = zones.smallIslandDistance * SAMPLES;
    const cells = orphan.sizes.map(() => []);
    for (let i = 0; i < orphan.component.length; ++i) {
        if (orphan.component[i] >= 0) {
            cells[orphan.component[i]].push(i);
        }
    }
    cells.forEach((members, id) => {
        let best = 0;
        if (orphan.sizes[id] <= maxArea) {
            best = nearestLabel(sw, sh, members, label, zone, reach);
        }
        for (const i of members) {
            label[i] = best;
            if (best === 0) {
                zone[i] = IMPASSABLE;
            }
        }
    });
}

// The label of the nearest labelled land sample within reach of any member, or 0.
function nearestLabel(sw, sh, members, label, zone, reach) {
    let best = 0;
    let bestDistance = Infinity;
    for (const cell of members) {
        const x = cell % sw;
        const y = (cell - x) / sw;
        for (let dy = -reach; dy <= reach; ++dy) {
            for (let dx = -reach; dx <= reach; ++dx) {
                const nx = x + dx;
                const ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= sw || ny >= sh) {
                    continue;
                }
                const n = ny * sw + nx;
                const d = dx * dx + dy * dy;
                if (label[n] !== 0 && zone[n] >= FIRST_ZONE && d < bestDistance) {
                    bestDistance = d;
                    best = label[n];
                }
            }
        }
    }
    return bestDistance <= reach * reach ? best : 0;
}

// The province of every pixel: the most frequent label among its samples (0 counts too).
export function pixelLabels(map, width, height) {
    const out = new Uint8Array(width * height);
    const counts = new Map();
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            counts.clear();
            for (let sy = 0; sy < SAMPLES; ++sy) {
                for (let sx = 0; sx < SAMPLES; ++sx) {
                    const v = map.label[(y * SAMPLES + sy) * map.sw + x * SAMPLES + sx];
                    counts.set(v, (counts.get(v) ?? 0) + 1);
                }
            }
            let best = 0;
            let bestCount = -1;
            for (const [v, n] of counts) {
                if (n > bestCount) {
                    best = v;
                    bestCount = n;
                }
            }
            out[y * width + x] = best;
        }
    }
    return out;
}

export const zoneKinds = { WATER, IMPASSABLE, INLAND, FRAME, SEA, CAPTION, FIRST_ZONE };
