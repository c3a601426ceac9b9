#pragma once

#include <cstdint>

// Table-driven square root, sine and cosine for per-sprite and per-pixel work, and the small rounding, interpolation
// and easing helpers the game, the blitter and the toolkit use every frame. All single precision.

// About 7 bits of mantissa; 0 for 0. The sign is ignored.
float FastSqrt(float x);

// The angle brought into [0, 2 pi] by whole turns; anything that is not a finite number gives 0.
float NormalizeAngle(float radians);

// From tables of 4001 steps over a turn: the step at or below the angle.
float Sin(float radians);
void SinCos(float radians, float* sine, float* cosine);

// Results beyond the 32-bit range are clamped to it; NaN gives 0.
int32_t FloorToInt(float x);
int32_t CeilToInt(float x);
// Toward zero; a float beyond the 32-bit range (say, from a degenerate slope) saturates.
int32_t TruncateToInt(float x);
// A 64-bit result brought into the 32-bit range, as pixel coordinates worked out from sizes in files are.
int32_t SaturateToInt32(int64_t x);
float CeilF(float x);

// The number of bits up to the highest set bit; 0 for 0.
int32_t BitLength(uint32_t a);

float Lerp(float a, float b, float t);

// The nearest whole percent of a fraction, except that a value just above 0 shows as 1 and one just below 1 as 99.
int32_t ToPercent(float x);

// x rounded to the given number of decimal places (negative places round to tens, hundreds, ...).
float RoundToDecimals(float x, float places);

// t in [0, 1] mapped onto [0, 1]: a sine-shaped acceleration until accelerateUntil, constant speed, and a sine-shaped
// deceleration from decelerateFrom (accelerateUntil <= decelerateFrom).
float Ease(float t, float accelerateUntil, float decelerateFrom);
// Ease with the same fraction of acceleration and deceleration at both ends.
float EaseInOut(float t, float fraction);

// from moved towards to by at most step, never past it.
float StepTowards(float from, float to, float step);
