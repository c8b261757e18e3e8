// How the generators compute. Working values are floats; every assignment evaluates its
// right-hand side in x87 extended precision (64-bit mantissa) from the stored values of
// its operands, and rounds the result to single precision once, when it stores it.
// Nothing is kept wider from one assignment to the next, so each stored value, and with
// it every planet's position, is the same on every build. Write each right-hand side
// with an EXTENDED first operand in every bracket, so that no part of it is evaluated in
// float or double.
#pragma once

#include <cstdint>
#include <limits>

#if defined(__FAST_MATH__)
#error "The generators must not be built with -ffast-math: it changes the stored positions"
#endif

using EXTENDED = long double;
static_assert(std::numeric_limits<EXTENDED>::digits == 64,
              "the generators' positions are those of x87 extended precision");

inline constexpr double PI = 3.141592653589793;
// The full turn as a single-precision value, 6.2831854820251465.
inline constexpr float FULL_TURN = static_cast<float>(2 * PI);

// Degrees (0 to 360) as radians: iDegrees / 180.0 * pi, stored single.
float RadiansOf(int16_t iDegrees);
