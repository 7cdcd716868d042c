#pragma once

inline namespace Platform {

/// The point a share `t` of the way from `b` to `c`, on a smooth curve that comes from `a` and goes on to `d`.
template <class Point>
Point CatmullRom(Point a, Point b, Point c, Point d, float t) {
  return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}
