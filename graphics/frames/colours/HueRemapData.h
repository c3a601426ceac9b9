#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One rule of a hue-remapper style sheet: pixels whose hue and saturation lie in the source windows take the
// destination hue, with their saturation and lightness scaled.
class CHueRemapData : public CObject {
    TATTERLY_DECLARE_CLASS(CHueRemapData)

public:
    CHueRemapData() { ConstructMembers(); }
    ~CHueRemapData() override { DestroyMembers(); }

    // Whether the colour (channels 0..255) matched; a matched colour is replaced by the remapped one.
    bool Apply(int32_t& red, int32_t& green, int32_t& blue) const;

    // Degrees.
    float m_SourceHue = 0.0f;
    // Half the width of the hue window, degrees.
    float m_SourceHueError = 15.0f;
    // 0..1.
    float m_SourceSaturation = 0.01f;
    float m_SourceSaturationError = 1.0f;
    // Degrees; replaces the pixel's hue.
    float m_DestHue = 180.0f;
    // Factors on the pixel's saturation and lightness.
    float m_DestSaturation = 1.0f;
    float m_DestLightness = 1.0f;
};
