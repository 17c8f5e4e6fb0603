#include "model/ProvinceAt.h"

namespace wem {

namespace {

float squaredDistance(float u, float v, float x, float y) {
    return (v - y) * (v - y) + (u - x) * (u - x);
}

} // namespace

int ProvinceAt(const Game& game, float u, float v, const std::function<void()>& afterEachProvince) {
    float best = 1e20F;
    int result = 0;
    for (int p = 1; p <= game.provinces.count(); ++p) {
        const Province& province = game.provinces[p];
        for (const float d : {squaredDistance(u, v, province.x2, province.y2),
                              squaredDistance(u, v, province.x1, province.y1)}) {
            if (d < best) {
                best = d;
                result = p;
            }
        }
        if (afterEachProvince) {
            afterEachProvince();
        }
    }
    return result;
}

} // namespace wem
