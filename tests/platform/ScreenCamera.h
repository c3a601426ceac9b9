#pragma once

#include "platform/gpu/GpuMatrix.h"

// The screen's 2D camera for a display of the game's own shape: the game area flipped to y down, its centre moved
// onto the axis and half a pixel off it, pushed to the camera distance and seen in perspective.
inline platform::GpuMatrix ScreenCamera(float gameWidth, float gameHeight)
{
    constexpr float kNear = 1, kFar = 100000, kDistance = 500;
    using namespace platform;
    return MultiplyMatrices(
        MultiplyMatrices(ScalingMatrix(1, -1, 1),
                         TranslationMatrix(-(gameWidth * 0.5f + 0.5f), gameHeight * 0.5f + 0.5f, kDistance)),
        PerspectiveMatrixLH(gameWidth * kNear / kDistance, gameHeight * kNear / kDistance, kNear, kFar));
}
