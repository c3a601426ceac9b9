/*
 * Ties a shop-floor mannequin to what the current player has stored for it, and lets a press make
 * it the one being dressed. The number read from the owner sprite's name is the key in both
 * directions: the first update with an owner loads clothes, style sheet and mood, and
 * SaveToProfile writes the same three back. Presses that miss the sprite go on to CCustomer.
 */
#include "game/progression/dressup/Mannequin.h"

#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include <cstdlib>
#include <string>

TATTERLY_IMPLEMENT_CLASS(CMannequin, CCustomer, 1.0f, nullptr)

bool IsPressOnDressUpSprite(CSprite& sprite, int32_t x, int32_t y)
{
    if (!sprite.HasFlags(SpriteVisible))
        return false;
    CRect bounds;
    sprite.GetBounds(bounds);
    bounds.Inflate(5, 5);
    // The bounds are relative to the sprite, so the press is moved into that space by the rounded
    // position.
    const CFPoint position = sprite.GetPosition();
    return bounds.Contains(x - RoundFloatToInt(position.m_X), y - RoundFloatToInt(position.m_Y));
}

CMannequin::~CMannequin()
{
    ForgetDressUpMannequin(*this);
    DestroyMembers();
}

int32_t CMannequin::GetNumber() const
{
    const CSprite* const sprite = GetOwner();
    if (!sprite)
        return 0;
    std::string digits;
    // Drops each 'M' wherever it stands: "M12" leaves "12" and gives 12, while a name without
    // leading digits after that gives 0.
    for (const char* c = sprite->GetScriptingName().GetText(); *c; ++c)
        if (*c != 'M')
            digits += *c;
    return static_cast<int32_t>(std::strtol(digits.c_str(), nullptr, 10));
}

void CMannequin::ApplyProfile()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const int32_t number = GetNumber();
    if (player && m_OutfitWearing) {
        // With nothing stored for this number, the present clothes, look and mood stay.
        if (const CPropertyArray<int32_t>* const items = player->GetMannequinItems(number)) {
            m_OutfitWearing->SetItems(*items);
            m_CustomerStyleSheet = player->GetMannequinCustomer(number);
            m_Mood = static_cast<int32_t>(player->GetMannequinMood(number));
        }
    }
    // Set even when there was nothing to load, so the attempt isn't repeated each update until
    // ResetProfileApplied.
    m_ProfileApplied = true;
}

void CMannequin::Update(const CSpriteAIUpdateRecord& record)
{
    CCustomer::Update(record);
    if (!m_ProfileApplied && GetOwner())
        ApplyProfile();
}

void CMannequin::OnMessage(CMessage& message)
{
    CSprite* const sprite = GetOwner();
    if (sprite && message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        if (IsPressOnDressUpSprite(*sprite, press.m_X, press.m_Y)) {
            // A press on the mannequin already chosen is still consumed, but doesn't select it
            // again.
            if (GetDressUpSubject() != this)
                SelectDressUpSubject(*this);
            message.SetHandled();
            return;
        }
    }
    CCustomer::OnMessage(message);
}

void CMannequin::SaveToProfile() const
{
    CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    if (!player || !m_OutfitWearing)
        return;
    std::vector<int32_t> items;
    for (int32_t i = 0; i < m_OutfitWearing->GetCount(); ++i)
        items.push_back(m_OutfitWearing->GetAt(i));
    player->SetMannequin(GetNumber(), items, m_CustomerStyleSheet, static_cast<uint32_t>(m_Mood));
}
