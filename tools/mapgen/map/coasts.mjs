// Where each coast of a split-coast province lies (longitude, latitude on that coast): its
// fleet and its letter are placed near this point, inside the province.
export const coastAnchors = {
    "spa.n": [-5.5, 43.3],
    "spa.s": [-3.0, 36.8],
    "stp.n": [37.0, 67.8],
    "stp.s": [29.5, 60.1],
    "bul.e": [27.8, 42.8],
    "bul.s": [25.3, 40.95],
};
