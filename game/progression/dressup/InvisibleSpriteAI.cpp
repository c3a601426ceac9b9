/*
 * Gives the dress-up screen click areas that have a size but no picture of their own, and the
 * actions behind them. The base class tests a mouse press against its rectangle and calls OnClick,
 * which each button overrides. One button flips the shared swap flag; the others change the
 * current subject's style, mood or outfit and then save it to the profile, doing nothing when
 * there is no subject.
 */
#include "game/progression/dressup/InvisibleSpriteAI.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Character.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/dressup/Mannequin.h"

namespace {

void RegisterInvisibleSpriteAI(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPointProperty("Size", TATTERLY_MEMBER(CInvisibleSpriteAI, m_Size), kPropertyListed, 0,
                                              0, nullptr));
}

// Both lists offer the same character library; OnClick picks between the two by the subject's sex.
void RegisterCharacterTestButton(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Male Character",
                                             TATTERLY_MEMBER(CCharacterTestButtonSpriteAI, m_MaleCharacter),
                                             GetCharacterArray(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Female Character",
                                             TATTERLY_MEMBER(CCharacterTestButtonSpriteAI, m_FemaleCharacter),
                                             GetCharacterArray(), kPropertyListed, nullptr, nullptr));
}

// An index outside the library, or an empty entry, counts as not female.
bool IsFemaleStyle(int32_t style)
{
    CCustomerStyleSheetArray& styles = *GetCustomerStyleSheetArray();
    const CCustomerStyleSheet* const sheet =
        style >= 0 && static_cast<uint32_t>(style) < styles.GetCount() ? styles.GetAt(style) : nullptr;
    return sheet && sheet->m_IsFemale;
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CInvisibleSpriteAI, CButtonSpriteAI, 1.0f, &RegisterInvisibleSpriteAI)
TATTERLY_IMPLEMENT_CLASS(CCrossDressButtonSpriteAI, CInvisibleSpriteAI, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CCustomerChangeButtonSpriteAI, CInvisibleSpriteAI, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CMoodChangeButtonSpriteAI, CInvisibleSpriteAI, 1.0f, nullptr)
TATTERLY_IMPLEMENT_CLASS(CCharacterTestButtonSpriteAI, CInvisibleSpriteAI, 1.0f, &RegisterCharacterTestButton)

bool CInvisibleSpriteAI::Contains(int32_t x, int32_t y) const
{
    const CSprite* const sprite = GetOwner();
    if (!sprite)
        return false;
    // The sprite's position is the top left corner, rounded to whole pixels; a size of 40 by 20 at
    // 10.2, 5.1 gives the rectangle 10, 5, 50, 25.
    const CFPoint position = sprite->GetPosition();
    const int32_t left = RoundFloatToInt(position.m_X);
    const int32_t top = RoundFloatToInt(position.m_Y);
    return CRect{left, top, left + m_Size[0], top + m_Size[1]}.Contains(x, y);
}

void CInvisibleSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    // The outline lets the area be seen and placed while the level editor is open; otherwise
    // nothing marks it.
    if (GetLevelEditorService().Get().IsOpen() && record.m_Proxy) {
        CColor white;
        white.Set(255, 255, 255, 255);
        record.m_Proxy->DrawRectOutline(CRect{0, 0, m_Size[0], m_Size[1]}, white);
    }
    CButtonSpriteAI::Draw(record);
}

void CInvisibleSpriteAI::OnMessage(CMessage& message)
{
    if (message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        if (Contains(press.m_X, press.m_Y)) {
            // Set even when the button is disabled, so a press on it is still used up. The base
            // class gets the message afterwards, already handled.
            message.SetHandled();
            if (m_Enabled)
                OnClick();
        }
    }
    CButtonSpriteAI::OnMessage(message);
}

// Steps through the styles after the current one and wraps from the last to 1; entry 0 is never
// returned. With four styles and current 3 it tries 1, 2 and then 3 itself, so the only style of
// its sex is its own successor. Gives -1 when none fits or there is no entry beyond 0.
int32_t FindNextCustomerStyleOfSex(int32_t current, bool female)
{
    const auto count = static_cast<int32_t>(GetCustomerStyleSheetArray()->GetCount());
    if (count <= 1)
        return -1;
    int32_t style = current;
    // Every entry from 1 on is looked at once at most, so the search ends.
    for (int32_t step = 0; step < count; ++step) {
        // A current style below 1 or at the end of the library also starts the search at 1.
        style = style + 1 >= count || style < 1 ? 1 : style + 1;
        if (IsFemaleStyle(style) == female)
            return style;
    }
    return -1;
}

void CCrossDressButtonSpriteAI::OnClick()
{
    ToggleDressUpSwap();
}

void CCustomerChangeButtonSpriteAI::OnClick()
{
    CMannequin* const subject = GetDressUpSubject();
    if (!subject)
        return;
    // The subject's present style sets the sex, so this button never changes it; the swap flag
    // plays no part.
    const int32_t next = FindNextCustomerStyleOfSex(subject->m_CustomerStyleSheet,
                                                    IsFemaleStyle(subject->m_CustomerStyleSheet));
    if (next < 0)
        return;
    subject->m_CustomerStyleSheet = next;
    subject->SaveToProfile();
}

void CMoodChangeButtonSpriteAI::OnClick()
{
    CMannequin* const subject = GetDressUpSubject();
    if (!subject)
        return;
    // Clicks go round 0, 1, 2 and back to 0. A mood of -1 also moves on to 0, and a value outside
    // -1 to 2 returns to 0.
    subject->m_Mood = subject->m_Mood >= -1 && subject->m_Mood <= 1 ? subject->m_Mood + 1 : 0;
    subject->SaveToProfile();
}

void CCharacterTestButtonSpriteAI::OnClick()
{
    CMannequin* const subject = GetDressUpSubject();
    if (!subject)
        return;
    // The subject's own sex decides, even while the other sex's wardrobe is shown.
    subject->WearCharacter(IsFemaleStyle(subject->m_CustomerStyleSheet) ? m_FemaleCharacter : m_MaleCharacter);
    subject->SaveToProfile();
}
