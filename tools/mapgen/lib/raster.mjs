// SPDX-License-Identifier: GPL-3.0-or-later
// Scanline filling of projected polygons onto a sample grid.
import { geoPath } from "d3-geo";

// Collects the rings d3 produces for a feature, in grid coordinates.
class RingCollector {
    constructor() {
        this.rings = [];
        this.current = null;
    }
    moveTo(x, y) {
        this.current = [[x, y]];
        this.rings.push(this.current);
    }
    lineTo(x, y) {
        this.current.push([x, y]);
    }
    closePath() {
        this.current = null;
    }
    arc() {}
}

export function projectRings(projection, feature) {
    const collector = new RingCollector();
    geoPath(projection, collector)(feature);
    return collector.rings.filter((ring) => ring.length >= 3);
}

// Fills the rings (even-odd rule) into mask, a Uint8Array of width * height samples, with
// value. A sample is inside when its centre is.
export function fillRings(rings, mask, width, height, value) {
    const edges = [];
    for (const ring of rings) {
        for (let i = 0; i < ring.length; ++i) {
            const [x0, y0] = ring[i];
            const [x1, y1] = ring[(i + 1) % ring.length];
            if (y0 !== y1) {
                edges.push(y0 < y1 ? [x0, y0, x1, y1] : [x1, y1, x0, y0]);
            }
        }
    }
    edges.sort((a, b) => a[1] - b[1]);
    const active = [];
    let next = 0;
    for (let row = 0; row < height; ++row) {
        const y = row + 0.5;
        while (next < edges.length && edges[next][1] <= y) {
            active.push(edges[next++]);
        }
        const crossings = [];
        for (let i = active.length - 1; i >= 0; --i) {
            const [x0, y0, x1, y1] = active[i];
            if (y1 <= y) {
                active.splice(i, 1);
            } else if (y0 <= y) {
                crossings.push(x0 + ((y - y0) * (x1 - x0)) / (y1 - y0));
            }
        }
        crossings.sort((a, b) => a - b);
        for (let k = 0; k + 1 < crossings.length; k += 2) {
            const from = Math.max(0, Math.ceil(crossings[k] - 0.5));
            const to = Math.min(width - 1, Math.floor(crossings[k + 1] - 0.5));
            mask.fill(value, row * width + from, row * width + to + 1);
        }
    }
}
