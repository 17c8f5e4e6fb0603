// SPDX-License-Identifier: GPL-3.0-or-later
// Generates data/map.bmp, mapgrey.bmp, mapbw.bmp, provinces.png and the label and unit
// points of data/prov.dat, and checks them. Run by hand: node generate.mjs [--out DIR]
import { copyFileSync, mkdirSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { readLinks, readProvinces, writeProvinceCoordinates } from "./lib/boarddata.mjs";
import { SAMPLES, buildMap, pixelLabels } from "./lib/build.mjs";
import { checkAdjacency } from "./lib/check.mjs";
import { writeBmp, writePng } from "./lib/image.mjs";
import { analyse } from "./lib/picture.mjs";
import { placePoints } from "./lib/points.mjs";
import { colourPalette, greyPalette, renderBlackWhite, renderShaded } from "./lib/render.mjs";
import { checkPoints, kindOf, plainUnder } from "./lib/rules.mjs";
import { coasts } from "./map/coasts.mjs";
import * as frame from "./map/frame.mjs";
import * as seeds from "./map/seeds.mjs";
import * as zones from "./map/zones.mjs";

const started = Date.now();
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
const { width, height } = frame;

const map = buildMap(frame, zones, seeds, regions);
const labels = pixelLabels(map, width, height);
const broken = checkAdjacency(labels, width, height, provinces, readLinks(join(dataDir, "conna.dat")),
    readLinks(join(dataDir, "connf.dat")));
console.log(broken.length === 0 ? "the drawn neighbours agree with conna.dat and connf.dat"
    : `${broken.length} disagreements with the neighbour files`);

const picture = analyse(labels, width, height);
const toPixels = (lonlat) => map.projection(lonlat).map((v) => v / SAMPLES - 0.5);
const captionCorner = frame.captionText.map(({ right, bottom }) => ({ left: 0, top: 0, right, bottom }));
const board = {
    records: provinces,
    regionOf: (record) => regions.get(record.abbrev.slice(0, 3)),
    coasts: new Map(Object.entries(coasts).map(([abbrev, c]) => [abbrev, { anchor: toPixels(c.at), sea: regions.get(c.sea) }])),
    isSea: (r) => r > 0 && kindOf(provinces[r - 1].abbrev) === "sea",
    frameWidth: frame.frameWidth,
    corners: [
        { name: "captions", rects: captionCorner },
        { name: "centre-count key", rects: [frame.centreKey] },
    ],
};
const points = placePoints(picture, board);

const fractions = points.map(({ label, unit }) => ({
    x1: (label.x + 0.5) / width,
    y1: (label.y + 0.5) / height,
    x2: (unit.x + 0.5) / width,
    y2: (unit.y + 0.5) / height,
}));
if (outDir !== dataDir) {
    copyFileSync(join(dataDir, "prov.dat"), join(outDir, "prov.dat"));
    copyFileSync(join(dataDir, "start.dat"), join(outDir, "start.dat"));
}
writeProvinceCoordinates(join(outDir, "prov.dat"), provinces, fractions);

const pictures = {
    "map.bmp": renderShaded(map, width, height, provinces.length, colourPalette),
    "mapgrey.bmp": renderShaded(map, width, height, provinces.length, greyPalette),
    "mapbw.bmp": renderBlackWhite(map, labels, width, height),
};
for (const [name, rgb] of Object.entries(pictures)) {
    writeBmp(join(outDir, name), rgb, width, height);
}
const index = new Uint8Array(width * height * 3);
labels.forEach((v, i) => (index[i * 3] = v));
writePng(join(outDir, "provinces.png"), index, width, height);

// The checks run on the points as prov.dat has them, rounded to four places.
const written = (fraction, size) => Number(fraction.toFixed(4)) * size - 0.5;
const { problems, figures } = checkPoints(picture, board, fractions.map((f) => ({
    label: { x: written(f.x1, width), y: written(f.y1, height) },
    unit: { x: written(f.x2, width), y: written(f.y2, height) },
})));
const captionText = frame.captionText.map(({ right, bottom }) => ({ left: 8, top: 6, right, bottom }));
for (const [name, rgb] of Object.entries(pictures)) {
    if (!plainUnder(rgb, width, captionText)) {
        problems.push(`${name}: the map shows under the captions`);
    }
}
const figure = ({ value, what }) => `${value.toFixed(1)} px (${what})`;
console.log(`units from their province's border, at least: ${figure(figures.unitClearance)}`);
console.log(`sea fleets beyond the open water they need, at least: ${figure(figures.seaClearance)}`);
console.log(`units nearer their own label than another province's, by at least: ${figure(figures.margin)}`);
console.log(`labels (letters and dot) from their province's border, at least: ${figure(figures.labelClearance)}`);
console.log(`labels from their province's visual centre, at most: ${figure(figures.offCentre)}`);
console.log(`owner plates from the map's edge, at least: ${figure(figures.plateRoom)}`);
console.log(`captions: ${problems.some((p) => p.includes("captions")) ? "not clear" : "plain in all three bitmaps, no label, unit or plate under them"}`);
console.log(`took ${Math.round((Date.now() - started) / 1000)} s`);
const all = [...broken, ...problems];
if (all.length > 0) {
    console.log(`${all.length} rules broken:\n  ${all.join("\n  ")}`);
    process.exitCode = 1;
} else {
    console.log("every location keeps every rule");
}
