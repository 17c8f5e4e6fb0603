// Generates data/map.bmp, mapgrey.bmp, mapbw.bmp, provinces.png and the label and unit
// points of data/prov.dat. Run by hand: node generate.mjs [--out DIR]
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { readLinks, readProvinces, writeProvinceCoordinates } from "./lib/boarddata.mjs";
import { buildMap, pixelLabels } from "./lib/build.mjs";
import { checkAdjacency } from "./lib/check.mjs";
import { writeBmp, writePng } from "./lib/image.mjs";
import { analyse, coverage, hitPicture, makePoints, optimise, placeInitial } from "./lib/points.mjs";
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

const map = buildMap(frame, zones, seeds, regions);
const { width, height } = frame;
const labels = pixelLabels(map, width, height);

const problems = checkAdjacency(labels, width, height, provinces,
    readLinks(join(dataDir, "conna.dat")), readLinks(join(dataDir, "connf.dat")));
console.log(problems.length === 0 ? "adjacency: the map agrees with conna.dat and connf.dat"
    : `adjacency: ${problems.length} problems\n  ${problems.join("\n  ")}`);

const picture = analyse(labels, width, height);
const warnings = [];
const points = makePoints(picture, provinces, regionOf, warnings);
const projection1 = (lonlat) => map.projection(lonlat).map((v) => v / 3);
const anchors = new Map(Object.entries(coastAnchors).map(([a, ll]) => [a, projection1(ll)]));
placeInitial(picture, points, provinces, anchors);
console.log(warnings.join("\n"));

function reportCoverage(title) {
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
reportCoverage("first placement");
const rounds = Number(process.env.MAPGEN_ROUNDS ?? 4);
optimise(picture, points, provinces, anchors, rounds, (round) => reportCoverage(`round ${round + 1}`));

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
