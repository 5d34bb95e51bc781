// Points, sizes, rectangles, colours and transforms. Lengths are design points, y grows upwards.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace lw {

struct Point {
    float x = 0;
    float y = 0;

    float length() const { return std::sqrt(x * x + y * y); }

    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point operator-() const { return {-x, -y}; }
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

inline float distance(Point a, Point b) {
    return (a - b).length();
}

/// `from` at 0 and `to` at 1, for numbers and points.
template <class T>
constexpr T mix(T from, T to, float t) {
    return from + (to - from) * t;
}

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}

struct Size {
    float width = 0;
    float height = 0;

    constexpr Point center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// Edges belong to the rectangle: two that only touch intersect.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
    static constexpr Rect around(Point center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr Size size() const { return {width, height}; }

    constexpr bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= top(); }
    constexpr bool intersects(const Rect& other) const {
        return right() >= other.x && other.right() >= x && top() >= other.y && other.top() >= y;
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// White, the default, leaves a picture as it is.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

constexpr Color mix(Color from, Color to, float t) {
    const auto channel = [t](float a, float b) { return static_cast<std::uint8_t>(mix(a, b, t)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b)};
}

constexpr Color kBlack{0, 0, 0};
constexpr Color kWhite{255, 255, 255};

/// An affine map: a point goes to xAxis * x + yAxis * y + origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point turn(Point p) const { return xAxis * p.x + yAxis * p.y; }
    constexpr Point apply(Point p) const { return turn(p) + origin; }

    /// The upright box around the mapped rectangle.
    Rect apply(const Rect& rect) const {
        const Size size{std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                        std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height)};
        return Rect::around(apply(rect.center()), size);
    }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.turn(inner.xAxis), outer.turn(inner.yAxis), outer.apply(inner.origin)};
    }
};

}  // namespace lw
