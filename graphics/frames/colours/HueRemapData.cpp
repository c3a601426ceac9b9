/*
 * Describes one remapping rule to the property system and applies it to a single colour. Apply
 * converts the colour to integer hue, lightness and saturation, tests saturation and then hue
 * against the source windows, and converts back with the destination values. A colour that fails
 * either test is left untouched.
 */
#include "graphics/frames/colours/HueRemapData.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/frames/colours/HlsColor.h"

#include <algorithm>

namespace {

void RegisterHueRemapData(CClassInfo* classInfo)
{
    classInfo->SetCategory("Hue Remapper");
    // TATTERLY_MEMBER fills both offset and size. The default values repeat the member
    // initialisers in the class, so change them together.
    struct SRule {
        const char* name;
        int32_t offset;
        int32_t size;
        float defaultValue;
        float maximum;
        float step;
    } const rules[] = {
        {"Source Hue", TATTERLY_MEMBER(CHueRemapData, m_SourceHue), 0.0f, 360.0f, 1.0f},
        {"Source Hue Error", TATTERLY_MEMBER(CHueRemapData, m_SourceHueError), 15.0f, 360.0f, 1.0f},
        {"Source Saturation", TATTERLY_MEMBER(CHueRemapData, m_SourceSaturation), 0.01f, 1.0f, 0.05f},
        {"Source Saturation Error", TATTERLY_MEMBER(CHueRemapData, m_SourceSaturationError), 1.0f, 1.0f, 0.05f},
        {"Dest Hue", TATTERLY_MEMBER(CHueRemapData, m_DestHue), 180.0f, 360.0f, 1.0f},
        {"Dest Saturation", TATTERLY_MEMBER(CHueRemapData, m_DestSaturation), 1.0f, 2.0f, 0.05f},
        {"Dest Lightness", TATTERLY_MEMBER(CHueRemapData, m_DestLightness), 1.0f, 2.0f, 0.05f},
    };
    for (const SRule& rule : rules)
        classInfo->AddProperty(new CFloatProperty(rule.name, rule.offset, rule.size, kPropertyListed, rule.defaultValue,
                                                  nullptr, 0.0f, rule.maximum, rule.step));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHueRemapData, CObject, 1.0f, &RegisterHueRemapData)

bool CHueRemapData::Apply(int32_t& red, int32_t& green, int32_t& blue) const
{
    int32_t lightness = 0;
    int32_t saturation = 0;
    int32_t hue = 0;
    RgbToHslInt(red, green, blue, lightness, saturation, hue);
    // Inclusive at both ends. The defaults 0.01 and 1 span -252.45 to 257.55, so every saturation
    // passes, greys included; a grey then enters the hue test as hue 0.
    const float low = m_SourceSaturation * 255.0f - m_SourceSaturationError * 255.0f;
    const float high = m_SourceSaturation * 255.0f + m_SourceSaturationError * 255.0f;
    if (static_cast<float>(saturation) < low || static_cast<float>(saturation) > high)
        return false;
    // The difference is taken the short way round the circle: source 355 and hue 5 give 350, which
    // becomes -10 and fits a window of 15.
    int32_t d = static_cast<int32_t>(m_SourceHue) - hue;
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    // Strict on both sides: a window of 15 reaches 14 degrees either way.
    const int32_t window = static_cast<int32_t>(m_SourceHueError);
    // A window below 1 truncates to 0 and matches nothing; one above 180 lets every hue through.
    if (d <= -window || d >= window)
        return false;
    // A grey has saturation 0, which no factor can raise, so it stays grey and changes in
    // lightness alone.
    const int32_t newSaturation =
        std::min(static_cast<int32_t>(static_cast<float>(saturation) * m_DestSaturation), 255);
    const int32_t newLightness = std::min(static_cast<int32_t>(static_cast<float>(lightness) * m_DestLightness), 255);
    HslToRgbInt(newLightness, newSaturation, static_cast<int32_t>(m_DestHue), red, green, blue);
    // Rounding can overshoot by one: lightness 255 with saturation 255 gives 510 - 254 = 256,
    // which would become 0 when the caller narrows it to a byte.
    red = std::min(red, 255);
    green = std::min(green, 255);
    blue = std::min(blue, 255);
    return true;
}
