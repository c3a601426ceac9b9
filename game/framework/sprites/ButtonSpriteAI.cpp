/*
 * Makes a sprite behave as a button whose title, font and enabled flag are registered as
 * properties. Update, Draw and OnMessage read these fields afresh on each call, so a changed value
 * shows without any notice being sent. Update sets the owner's opacity, Draw writes the title, and
 * OnMessage claims a press before the base class gets the message.
 */
#include "game/framework/sprites/ButtonSpriteAI.h"

#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterButtonSpriteAIProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Title", TATTERLY_MEMBER(CButtonSpriteAI, m_Title), kPropertyListed,
                                                "default", nullptr, 1, true));
    classInfo->AddProperty(new CListProperty("Font", TATTERLY_MEMBER(CButtonSpriteAI, m_Font), &GetFontList(),
                                             kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CBoolProperty("Enabled", TATTERLY_MEMBER(CButtonSpriteAI, m_Enabled), kPropertyListed,
                                             true, nullptr));
}

constexpr float kDisabledOpacity = 0.4f;

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CButtonSpriteAI, CSpriteAI, 1.0f, &RegisterButtonSpriteAIProperties)

void CButtonSpriteAI::Update(const CSpriteAIUpdateRecord& record)
{
    // The owner comes first; without one, the sprite named in the update record is faded instead.
    if (CSprite* const owner = GetOwner() ? GetOwner() : record.m_Sprite)
        owner->SetOpacity(m_Enabled ? 1.0f : kDisabledOpacity);
}

void CButtonSpriteAI::Draw(const CSpriteAIDrawRecord& record)
{
    if (m_Font <= 0 || !m_Enabled || !record.m_Proxy)
        return;
    CFontList& fonts = GetFontList();
    if (static_cast<uint32_t>(m_Font) >= fonts.GetCount())
        return;
    CFont* const font = fonts.GetAt(m_Font);
    if (!font)
        return;
    // Moving up by half the font size centres the line about y 0: size 20 draws at -10.
    font->DrawText(*record.m_Proxy, 0, -font->GetSize() / 2, m_Title.GetTranslated(), JustifyCenter);
}

void CButtonSpriteAI::OnMessage(CMessage& message)
{
    auto* const press = dynamic_cast<CMouseDownMessage*>(&message);
    CSprite* const owner = GetOwner();
    if (press && !press->IsHandled() && owner &&
        owner->HitTestPoint(static_cast<float>(press->m_X), static_cast<float>(press->m_Y), 0)) {
        // Marked before OnClick and for a disabled button too, so a listener that tests IsHandled,
        // as this one does, leaves the press alone.
        press->SetHandled();
        if (m_Enabled)
            OnClick();
    }
    // The base class gets every message, including a press already claimed here.
    CSpriteAI::OnMessage(message);
}

bool CButtonSpriteAI::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
    return enabled;
}
