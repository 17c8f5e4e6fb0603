// SPDX-License-Identifier: GPL-3.0-or-later
// The projection of the picture and the atlas data projected onto a sample grid.
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { geoConicConformalRaw, geoProjection, geoRotation } from "d3-geo";
import { feature } from "topojson-client";

import { fillRings, projectRings } from "./raster.mjs";

const require = createRequire(import.meta.url);

export function loadCountries() {
    const topology = JSON.parse(readFileSync(require.resolve("world-atlas/countries-50m.json")));
    return feature(topology, topology.objects.countries).features;
}

const EARTH_RADIUS_KM = 6371;
const RADIANS = Math.PI / 180;

// A lens on a plane projection: within inner (km) of the centre the map keeps its scale;
// beyond, distances from the centre grow ever more slowly (falloff, km), so the dense
// middle of the board gets more room than its edges without changing shapes there.
function withLens(raw, centre, inner, falloff) {
    const r1 = inner / EARTH_RADIUS_KM;
    const l = falloff / EARTH_RADIUS_KM;
    const forward = (lambda, phi) => {
        const [x, y] = raw(lambda, phi);
        const dx = x - centre[0];
        const dy = y - centre[1];
        const r = Math.hypot(dx, dy);
        if (r <= r1) {
            return [x, y];
        }
        const g = r1 + l * Math.log(1 + (r - r1) / l);
        return [centre[0] + (dx * g) / r, centre[1] + (dy * g) / r];
    };
    return forward;
}

function planeProjection(frame) {
    const [p0, p1] = frame.standardParallels.map((p) => p * RADIANS);
    const raw = geoConicConformalRaw(p0, p1);
    if (!frame.lens) {
        return geoProjection(raw).rotate([-frame.centralMeridian, 0]);
    }
    const rotate = geoRotation([-frame.centralMeridian, 0]);
    const [cl, cp] = rotate(frame.lens.centre);
    const centre = raw(cl * RADIANS, cp * RADIANS);
    return geoProjection(withLens(raw, centre, frame.lens.inner, frame.lens.falloff))
        .rotate([-frame.centralMeridian, 0]);
}

// A projection onto a picture of width x height pixels, magnified by factor.
export function makeProjection(frame, factor) {
    const projection = planeProjection(frame).scale(1000).translate([0, 0]);
    const xs = (points) => points.map((p) => projection(p)[0]);
    const ys = (points) => points.map((p) => projection(p)[1]);
    const x0 = Math.min(...xs(frame.westAnchors));
    const x1 = Math.max(...xs(frame.eastAnchors));
    const y0 = Math.min(...ys(frame.northAnchors));
    const y1 = Math.max(...ys(frame.southAnchors));
    const k = Math.min(frame.width / (x1 - x0), frame.height / (y1 - y0));
    const xOffset = (frame.width - (x1 - x0) * k) / 2;
    const yOffset = (frame.height - (y1 - y0) * k) / 2;
    projection
        .scale(1000 * k * factor)
        .translate([(xOffset - x0 * k) * factor, (yOffset - y0 * k) * factor])
        .clipExtent([
            [0, 0],
            [frame.width * factor, frame.height * factor],
        ]);
    return projection;
}

// Country index + 1 of every sample (0 for water).
export function rasterizeCountries(countries, projection, width, height) {
    const grid = new Uint16Array(width * height);
    countries.forEach((country, i) => {
        fillRings(projectRings(projection, country), grid, width, height, i + 1);
    });
    return grid;
}

// 1 for every sample inside the polygon of (longitude, latitude) points. The polygons are
// small, so their edges are drawn straight in the picture.
export function rasterizePolygon(polygon, projection, width, height) {
    const mask = new Uint8Array(width * height);
    fillRings([polygon.map((p) => projection(p))], mask, width, height, 1);
    return mask;
}
