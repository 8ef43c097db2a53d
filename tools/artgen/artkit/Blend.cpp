#include "Blend.h"

#include <algorithm>

namespace artkit {
namespace {

// Premultiplied compositing of one channel: the mode's mix where both are present, each colour
// alone where the other is transparent.
float multiplyChannel(float s, float d, float sa, float da) {
    return s * d + s * (1.f - da) + d * (1.f - sa);
}
float screenChannel(float s, float d) {
    return s + d - s * d;
}

}  // namespace

Rgba blend(Rgba dst, Rgba src, BlendMode mode) {
    switch (mode) {
        case BlendMode::Normal: {
            float k = 1.f - src.a;
            return {src.r + dst.r * k, src.g + dst.g * k, src.b + dst.b * k, src.a + dst.a * k};
        }
        case BlendMode::Additive:
            return {dst.r + src.r, dst.g + src.g, dst.b + src.b, std::min(1.f, dst.a + src.a)};
        case BlendMode::Multiply:
            return {multiplyChannel(src.r, dst.r, src.a, dst.a), multiplyChannel(src.g, dst.g, src.a, dst.a),
                    multiplyChannel(src.b, dst.b, src.a, dst.a), src.a + dst.a - src.a * dst.a};
        case BlendMode::Screen:
            return {screenChannel(src.r, dst.r), screenChannel(src.g, dst.g), screenChannel(src.b, dst.b),
                    src.a + dst.a - src.a * dst.a};
    }
    return dst;
}

}  // namespace artkit
