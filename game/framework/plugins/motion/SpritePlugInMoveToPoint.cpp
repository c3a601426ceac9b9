/*
 * Moves the sprite to a fixed point over a set time, easing the motion. Update notes where the
 * sprite stands before any time has passed, then places it between that point and the destination
 * by the eased fraction of the travel time. Positions are worked out from the two end points
 * rather than added up, so rounding does not build up.
 */
#include "game/framework/plugins/motion/SpritePlugInMoveToPoint.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInMoveToPoint(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CFloatProperty("Travel Time", "Seconds",
                                              TATTERLY_MEMBER(CSpritePlugInMoveToPoint, m_TravelTime), kPropertyListed,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Ease In Out", TATTERLY_MEMBER(CSpritePlugInMoveToPoint, m_EaseInOut),
                                              kPropertyListed, 0.2f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFPointProperty("Destination", TATTERLY_MEMBER(CSpritePlugInMoveToPoint, m_Destination),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFPointProperty("Coming From", TATTERLY_MEMBER(CSpritePlugInMoveToPoint, m_ComingFrom),
                                               kPropertyHidden, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFloatProperty("Seconds Passed",
                                              TATTERLY_MEMBER(CSpritePlugInMoveToPoint, m_SecondsPassed),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInMoveToPoint, CSpritePlugIn, 1.0f, &RegisterSpritePlugInMoveToPoint)

void CSpritePlugInMoveToPoint::Update(CPlugInUpdateInfo& info)
{
    CSprite* const sprite = GetSprite();
    if (!sprite)
        return;
    // Must come before the time is advanced, as a time of 0 is the only sign that the move has not
    // begun.
    if (m_SecondsPassed <= 0.0f)
        m_ComingFrom = sprite->GetPosition();
    m_SecondsPassed += info.m_Dt;
    // A travel time of 0 arrives here in the first update, which also keeps the division below
    // from dividing by 0.
    if (m_TravelTime <= m_SecondsPassed) {
        info.m_Done = true;
        // Sets the destination itself, so the sprite ends exactly on it however far the last step
        // overshot the time.
        sprite->SetPosition(m_Destination.m_X, m_Destination.m_Y);
        return;
    }
    // One second into a travel time of 4 gives 0.25, which is then eased before it is used for
    // both axes.
    const float t = EaseInOut(m_SecondsPassed / m_TravelTime, m_EaseInOut);
    sprite->SetPosition(Lerp(m_ComingFrom.m_X, m_Destination.m_X, t), Lerp(m_ComingFrom.m_Y, m_Destination.m_Y, t));
}
