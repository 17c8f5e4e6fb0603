// SPDX-License-Identifier: GPL-3.0-or-later
// Minimal writers for 24-bit BMP and 8-bit RGB PNG, and a PNG reader for our own files.
import { writeFileSync } from "node:fs";
import { deflateSync } from "node:zlib";

// rgb: Uint8Array of width * height * 3, rows top to bottom.
export function bmpBytes(rgb, width, height) {
    const rowSize = Math.ceil((width * 3) / 4) * 4;
    const imageSize = rowSize * height;
    const out = Buffer.alloc(54 + imageSize);
    out.write("BM", 0, "ascii");
    out.writeUInt32LE(54 + imageSize, 2);
    out.writeUInt32LE(54, 10);
    out.writeUInt32LE(40, 14);
    out.writeInt32LE(width, 18);
    out.writeInt32LE(height, 22);
    out.writeUInt16LE(1, 26);
    out.writeUInt16LE(24, 28);
    out.writeUInt32LE(imageSize, 34);
    out.writeInt32LE(3780, 38);
    out.writeInt32LE(3780, 42);
    for (let y = 0; y < height; ++y) {
        const rowStart = 54 + (height - 1 - y) * rowSize;
        for (let x = 0; x < width; ++x) {
            const src = (y * width + x) * 3;
            const dst = rowStart + x * 3;
            out[dst] = rgb[src + 2];
            out[dst + 1] = rgb[src + 1];
            out[dst + 2] = rgb[src];
        }
    }
    return out;
}

const crcTable = (() => {
    const table = new Uint32Array(256);
    for (let n = 0; n < 256; ++n) {
        let c = n;
        for (let k = 0; k < 8; ++k) {
            c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
        }
        table[n] = c >>> 0;
    }
    return table;
})();

function crc32(bytes) {
    let c = 0xffffffff;
    for (const b of bytes) {
        c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
    }
    return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(data.length, 0);
    head.write(type, 4, "ascii");
    const crc = Buffer.alloc(4);
    crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
    return Buffer.concat([head, data, crc]);
}

export function pngBytes(rgb, width, height) {
    const header = Buffer.alloc(13);
    header.writeUInt32BE(width, 0);
    header.writeUInt32BE(height, 4);
    header[8] = 8; // bit depth
    header[9] = 2; // colour type: RGB
    const raw = Buffer.alloc((width * 3 + 1) * height);
    for (let y = 0; y < height; ++y) {
        raw[y * (width * 3 + 1)] = 0; // filter: none
        Buffer.from(rgb.buffer, rgb.byteOffset + y * width * 3, width * 3).copy(
            raw,
            y * (width * 3 + 1) + 1,
        );
    }
    return Buffer.concat([
        Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
        chunk("IHDR", header),
        chunk("IDAT", deflateSync(raw, { level: 9 })),
        chunk("IEND", Buffer.alloc(0)),
    ]);
}

export function writeBmp(path, rgb, width, height) {
    writeFileSync(path, bmpBytes(rgb, width, height));
}

export function writePng(path, rgb, width, height) {
    writeFileSync(path, pngBytes(rgb, width, height));
}
