// SPDX-License-Identifier: GPL-3.0-or-later
// Grid algorithms on row-major arrays of width x height cells.

const NEIGHBOURS_8 = [
    [1, 0, 10], [-1, 0, 10], [0, 1, 10], [0, -1, 10],
    [1, 1, 14], [1, -1, 14], [-1, 1, 14], [-1, -1, 14],
];

// Grows the seeds over the grid: every cell whose zone equals a seed's zone and that can
// be reached from it through cells of that zone gets the label of the nearest such seed.
// Steps cost 10 (straight) or 14 (diagonal) times the cell's weight (about 1), so borders
// between seeds wander a little where the weights vary. Dial's bucket queue keeps it fast.
// seeds: [{ cell, label }]; returns labels (0 where nothing reached).
export function growSeeds(width, height, zone, seeds, weight) {
    const size = width * height;
    const label = new Uint8Array(size);
    const dist = new Int32Array(size).fill(0x7fffffff);
    const maxStep = Math.ceil(14 * 1.5) + 1;
    const buckets = Array.from({ length: maxStep + 1 }, () => []);
    let pending = 0;
    for (const seed of seeds) {
        if (dist[seed.cell] !== 0) {
            dist[seed.cell] = 0;
            label[seed.cell] = seed.label;
            buckets[0].push(seed.cell);
            ++pending;
        }
    }
    for (let d = 0; pending > 0; ++d) {
        const bucket = buckets[d % buckets.length];
        while (bucket.length > 0) {
            const cell = bucket.pop();
            --pending;
            if (dist[cell] !== d) {
                continue;
            }
            const x = cell % width;
            const y = (cell - x) / width;
            for (const [dx, dy, step] of NEIGHBOURS_8) {
                const nx = x + dx;
                const ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                    continue;
                }
                const next = ny * width + nx;
                if (zone[next] !== zone[cell]) {
                    continue;
                }
                const nd = d + Math.max(1, Math.round(step * weight[next]));
                if (nd < dist[next]) {
                    dist[next] = nd;
                    label[next] = label[cell];
                    buckets[nd % buckets.length].push(next);
                    ++pending;
                }
            }
        }
    }
    return label;
}

// Labels the 8-connected components of cells for which member(cell) is true. Returns
// { component (Int32Array, -1 outside), sizes }.
export function components(width, height, member) {
    const size = width * height;
    const component = new Int32Array(size).fill(-1);
    const sizes = [];
    const stack = [];
    for (let start = 0; start < size; ++start) {
        if (component[start] !== -1 || !member(start)) {
            continue;
        }
        const id = sizes.length;
        let count = 0;
        component[start] = id;
        stack.push(start);
        while (stack.length > 0) {
            const cell = stack.pop();
            ++count;
            const x = cell % width;
            const y = (cell - x) / width;
            for (const [dx, dy] of NEIGHBOURS_8) {
                const nx = x + dx;
                const ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) {
                    continue;
                }
                const next = ny * width + nx;
                if (component[next] === -1 && member(next)) {
                    component[next] = id;
                    stack.push(next);
                }
            }
        }
        sizes.push(count);
    }
    return { component, sizes };
}

// Smooth value noise in about [-1, 1]: a few octaves of bilinearly blended random values
// on coarse lattices, from a fixed seed so that every run gives the same map.
export function valueNoise(width, height, cellSize, octaves, seed) {
    let state = seed >>> 0;
    const random = () => {
        state = (state * 1664525 + 1013904223) >>> 0;
        return state / 4294967296;
    };
    const out = new Float32Array(width * height);
    let amplitude = 1;
    let total = 0;
    for (let o = 0; o < octaves; ++o) {
        const step = cellSize / 2 ** o;
        const cols = Math.ceil(width / step) + 2;
        const rows = Math.ceil(height / step) + 2;
        const lattice = Float32Array.from({ length: cols * rows }, () => random() * 2 - 1);
        for (let y = 0; y < height; ++y) {
            const fy = y / step;
            const y0 = Math.floor(fy);
            const ty = fy - y0;
            const sy = ty * ty * (3 - 2 * ty);
            for (let x = 0; x < width; ++x) {
                const fx = x / step;
                const x0 = Math.floor(fx);
                const tx = fx - x0;
                const sx = tx * tx * (3 - 2 * tx);
                const a = lattice[y0 * cols + x0];
                const b = lattice[y0 * cols + x0 + 1];
                const c = lattice[(y0 + 1) * cols + x0];
                const d = lattice[(y0 + 1) * cols + x0 + 1];
                out[y * width + x] +=
                    amplitude * (a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy);
            }
        }
        total += amplitude;
        amplitude /= 2;
    }
    for (let i = 0; i < out.length; ++i) {
        out[i] /= total;
    }
    return out;
}
