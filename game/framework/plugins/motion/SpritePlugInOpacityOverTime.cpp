/*
 * Turns elapsed time into a place in a list of opacities and gives the sprite a blend of the two
 * entries around it. The list and the timings are filled in through the registered properties, and
 * Update works from the seconds it has added up so far. Nothing here sets those seconds back to
 * zero.
 */
#include "game/framework/plugins/motion/SpritePlugInOpacityOverTime.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

void RegisterSpritePlugInOpacityOverTime(CClassInfo* classInfo)
{
    auto* const element = new CFloatProperty("Opacities", 0, static_cast<int32_t>(sizeof(float)), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 0.05f);
    classInfo->AddProperty(new CPropertyArrayProperty("Opacities List",
                                                      TATTERLY_MEMBER(CSpritePlugInOpacityOverTime, m_Opacities),
                                                      "m_Opacities", true, element, kPropertyListed));
    classInfo->AddProperty(new CFloatProperty("Seconds To Shift",
                                              TATTERLY_MEMBER(CSpritePlugInOpacityOverTime, m_SecondsToShift),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Debug/Seconds Shifting",
                                              TATTERLY_MEMBER(CSpritePlugInOpacityOverTime, m_SecondsShifting),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInOpacityOverTime, CSpritePlugIn, 1.0f, &RegisterSpritePlugInOpacityOverTime)

void CSpritePlugInOpacityOverTime::Update(CPlugInUpdateInfo& info)
{
    const int32_t count = m_Opacities.GetCount();
    // Without this test an empty list would read entry -1 below.
    if (count == 0) {
        info.m_Done = true;
        return;
    }
    m_SecondsShifting += info.m_Dt;
    // A fade of no time has arrived at once.
    const float fraction =
        m_SecondsToShift > 0.0f ? std::clamp(m_SecondsShifting / m_SecondsToShift, 0.0f, 1.0f) : 1.0f;
    // Three opacities have two gaps: at 0.75 of the time the position is 1.5, halfway between
    // entries 1 and 2.
    const float position = fraction * static_cast<float>(count - 1);
    const int32_t index = FloorToInt(position);
    CSprite* const sprite = GetSprite();
    // The clamped fraction keeps the index at count - 1 or lower, so index + 1 is inside the list
    // here. A single opacity skips this branch and finishes in its first update.
    if (index < count - 1) {
        if (sprite)
            sprite->SetOpacity(Lerp(m_Opacities[index], m_Opacities[index + 1], position - static_cast<float>(index)));
        return;
    }
    if (sprite)
        sprite->SetOpacity(m_Opacities[count - 1]);
    info.m_Done = true;
}
