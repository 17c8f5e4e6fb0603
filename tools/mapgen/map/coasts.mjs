// Where each coast of a split-coast province lies (longitude, latitude on that coast): its
// fleet and its letter are placed near this point, inside the province.
export const coastAnchors = {
    "spa.n": [-5.5, 43.3],
    "spa.s": [-3.0, 36.8],
    "stp.n": [40.5, 64.6],
    "stp.s": [30.6, 59.85],
    "bul.e": [27.8, 42.8],
    "bul.s": [25.3, 40.95],
};
