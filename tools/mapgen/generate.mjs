// Generates data/map.bmp, mapgrey.bmp, mapbw.bmp, provinces.png and the label and unit
// points of data/prov.dat. Run by hand: node generate.mjs [--out DIR]
// For trying other settings: MAPGEN_PASSES (drawings before the last), MAPGEN_ROUNDS
// (placement rounds per pass), MAPGEN_FINAL_ROUNDS (after the last drawing), MAPGEN_NEAR
// (what a pixel found for another province of its kind counts while borders will still
// move), MAPGEN_PULL (how hard borders follow the hit test) and MAPGEN_HITS (a PNG of
// where the hit test falls short).
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { readLinks, readProvinces, writeProvinceCoordinates } from "./lib/boarddata.mjs";
import { SAMPLES, buildMap, pixelLabels } from "./lib/build.mjs";
import { checkAdjacency } from "./lib/check.mjs";
import { writeBmp, writePng } from "./lib/image.mjs";
import { analyse, carryOver, coverage, hitPicture, hitRegions, makePoints, optimise, placeInitial } from "./lib/points.mjs";
import { colourPalette, greyPalette, renderBlackWhite, renderShaded } from "./lib/render.mjs";
import { coastAnchors } from "./map/coasts.mjs";
import * as frame from "./map/frame.mjs";
import * as seeds from "./map/seeds.mjs";
import * as zones from "./map/zones.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const dataDir = join(here, "..", "..", "data");
const outIndex = process.argv.indexOf("--out");
const outDir = outIndex > 0 ? process.argv[outIndex + 1] : dataDir;
mkdirSync(outDir, { recursive: true });

const provinces = readProvinces(join(dataDir, "prov.dat"));
const regions = new Map();
provinces.forEach((p, i) => {
    if (!p.abbrev.includes(".")) {
        regions.set(p.abbrev, i + 1);
    }
});
const regionOf = (record) => regions.get(record.abbrev.slice(0, 3));

const { width, height } = frame;
const armyLinks = readLinks(join(dataDir, "conna.dat"));
const fleetLinks = readLinks(join(dataDir, "connf.dat"));
const rounds = Number(process.env.MAPGEN_ROUNDS ?? 3);
const passes = Number(process.env.MAPGEN_PASSES ?? 3);
const nearCredit = Number(process.env.MAPGEN_NEAR ?? 0.8);
const finalRounds = Number(process.env.MAPGEN_FINAL_ROUNDS ?? 3);

function reportCoverage(title, picture, points) {
    let area = 0;
    let hits = 0;
    const weak = [];
    for (const [r, entry] of coverage(picture, points)) {
        area += entry.area;
        hits += entry.hits;
        if (entry.hits < 0.75 * entry.area) {
            weak.push(`${provinces[r - 1].abbrev} ${(100 * entry.hits / entry.area).toFixed(1)}%`);
        }
    }
    console.log(`hit test ${title}: ${(100 * hits / area).toFixed(1)}% of province pixels; below 75%: ${weak.join(", ") || "none"}`);
}

// Pixels where borders stay as the seeds draw them: near every place where pulling the
// borders towards the hit test lost or made a neighbour. Grows as problems show up, and
// wider with every attempt that still has them.
const PROTECT_LOST = 18;
const PROTECT_GAINED = 10;
let protectedPixels = null;
let firstLabels = null;

function contactPixels(labels, a, b) {
    const found = [];
    for (let i = 0; i < labels.length; ++i) {
        if (labels[i] !== a) {
            continue;
        }
        const x = i % width;
        for (const n of [x > 0 ? i - 1 : -1, x + 1 < width ? i + 1 : -1, i - width, i + width]) {
            if (n >= 0 && n < labels.length && labels[n] === b) {
                found.push(i);
                break;
            }
        }
    }
    return found;
}

function protect(cells, radius) {
    for (const i of cells) {
        const x = i % width;
        const y = (i - x) / width;
        for (let dy = -radius; dy <= radius; ++dy) {
            for (let dx = -radius; dx <= radius; ++dx) {
                const nx = x + dx;
                const ny = y + dy;
                if (nx >= 0 && ny >= 0 && nx < width && ny < height && dx * dx + dy * dy <= radius ** 2) {
                    protectedPixels[ny * width + nx] = 1;
                }
            }
        }
    }
}

function drawProvinces(number, previous) {
    protectedPixels ??= new Uint8Array(width * height);
    for (let attempt = 1; ; ++attempt) {
        let preference = null;
        if (previous !== null) {
            preference = hitRegions(previous.picture, previous.points);
            preference.forEach((_, i) => {
                if (protectedPixels[i]) {
                    preference[i] = 0;
                }
            });
        }
        const map = buildMap(frame, zones, seeds, regions, preference);
        const labels = pixelLabels(map, width, height);
        firstLabels ??= labels;
        const problems = checkAdjacency(labels, width, height, provinces, armyLinks, fleetLinks);
        if (problems.length === 0 || previous === null || attempt === 6) {
            console.log(problems.length === 0 ? `pass ${number}: the map agrees with conna.dat and connf.dat`
                : `pass ${number}: ${problems.length} disagreements with the neighbour files\n  ${problems.join("\n  ")}`);
            return { map, labels, problems };
        }
        for (const problem of problems) {
            const [a, b] = problem.split(" ")[1].split(",").map((abbrev) => regions.get(abbrev));
            const lost = problem.includes("are linked");
            protect(contactPixels(lost ? firstLabels : labels, a, b), attempt * (lost ? PROTECT_LOST : PROTECT_GAINED));
        }
        console.log(`pass ${number}: ${problems.length} disagreements, borders kept near them`);
    }
}

// One pass: draw the provinces (towards the hit test of the last pass, if any) and place
// the points, starting from where the last pass left them.
function pass(number, previous, roundsHere, credit) {
    const { map, labels, problems } = drawProvinces(number, previous);
    const picture = analyse(labels, width, height);
    const warnings = [];
    const points = makePoints(picture, provinces, regionOf, warnings);
    const toPixels = (lonlat) => map.projection(lonlat).map((v) => v / SAMPLES);
    const anchors = new Map(Object.entries(coastAnchors).map(([a, ll]) => [a, toPixels(ll)]));
    if (previous === null) {
        placeInitial(picture, points, provinces, anchors);
    } else {
        carryOver(picture, points, previous.points);
    }
    optimise(picture, points, provinces, anchors, roundsHere, (round) =>
        reportCoverage(`pass ${number} round ${round + 1}`, picture, points), credit);
    return { map, labels, picture, points, warnings, problems };
}

// The passes place the points for borders still to be drawn towards them; the last
// drawing follows the points, which then only settle into it.
let result = null;
for (let number = 1; number <= passes; ++number) {
    result = pass(number, result, rounds, nearCredit);
}
result = pass(passes + 1, result, finalRounds, 0);
reportCoverage("of the drawn map", result.picture, result.points);
const { map, labels, picture, points } = result;
console.log(result.warnings.join("\n"));

if (process.env.MAPGEN_HITS) {
    writePng(process.env.MAPGEN_HITS, hitPicture(picture, points), width, height);
}

const fractions = provinces.map((_, k) => {
    const unit = points.find((p) => p.record === k && p.kind === "unit");
    const label = points.find((p) => p.record === k && p.kind === "label");
    return { x1: (label.x + 0.5) / width, y1: (label.y + 0.5) / height, x2: (unit.x + 0.5) / width, y2: (unit.y + 0.5) / height };
});
if (outDir !== dataDir) {
    copyFileSync(join(dataDir, "prov.dat"), join(outDir, "prov.dat"));
    copyFileSync(join(dataDir, "start.dat"), join(outDir, "start.dat"));
}
writeProvinceCoordinates(join(outDir, "prov.dat"), provinces, fractions);

writeBmp(join(outDir, "map.bmp"), renderShaded(map, width, height, provinces.length, colourPalette), width, height);
writeBmp(join(outDir, "mapgrey.bmp"), renderShaded(map, width, height, provinces.length, greyPalette), width, height);
writeBmp(join(outDir, "mapbw.bmp"), renderBlackWhite(map, labels, width, height), width, height);
const index = new Uint8Array(width * height * 3);
labels.forEach((v, i) => (index[i * 3] = v));
writePng(join(outDir, "provinces.png"), index, width, height);
