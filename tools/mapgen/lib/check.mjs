// SPDX-License-Identifier: GPL-3.0-or-later
// Checks that the drawn map agrees with the neighbour files. The same rules are tested
// over the committed data by the engine's test suite.

// Lengths of the borders between labels in the pixel picture: pairs of pixels that share
// an edge. Returns Map "a,b" (a < b) -> number of such pairs.
export function borderLengths(labels, width, height) {
    const lengths = new Map();
    const add = (a, b) => {
        const key = a < b ? `${a},${b}` : `${b},${a}`;
        lengths.set(key, (lengths.get(key) ?? 0) + 1);
    };
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            const a = labels[y * width + x];
            if (a === 0) {
                continue;
            }
            if (x + 1 < width) {
                const b = labels[y * width + x + 1];
                if (b !== 0 && b !== a) {
                    add(a, b);
                }
            }
            if (y + 1 < height) {
                const b = labels[(y + 1) * width + x];
                if (b !== 0 && b !== a) {
                    add(a, b);
                }
            }
        }
    }
    return lengths;
}

// A border must be at least this long to count as one that a player can see.
export const minBorder = 3;

// Pairs (by province abbreviation, coasts folded into their province) that the files
// link although they do not touch on the picture: land across a narrow strait.
export const straits = [["den", "swe"]];

function isSea(abbrev) {
    return abbrev === abbrev.toUpperCase();
}

function linkedPairs(links, keep) {
    const pairs = new Set();
    for (const [from, neighbours] of links) {
        for (const to of neighbours) {
            const a = from.slice(0, 3);
            const b = to.slice(0, 3);
            if (a !== b && keep(a, b)) {
                pairs.add(a < b ? `${a},${b}` : `${b},${a}`);
            }
        }
    }
    return pairs;
}

// Returns a list of problems (texts); empty when the map agrees with the files.
export function checkAdjacency(labels, width, height, provinces, armyLinks, fleetLinks) {
    const abbrevOf = (label) => provinces[label - 1].abbrev;
    const drawn = new Map();
    for (const [key, length] of borderLengths(labels, width, height)) {
        const [a, b] = key.split(",").map((v) => abbrevOf(Number(v)));
        drawn.set(a < b ? `${a},${b}` : `${b},${a}`, length);
    }
    const strait = new Set(straits.map(([a, b]) => (a < b ? `${a},${b}` : `${b},${a}`)));
    const problems = [];
    const compare = (kind, linked, keep) => {
        for (const pair of linked) {
            const length = drawn.get(pair) ?? 0;
            if (length < minBorder && !strait.has(pair)) {
                problems.push(`${kind} ${pair} are linked but share ${length} pixel edges`);
            }
            if (length > 0 && strait.has(pair)) {
                problems.push(`${kind} ${pair} is listed as a strait but shares ${length} pixel edges`);
            }
        }
        for (const [pair, length] of drawn) {
            const [a, b] = pair.split(",");
            if (keep(a, b) && !linked.has(pair)) {
                problems.push(`${kind} ${pair} share ${length} pixel edges but are not linked`);
            }
        }
    };
    const bothLand = (a, b) => !isSea(a) && !isSea(b);
    const seaAndOther = (a, b) => isSea(a) || isSea(b);
    compare("land", linkedPairs(armyLinks, bothLand), bothLand);
    compare("sea", linkedPairs(fleetLinks, seaAndOther), seaAndOther);
    return problems;
}
