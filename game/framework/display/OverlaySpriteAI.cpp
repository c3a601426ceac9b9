/*
 * Plays a frame overlay on a clock that the sprite's updates advance and its draws read.
 */
#include "game/framework/display/OverlaySpriteAI.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayDrawParams.h"

namespace {

void RegisterOverlaySpriteAI(CClassInfo* classInfo)
{
    // The overlay is listed as a property, while the running clock is registered as hidden.
    classInfo->AddProperty(new CPObjectProperty("Overlay", TATTERLY_MEMBER(COverlaySpriteAI, m_Overlay),
                                                CFrameOverlay::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFloatProperty("Num Seconds Showing",
                                              TATTERLY_MEMBER(COverlaySpriteAI, m_NumSecondsShowing), kPropertyHidden,
                                              0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(COverlaySpriteAI, CSpriteAI, 1.0f, &RegisterOverlaySpriteAI)

void COverlaySpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    // The rest of the chain is updated before the clock moves. Steps add up in seconds, so four
    // updates of 0.25 put the overlay at time 1.
    ForwardUpdate(record);
    m_NumSecondsShowing += record.m_Dt;
}

void COverlaySpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    // Without an overlay or a target nothing is drawn, but the clock still runs in Update.
    if (!m_Overlay || !record.m_Proxy)
        return;
    CFrameOverlayDrawParams params;
    params.m_pTarget = record.m_Proxy;
    params.m_Time = m_NumSecondsShowing;
    m_Overlay->Draw(params);
}
