#pragma once

#include "graphics/frames/screen/Matrix3D.h"

#include <cstdint>

// The fixed 2D camera: how the game area maps onto the back buffer. The view always has the display's shape and
// holds the whole game area, centred, so a display of another shape shows bars beside or above it.
struct C3DViewSettings {
    bool m_Chosen = false;
    uint32_t m_DisplayWidth = 10;
    uint32_t m_DisplayHeight = 10;
    float m_OffsetX = 0.0f;
    float m_SafeZonePercentage = 90.0f;
    float m_NearPlane = 1.0f;
    float m_FarPlane = 100000.0f;
    float m_CameraDistance = 500.0f;
    uint32_t m_DesktopWidth = 0;
    uint32_t m_DesktopHeight = 0;
    // Game point to clip space, half a pixel off so that texel centres meet pixel centres.
    C3DMatrix m_Combined;

    // The back-buffer size for a mode, from the desktop size, the game size and the setting "Full screen uses
    // Desktop Resolution".
    void ChooseDisplaySize(bool fullScreen, int32_t gameWidth, int32_t gameHeight);
    // The camera for the game size on the chosen display size.
    C3DMatrix BuildProjection(int32_t gameWidth, int32_t gameHeight) const;
    void SetupTransforms(int32_t gameWidth, int32_t gameHeight);

    // Game point to the window's pixel, and the window's pixel to the game point drawn there (bars left out).
    void ProjectPoint(float& x, float& y) const;
    void MapDisplayToGame(float& x, float& y) const;

private:
    // The view, in game pixels, that fills the display.
    void GetViewSize(float gameWidth, float gameHeight, float& viewWidth, float& viewHeight) const;
};

C3DViewSettings& Get3DViewSettings();

class CDisplayMapping;
// The view's mapping between the game area and the window's pixels, for the mouse state.
CDisplayMapping& GetViewDisplayMapping();
