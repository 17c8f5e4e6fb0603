// SPDX-License-Identifier: GPL-3.0-or-later
// The picture: its size in pixels, the projection and the stretch of Europe it shows.
export const width = 1040;
export const height = 900;
export const frameWidth = 3; // dark frame around the picture, part of no province

// Lambert conformal conic, centred on 15 degrees east.
export const centralMeridian = 15;
export const standardParallels = [40, 65];

// Points that must lie just inside the picture: the west edge runs through the first
// group, the east edge through the second, the top through the third and the bottom
// through the fourth, as far as the picture's shape allows; the rest is centred.
export const westAnchors = [[-11.5, 37], [-14.5, 60]];
export const eastAnchors = [[43.5, 40], [40, 67]];
export const northAnchors = [[25, 71.9], [38, 70.8]];
export const southAnchors = [[-6, 34.3], [10, 34.5], [35, 34.0]];

// The middle of the board keeps its true shape and gets more room than the edges.
export const lens = { centre: [5, 50], inner: 900, falloff: 3000 };

// The top-left corner where the program writes the title and the season and stage
// captions: three lines of 12.3 px from 6 px down, from the width of "O" (8.6 px) in. The
// title takes up to 30 bold capitals, the lines below it at most "before adjustments".
// Rectangles from the picture's corner (right and bottom edges, in pixels); the frame
// steps in round them at this distance and leaves the water inside plain.
export const captionText = [
    { right: 249, bottom: 20 },
    { right: 103, bottom: 46 },
];
export const captionPadding = 5;

// The top-right corner where the program draws the centre counts: seven lines of 12.3 px
// from 5 px down, 5.5 widths of "O" (47 px) wide and 5 px from the right edge.
export const centreKey = { left: width - 53, top: 0, right: width, bottom: 97 };
