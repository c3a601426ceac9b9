#pragma once

// The time one update of the game's sprites and scripts stands for, whatever the frame took: 1/60 s, in single
// precision, so that counting down by it ends on the same update on every machine.
inline constexpr float kFixedStep = 1.0f / 60.0f;
