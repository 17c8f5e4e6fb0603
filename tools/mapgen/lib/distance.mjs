// SPDX-License-Identifier: GPL-3.0-or-later
// Exact Euclidean distance transform (Felzenszwalb and Huttenlocher): squared distance of
// every cell to the nearest cell where source is true.

function transform1d(f, n, d, v, z) {
    let k = 0;
    v[0] = 0;
    z[0] = -Infinity;
    z[1] = Infinity;
    for (let q = 1; q < n; ++q) {
        let s = (f[q] + q * q - (f[v[k]] + v[k] * v[k])) / (2 * q - 2 * v[k]);
        while (s <= z[k]) {
            --k;
            s = (f[q] + q * q - (f[v[k]] + v[k] * v[k])) / (2 * q - 2 * v[k]);
        }
        ++k;
        v[k] = q;
        z[k] = s;
        z[k + 1] = Infinity;
    }
    k = 0;
    for (let q = 0; q < n; ++q) {
        while (z[k + 1] < q) {
            ++k;
        }
        d[q] = (q - v[k]) * (q - v[k]) + f[v[k]];
    }
}

export function squaredDistance(width, height, source) {
    const big = 1e20;
    const out = new Float64Array(width * height);
    const n = Math.max(width, height);
    const f = new Float64Array(n);
    const d = new Float64Array(n);
    const v = new Int32Array(n);
    const z = new Float64Array(n + 1);
    for (let x = 0; x < width; ++x) {
        for (let y = 0; y < height; ++y) {
            f[y] = source[y * width + x] ? 0 : big;
        }
        transform1d(f, height, d, v, z);
        for (let y = 0; y < height; ++y) {
            out[y * width + x] = d[y];
        }
    }
    for (let y = 0; y < height; ++y) {
        for (let x = 0; x < width; ++x) {
            f[x] = out[y * width + x];
        }
        transform1d(f, width, d, v, z);
        for (let x = 0; x < width; ++x) {
            out[y * width + x] = d[x];
        }
    }
    return out;
}
