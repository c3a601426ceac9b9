/*
 * Stands in for a station's own AI on a sprite of the store's floor, drawing the place, tagging
 * its offer and answering the mouse. Attaching sets the original AI aside and reads the installed
 * and offered upgrades from the game state; those two indices then steer drawing, tags and hit
 * testing until Refresh is called again. Drawing lends the chosen upgrade to the original AI for
 * one call, while PostDraw and the hit test build the tags from one shared list, so what is seen
 * is what can be clicked. Presses and hover changes go to the open store screen, which holds the
 * selection and the lowest recommended level that the buttons read back.
 */
#include "game/progression/store/ShoppingUpgradeButton.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/UpgradableSpriteAI.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/workers/Worker.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingOptions.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>

namespace {

void RegisterShoppingUpgradeButton(CClassInfo* classInfo)
{
    auto* const slot = new CListProperty("Upgrade Slot", TATTERLY_MEMBER(CShoppingUpgradeButton, m_UpgradeSlot),
                                         GetUpgradeSlotArray(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(slot);
    classInfo->AddProperty(new CUintProperty("Station Instance",
                                             TATTERLY_MEMBER(CShoppingUpgradeButton, m_StationInstance),
                                             kPropertyListed, 0, nullptr, 0, 3));
    classInfo->AddProperty(new CPObjectProperty("Original AI", TATTERLY_MEMBER(CShoppingUpgradeButton, m_OriginalAI),
                                                CUpgradableSpriteAI::SGetClassInfo(), kPropertyListed, nullptr,
                                                nullptr));
}

// Index 0 stands for no upgrade, so it gives null just as a negative or too large index does. With
// 10 entries in the array, 1 to 9 are looked up and 0, -1 and 10 give null. Callers can therefore
// pass m_Installed or m_Offered without checking them first.
CUpgrade* StoreUpgradeAt(int32_t index)
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    if (index <= 0 || static_cast<uint32_t>(index) >= upgrades.GetCount())
        return nullptr;
    return upgrades.GetAt(index);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CShoppingUpgradeButton, CSpriteAI, 1.0f, &RegisterShoppingUpgradeButton)

CShoppingUpgradeButton::CShoppingUpgradeButton()
{
    ConstructMembers();
}

CShoppingUpgradeButton::~CShoppingUpgradeButton()
{
    DestroyMembers();
}

bool CShoppingUpgradeButton::AttachToSprite(CSprite& sprite)
{
    // Tested before anything is written, so a sprite with another kind of AI, or with none, is
    // left as it was.
    auto* const original = dynamic_cast<CUpgradableSpriteAI*>(sprite.GetAI());
    if (!original)
        return false;
    m_UpgradeSlot = original->GetUpgradeSlot();
    m_StationInstance = original->GetSlotInstance();
    m_OriginalAI = original;
    // Emptied so that AddAI below makes this button the head of a new chain. From here on
    // m_OriginalAI is what keeps hold of the old one.
    sprite.m_AI = nullptr;
    // The original is no longer in the sprite's chain, so its owner is set by hand before it
    // refreshes the sprite's look.
    original->SetOwner(&sprite);
    original->RefreshAppearance();
    // Must run before the test below, which needs m_Offered; it relies in turn on the slot and
    // instance copied above.
    Refresh();
    if (sprite.HasFlags(SpriteDeleted) && m_Offered != 0) {
        // A place not bought yet: shown by the offer's silhouette, where the slot has one, else by the sprite's
        // own look from the layout.
        if (const int32_t silhouette = StoreUpgradeAt(m_Offered)->GetSilhouetteSequence(); silhouette > 0)
            sprite.SetSequence(silhouette);
        // Takes back the deleted mark so the place stays on the floor and can be bought. A deleted
        // sprite without an offer keeps its mark.
        sprite.ClearDeleted();
        m_Silhouette = true;
    }
    sprite.AddAI(this);
    return true;
}

void CShoppingUpgradeButton::Refresh()
{
    const CUpgradeSlot* const slot = GetUpgradeSlotArray()->GetAt(m_UpgradeSlot);
    // A slot index with no entry makes the place unselectable, and OnMessage then ignores the
    // mouse for it.
    m_Selectable = slot && slot->m_SelectableOnShoppingScreen;
    CGameState& state = CGameState::Get();
    m_Installed = state.GetSlotUpgrade(m_UpgradeSlot, m_StationInstance);
    m_Offered = state.FindNextPurchasableUpgrade(m_UpgradeSlot, m_StationInstance, false);
    // The offer is only queued with the store here; the game state itself is not changed, so
    // calling Refresh again does no harm.
    if (m_Offered != 0 && !state.WasUpgradeShown(m_Offered))
        if (CShoppingScreen* const store = GetShoppingScreen())
            store->AddPendingShownUpgrade(m_Offered);
}

bool CShoppingUpgradeButton::IsSelected() const
{
    const CShoppingScreen* const store = GetShoppingScreen();
    return store && store->GetSelectedPlace() == CShoppingScreen::SPlace{m_UpgradeSlot, m_StationInstance};
}

void CShoppingUpgradeButton::Update(const CSpriteAIUpdateRecord& record)
{
    ForwardUpdate(record);
    // Reported on every update, since the lowest level is known only once the floor's buttons have
    // spoken. The cast turns -1 (no recommendation) into the largest unsigned value, so it never
    // wins: levels 4, 2 and -1 leave 2 as the lowest.
    if (const CUpgrade* const offer = StoreUpgradeAt(m_Offered))
        if (CShoppingScreen* const store = GetShoppingScreen())
            store->OfferRecommendedLevel(static_cast<uint32_t>(offer->GetRecommendedLevel(m_StationInstance)));
}

void CShoppingUpgradeButton::Draw(const CSpriteAIDrawRecord& record)
{
    const CShoppingScreen* const store = GetShoppingScreen();
    const bool selected = IsSelected();
    // The installed upgrade is the resting look, and the offer replaces it as a preview while the
    // place is selected or hovered. With 3 installed and 5 offered, a hover shows 5, but in sell
    // mode 3 stays, since there the player is judging what is owned.
    int32_t shown = m_Installed;
    if (m_Offered != 0 && (selected || m_Hovered) && !(store && store->IsSellMode()))
        shown = m_Offered;
    CUpgrade* const shownUpgrade = StoreUpgradeAt(shown);
    // The third day's store hides the washing machine, which comes later in the story.
    if (GetCurrentLevelIndex() == 2 && dynamic_cast<const CReturnsUpgrade*>(shownUpgrade))
        return;
    // The original AI draws the station as if it held the shown upgrade. The upgrade is lent for
    // this one call and taken away again, so a preview does not linger in the original AI.
    if (m_OriginalAI) {
        m_OriginalAI->SetOwner(record.m_Sprite);
        m_OriginalAI->SetUpgrade(shownUpgrade);
        m_OriginalAI->Draw(record);
        m_OriginalAI->SetUpgrade(nullptr);
    }
    // Also drawn while GetSpriteBounds measures, so this frame counts towards the clickable bounds
    // even when the place is not selected.
    if (shownUpgrade && (selected || m_HitTesting))
        if (CSequence* const hover = FindSequenceById(shownUpgrade->GetBuyButtonHoverSequence()))
            if (CFrame* const frame = hover->GetFrame(0))
                record.m_Proxy->BlitAt(*frame, 0, 0, GetBlitTrans());
    CSprite* const sprite = record.m_Sprite;
    // An untouched silhouette goes back to the offer's outline; once selected or hovered it takes
    // the shown upgrade's installed look instead. Sequences of 0 or below mean none and leave the
    // sprite's current one in place.
    if (m_Silhouette && !selected && !m_Hovered) {
        if (const CUpgrade* const offer = StoreUpgradeAt(m_Offered); offer && offer->GetSilhouetteSequence() > 0)
            sprite->SetSequence(offer->GetSilhouetteSequence());
    } else if (shownUpgrade && shownUpgrade->GetInstalledAppearance() > 0) {
        sprite->SetSequence(shownUpgrade->GetInstalledAppearance());
    }
}

// Later tests override earlier ones: the plain layout, then moving an assistant, then
// unaffordable. With 300 to spend, an offer at 500 gets the unaffordable layout, while one at
// exactly 300 does not. An assistant offer skips that last test once assistant 0 is owned.
int32_t CShoppingUpgradeButton::GetStateLayout() const
{
    const CUpgrade* const offer = StoreUpgradeAt(m_Offered);
    if (!offer)
        return 0;
    const CRules& rules = GetRules();
    const CGameState& state = CGameState::Get();
    int32_t layout = rules.m_ShoppingOldUpgradeOverlay;
    const bool assistant = offer->IsAssistant();
    // An assistant offer means a move when assistant 1 is already there, or when assistant 0 is
    // and the level is still below the one required for a second.
    if (assistant && (state.HasAssistant(1) ||
                      (state.HasAssistant(0) && static_cast<uint32_t>(GetCurrentLevelIndex()) <
                                                    GetShoppingOptions().m_SecondAssistantRequiredLevel)))
        layout = rules.m_ShoppingMoveAssistantOverlay;
    const float cost = CShoppingScreen::GetOfferCost(*offer, {m_UpgradeSlot, m_StationInstance});
    if (state.m_SpendableMoney < cost && !(assistant && state.HasAssistant(0)))
        layout = rules.m_ShoppingUnaffordableUpgradeOverlay;
    return layout;
}

void CShoppingUpgradeButton::DrawPlaceLayout(CFrameInterface& target, int32_t layoutIndex) const
{
    CFrameOverlayOptions& layout = CMenuScreen::GetLayoutAt(layoutIndex);
    // Needs an owner, which GetTagRects checks for before it calls this.
    const CFPoint origin = GetOwner()->GetPosition();
    int32_t x = RoundFloatToInt(origin.m_X);
    int32_t y = RoundFloatToInt(origin.m_Y);
    // The layout's "Corner" marker is the point that lands on the sprite's position. For a sprite
    // at (200, 150) and a marker at (10, 20), the layout's origin goes to (190, 130). Without a
    // marker the origin itself sits on the sprite.
    if (auto* const corner = dynamic_cast<CFrameOverlayPositionMarker*>(layout.FindPositionMarker("Corner"))) {
        x -= corner->m_Position.m_X;
        y -= corner->m_Position.m_Y;
    }
    // The washing machine's marks stand on its bin, which lies at its upgrade's offset from the sprite: the
    // machine's there, or the offered one's where none stands yet.
    if (const auto* const returns = dynamic_cast<const CReturnsGame*>(m_OriginalAI)) {
        const CReturnsUpgrade* upgrade = returns->GetReturnsUpgrade();
        if (!upgrade)
            upgrade = dynamic_cast<const CReturnsUpgrade*>(StoreUpgradeAt(m_Offered));
        if (upgrade) {
            x += RoundFloatToInt(upgrade->m_TileOffset[0]);
            y += RoundFloatToInt(upgrade->m_TileOffset[1]);
        }
    }
    // Moved through a proxy, which every kind of overlay draws through alike.
    COffsetProxyFrame moved(&target, -x, -y);
    CFrameOverlayDrawParams params;
    params.m_pTarget = &moved;
    layout.Draw(params);
}

std::vector<int32_t> CShoppingUpgradeButton::GetTagLayouts() const
{
    std::vector<int32_t> layouts;
    const CUpgrade* const offer = StoreUpgradeAt(m_Offered);
    if (!offer)
        return layouts;
    layouts.push_back(GetStateLayout());
    const CShoppingScreen* const store = GetShoppingScreen();
    const uint32_t lowest = store ? store->GetLowestRecommendedLevel() : 0xFFFFFFFFu;
    // The first test matters when no offer is recommended: the lowest level is then still the
    // "none" value, which would equal an unrecommended offer's -1 and tag it.
    if (lowest != 0xFFFFFFFFu && lowest == static_cast<uint32_t>(offer->GetRecommendedLevel(m_StationInstance)))
        layouts.push_back(GetRules().m_ShoppingRecommendedOverlay);
    return layouts;
}

void CShoppingUpgradeButton::PostDraw(const CSpriteAIDrawRecord& record)
{
    CSpriteAI::PostDraw(record);
    // Skipped while the sprite is being measured, so the tags do not widen the bounds that
    // GetSpriteBounds returns.
    if (m_HitTesting || !record.m_Target)
        return;
    for (const int32_t layout : GetTagLayouts())
        DrawPlaceLayout(*record.m_Target, layout);
}

std::vector<CRect> CShoppingUpgradeButton::GetTagRects() const
{
    std::vector<CRect> rects;
    if (!GetOwner())
        return rects;
    for (const int32_t layout : GetTagLayouts()) {
        // Each layout is drawn into a frame that only gathers bounds, through the same
        // DrawPlaceLayout as on the screen, so the rectangles follow the drawn tags. Layouts that
        // draw nothing are dropped.
        CGetBoundsProxyFrame measured;
        DrawPlaceLayout(measured, layout);
        if (!measured.GetBounds().IsEmpty())
            rects.push_back(measured.GetBounds());
    }
    return rects;
}

CRect CShoppingUpgradeButton::GetSpriteBounds()
{
    CRect bounds;
    if (CSprite* const sprite = GetOwner()) {
        // Raised only around the measuring call, because Draw and PostDraw read it to decide what
        // belongs to the bounds.
        m_HitTesting = true;
        sprite->GetBounds(bounds);
        m_HitTesting = false;
    }
    return bounds;
}

bool CShoppingUpgradeButton::HitsPlace(int32_t x, int32_t y)
{
    CSprite* const sprite = GetOwner();
    if (!sprite || !sprite->HasFlags(SpriteVisible))
        return false;
    const CRect bounds = GetSpriteBounds();
    const CFPoint position = sprite->GetPosition();
    // The sprite's bounds are relative to its position, so the point is moved into that space:
    // with the sprite at (200, 150), a click at (215, 160) is tested as (15, 10). The tag
    // rectangles are already in screen coordinates and take the point as it is.
    if (bounds.Contains(x - RoundFloatToInt(position.m_X), y - RoundFloatToInt(position.m_Y)))
        return true;
    // The tags are the place's as much as its picture: a player reads the offer's state on them and clicks there.
    const std::vector<CRect> tags = GetTagRects();
    return std::any_of(tags.begin(), tags.end(), [x, y](const CRect& tag) { return tag.Contains(x, y); });
}

void CShoppingUpgradeButton::OnMessage(CMessage& message)
{
    CShoppingScreen* const store = GetShoppingScreen();
    if (store && m_Selectable && (m_Offered != 0 || m_Installed != 0)) {
        const CShoppingScreen::SPlace place{m_UpgradeSlot, m_StationInstance};
        if (message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
            const auto& press = static_cast<const CMouseDownMessage&>(message);
            if (HitsPlace(press.m_X, press.m_Y)) {
                // Marked as handled so that a place reached later by the same press does not
                // select itself too.
                message.SetHandled(true);
                store->SelectPlace(place);
            }
        } else if (message.GetType() == CMouseMovedMessage::GetTypeId()) {
            const auto& move = static_cast<const CMouseMovedMessage&>(message);
            const bool wasHovered = m_Hovered;
            // A move already handled counts as outside, so where places overlap only the first to
            // hear it is hovered, and the others drop their hover.
            m_Hovered = !message.IsHandled() && HitsPlace(move.m_X, move.m_Y);
            if (m_Hovered)
                message.SetHandled(true);
            // The store is told only when the hover starts or ends, not on each move. A place with
            // an installed upgrade but no offer becomes hovered without a HoverPlace call, though
            // LeavePlace is still sent when the pointer goes.
            if (m_Hovered && !wasHovered && m_Offered != 0) {
                const CFPoint position = GetOwner()->GetPosition();
                store->HoverPlace(place, position.m_X, position.m_Y, StoreUpgradeAt(m_Offered));
            } else if (!m_Hovered && wasHovered) {
                store->LeavePlace(place);
            }
        }
    }
    CSpriteAI::OnMessage(message);
}

bool GetFloorPicture(CSprite& sprite, CRect& picture, bool& worker)
{
    if (!sprite.HasFlags(SpriteVisible) || !sprite.GetAI())
        return false;
    auto* const button = dynamic_cast<CShoppingUpgradeButton*>(sprite.GetAI());
    // A store button is measured through its own method, which keeps the tags out of the picture;
    // other sprites are measured directly.
    if (button)
        picture = button->GetSpriteBounds();
    else
        sprite.GetBounds(picture);
    // Tested after measuring, so on this failure picture has been overwritten while worker is
    // untouched.
    if (picture.IsEmpty())
        return false;
    picture.Offset(static_cast<int32_t>(std::lround(sprite.GetPosition().m_X)),
                   static_cast<int32_t>(std::lround(sprite.GetPosition().m_Y)));
    // The button hides the station's AI, so the worker test has to look at the original one behind
    // it.
    const CSpriteAI* const ai = button ? button->m_OriginalAI : sprite.GetAI();
    worker = dynamic_cast<const CWorker*>(ai) != nullptr;
    return true;
}
