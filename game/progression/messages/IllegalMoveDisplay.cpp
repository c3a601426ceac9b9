/*
 * Keeps a single message with a timer and draws it through a frame overlay layout. Show finds the
 * text and starts the timer, Update counts it up and hides the message when its time is over, and
 * Draw works only in between. A negative timer means hidden, and zero means shown but not yet
 * updated.
 */
#include "game/progression/messages/IllegalMoveDisplay.h"

#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/GeneralObject.h"
#include "game/progression/messages/IllegalMoveMessageOptions.h"

CIllegalMoveMessageOptions& CIllegalMoveDisplay::GetOptions()
{
    return FindGeneralObject<CIllegalMoveMessageOptions>("Illegal Move Options", m_OptionsIndex);
}

void CIllegalMoveDisplay::Show(const char* messageID)
{
    Show(CJString(messageID), nullptr, 0, 0);
}

void CIllegalMoveDisplay::Show(const CJString& messageID, const CTextSubstitutionList* substitutions, int32_t x,
                               int32_t y)
{
    m_Text = GetOptions().FindMessage(messageID);
    if (substitutions)
        m_Text = substitutions->Apply(m_Text);
    if (m_Text.IsNotEmpty())
        m_Timer = 0.0f;
    m_OffsetX = x;
    m_OffsetY = y;
}

void CIllegalMoveDisplay::Update(float dt)
{
    if (m_Timer < 0.0f)
        return;
    m_Timer += dt;
    // Reaching the limit is enough: with 10 seconds and steps of 0.5, the twentieth update hides
    // the message.
    if (m_Timer >= GetOptions().m_SecondsToShowMessage)
        m_Timer = -1.0f;
}

void CIllegalMoveDisplay::Draw(CFrameInterface& frame)
{
    if (!(m_Timer > 0.0f))
        return;
    CFrameOverlayOptions* const layout = GetFrameOverlayOptionsList().GetAt(GetOptions().m_FrameOverlayOptions);
    // Without a layout nothing is drawn, yet Update still runs the timer out.
    if (!layout)
        return;
    CTextSubstitutionList substitutions;
    substitutions.AddString("%s[Message]", m_Text, 0);
    CFrameOverlayDrawParams params;
    params.m_pTarget = &frame;
    params.m_pSubstitutions = &substitutions;
    params.m_Offset = {static_cast<float>(m_OffsetX), static_cast<float>(m_OffsetY)};
    // The message's own timer drives the layout, so its animation starts over with each newly
    // shown text.
    params.m_Time = m_Timer;
    layout->Draw(params);
}

CIllegalMoveDisplay& GetIllegalMoveDisplay()
{
    static CIllegalMoveDisplay display;
    return display;
}
