// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the board's data files, and rewriting the four coordinates of prov.dat.
import { readFileSync, renameSync, writeFileSync } from "node:fs";

function splitLines(text) {
    return text.split(/\r\n|\r|\n/);
}

// Splits one line of items at the commas outside double quotes; keeps each item's text
// exactly as written.
function splitItems(line) {
    const items = [];
    let current = "";
    let quoted = false;
    for (const ch of line) {
        if (ch === '"') {
            quoted = !quoted;
        }
        if (ch === "," && !quoted) {
            items.push(current);
            current = "";
        } else {
            current += ch;
        }
    }
    items.push(current);
    return items;
}

function unquote(item) {
    const trimmed = item.trim();
    return trimmed.startsWith('"') && trimmed.endsWith('"') ? trimmed.slice(1, -1) : trimmed;
}

// The records of prov.dat, one per line: { abbrev, home, supplyCentre, name, items }.
export function readProvinces(path) {
    const lines = splitLines(readFileSync(path, "latin1"));
    if (lines[lines.length - 1] === "") {
        lines.pop();
    }
    return lines.map((line, i) => {
        const items = splitItems(line);
        if (items.length !== 8) {
            throw new Error(`${path}:${i + 1}: expected 8 items, found ${items.length}`);
        }
        return {
            abbrev: unquote(items[0]),
            home: unquote(items[1]),
            supplyCentre: Number(items[2]) !== 0,
            name: unquote(items[7]),
            items,
        };
    });
}

// Writes prov.dat again with new label and unit points; every other item stays as it was.
// points[i] = { x1, y1, x2, y2 } for record i.
export function writeProvinceCoordinates(path, provinces, points) {
    const text = provinces
        .map((p, i) => {
            const { x1, y1, x2, y2 } = points[i];
            const coordinates = [x1, y1, x2, y2].map((v) => v.toFixed(4));
            return [...p.items.slice(0, 3), ...coordinates, ...p.items.slice(7)].join(",") + "\r\n";
        })
        .join("");
    writeFileSync(path + ".tmp", text, "latin1");
    renameSync(path + ".tmp", path);
}

// A link file as a map from each location to its neighbours.
export function readLinks(path) {
    const links = new Map();
    for (const line of splitLines(readFileSync(path, "latin1"))) {
        if (line === "") {
            continue;
        }
        const [location, ...neighbours] = line.split(",");
        links.set(location, neighbours.filter((n) => n !== ""));
    }
    return links;
}
