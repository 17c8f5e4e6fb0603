// SPDX-License-Identifier: GPL-3.0-or-later
// Which land goes where. Every country of the atlas (by its name there) belongs to one
// zone: a zone that is a single province takes all of its land, a zone of several
// provinces is shared out by the seeds, and the "impassable" zone belongs to no province.
// Land of countries not listed is in the "continent" zone.
export const countryZones = {
    "United Kingdom": "britain",
    "Isle of Man": "impassable",
    Jersey: "impassable",
    Guernsey: "impassable",
    France: "france",
    Monaco: "france",
    Italy: "italy",
    "San Marino": "italy",
    Vatican: "italy",
    Spain: "spa",
    Andorra: "spa",
    Gibraltar: "spa",
    Portugal: "por",
    Belgium: "bel",
    Luxembourg: "bel",
    Netherlands: "hol",
    Denmark: "den",
    Norway: "nwy",
    Sweden: "swe",
    Finland: "fin",
    Albania: "alb",
    Tunisia: "tun",
    Morocco: "naf",
    Algeria: "naf",
    "W. Sahara": "naf",
    Switzerland: "impassable",
    Liechtenstein: "impassable",
    Ireland: "impassable",
    Iceland: "impassable",
    "Faeroe Is.": "impassable",
    Greenland: "impassable",
    Åland: "impassable",
    Malta: "impassable",
    Cyprus: "impassable",
    "N. Cyprus": "impassable",
    Libya: "impassable",
    Egypt: "impassable",
    Iraq: "impassable",
    Iran: "impassable",
    "Saudi Arabia": "impassable",
    Jordan: "impassable",
    Kuwait: "impassable",
    Azerbaijan: "impassable",
    Kazakhstan: "impassable",
    Turkmenistan: "impassable",
};

// Areas (longitude, latitude polygons) whose land changes zone, for borders of 1901 that
// modern countries do not follow: Trentino and South Tyrol were Austrian.
export const zoneOverrides = [
    {
        zone: "continent",
        from: "italy",
        polygon: [[10.45, 46.6], [10.55, 46.1], [10.8, 45.8], [11.2, 45.85], [11.65, 45.95],
                  [11.9, 46.2], [12.45, 46.55], [12.6, 47.2], [10.3, 47.2]],
    },
];

// Water that is part of no sea area: the Sea of Marmara and its straits lie inside
// Constantinople, and the narrows of the Danish straits keep the Skagerrak and the Baltic
// apart (fleets pass through Denmark).
export const inlandWater = [
    [[26.1, 40.0], [26.5, 40.75], [27.4, 41.15], [29.1, 41.3], [29.4, 41.2], [30.1, 40.85],
     [29.2, 40.15], [27.5, 40.2], [26.4, 39.9]],
    [[12.4, 55.98], [12.9, 55.98], [12.9, 56.12], [12.4, 56.12]],
    [[10.7, 55.28], [11.3, 55.28], [11.3, 55.42], [10.7, 55.42]],
    [[9.5, 55.42], [10.0, 55.42], [10.0, 55.58], [9.5, 55.58]],
];

// Islands that are no province: the whole island containing the point is impassable.
export const impassableIslands = {
    Ireland: [-8.0, 53.3],
    Corsica: [9.05, 42.15],
    Sardinia: [9.0, 40.0],
    Sicily: [14.0, 37.5],
    Mallorca: [2.95, 39.6],
    Menorca: [4.1, 39.95],
    Ibiza: [1.4, 38.98],
    Crete: [24.9, 35.2],
    Gotland: [18.5, 57.45],
    Bornholm: [14.9, 55.12],
};

// Islands without a seed of their own join the nearest province when they are this small
// (pixels) and this close to it (pixels); other such islands are impassable.
export const smallIslandArea = 40;
export const smallIslandDistance = 5;
