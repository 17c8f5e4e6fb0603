// SPDX-License-Identifier: GPL-3.0-or-later
// The coasts of the split-coast provinces: a point (longitude, latitude) on each coast and
// the sea area it faces. A coast's fleet and its letter are placed in the province near
// that point, nearer that sea than any other.
export const coasts = {
    "spa.n": { at: [-5.5, 43.3], sea: "MAO" },
    "spa.s": { at: [-3.0, 36.8], sea: "WES" },
    "stp.n": { at: [40.5, 64.6], sea: "BAR" },
    "stp.s": { at: [30.6, 59.85], sea: "BOT" },
    "bul.e": { at: [27.8, 42.8], sea: "BLA" },
    "bul.s": { at: [25.3, 40.95], sea: "AEG" },
};
