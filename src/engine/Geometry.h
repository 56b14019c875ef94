#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

/// A point or an offset in design units; y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
    float width = 0;
    float height = 0;

    bool operator==(const Size&) const = default;
    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr Vec2 middle() const { return {width / 2, height / 2}; }
};

/// Given from its lower left corner. Its edges belong to it.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect around(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    bool operator==(const Rect&) const = default;
    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    constexpr Rect moved(Vec2 offset) const { return {x + offset.x, y + offset.y, width, height}; }
    constexpr Rect extendedUp(float by) const { return {x, y, width, height + by}; }

    /// An empty rectangle holds no point, so a node at scale 0 is never hit.
    constexpr bool contains(Vec2 point) const {
        return !isEmpty() && point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }
    constexpr bool intersects(Rect other) const {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    constexpr Rect intersection(Rect other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(std::min(right(), other.right()) - left, 0.f),
                std::max(std::min(top(), other.top()) - bottom, 0.f)};
    }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    bool operator==(const Color&) const = default;
    constexpr Color operator*(Color other) const {
        return {uint8_t(r * other.r / 255), uint8_t(g * other.g / 255), uint8_t(b * other.b / 255),
                uint8_t(a * other.a / 255)};
    }
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The bounding box of the mapped rectangle.
    constexpr Rect apply(Rect rect) const {
        const Vec2 corner = apply(Vec2{rect.x, rect.y});
        const Vec2 along{a * rect.width, b * rect.width};
        const Vec2 up{c * rect.height, d * rect.height};
        const auto extent = [](float u, float v) { return std::max(u, -u) + std::max(v, -v); };
        return {corner.x + std::min(along.x, 0.f) + std::min(up.x, 0.f),
                corner.y + std::min(along.y, 0.f) + std::min(up.y, 0.f), extent(along.x, up.x), extent(along.y, up.y)};
    }

    /// The map that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = apply(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The point that `apply` maps to `p`. If the map has collapsed, this is a point far from everything.
    constexpr Vec2 undo(Vec2 p) const {
        const float determinant = a * d - b * c;
        if (determinant == 0) return {-1e30f, -1e30f};
        const Vec2 q{p.x - tx, p.y - ty};
        return {(d * q.x - c * q.y) / determinant, (a * q.y - b * q.x) / determinant};
    }
};

}  // namespace engine
