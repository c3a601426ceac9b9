// How a customer looks: its layers and worn items, its hearts and its wish icons.
#include "game/shop/customers/Customer.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/Game.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/floor/FloorDrawing.h"
#include "game/shop/customers/HiddenItems.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"

#include <algorithm>
#include <cmath>

namespace {

// Layer art is drawn large and shown small: bodies at a quarter, heads at this share of their drawn size.
constexpr float kBodyScale = 0.25f;
constexpr float kHeadScale = 0.10576923f;

CColor OpaqueWhite()
{
    CColor white;
    white.Set(255, 255, 255, 255);
    return white;
}

// Blits the frame at the proxy's origin plus the offset, scaled, cut to the clip (hot-spot coordinates of the
// frame, all zero for none) when one is given; nothing when the cut leaves nothing.
void BlitLayerFrame(CFrameInterface& target, CFrame* frame, float scale, const CFRect& clip, float x, float y)
{
    // Callers pass lookup results straight in, so a missing frame simply draws nothing.
    if (!frame)
        return;
    CBlitXParams blit(frame, x, y, 0.0f, scale, scale, OpaqueWhite(), 0, 0.0f, 0.0f, true);
    if (clip.m_Left != 0.0f || clip.m_Top != 0.0f || clip.m_Right != 0.0f || clip.m_Bottom != 0.0f) {
        CRect rect;
        frame->GetRect(rect);
        const CFRect bounds{static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top),
                            static_cast<float>(rect.m_Right), static_cast<float>(rect.m_Bottom)};
        // Clip and bounds are both in unscaled frame pixels, so the scale plays no part in the
        // cut. A clip from -100 to 0 on a frame from -40 to 40 leaves -40 to 0, never reaching
        // outside the image.
        CFRect cut;
        if (!cut.Intersect(clip, bounds))
            return;
        blit.m_SubRect = cut;
    }
    target.Render(blit);
}

CItem* ItemAt(int32_t index)
{
    CObjectArrayTemplate<CItem>& items = *GetItemArray();
    return index >= 0 && index < static_cast<int32_t>(items.GetCount()) ? items.GetAt(index) : nullptr;
}

// The item-type library's entry of that name, looked up once per name; -1 when there is none.
int32_t FindItemTypeNamed(const char* name)
{
    // Each call searches the library; the lookup happens once per name only because DrawLayers
    // keeps the results in static locals.
    CObjectArrayTemplate<CItemType>& types = *GetItemTypeArray();
    const int32_t index = types.Find(name, -1);
    return index;
}

bool WearsItemOfType(const COutfit* outfit, int32_t itemType)
{
    // A type missing from the library (-1) counts as not worn, so the style's own layer is drawn
    // in its place.
    return outfit && itemType >= 0 && outfit->HasItemOfTypeFrom(itemType, 0);
}

} // namespace

void CCustomer::DrawLayer(CFrameInterface& frame, float scale, const float (&topLeft)[2],
                          const float (&bottomRight)[2], int32_t frameIndex)
{
    if (frameIndex <= 0)
        return;
    const CFRect clip{topLeft[0], topLeft[1], bottomRight[0], bottomRight[1]};
    BlitLayerFrame(frame, GetFirstFrameOfSequence(frameIndex), scale, clip, 0.0f, 0.0f);
}

// Paints from back to front: arms and temporary clothing, head, mouth, eyes, then the worn items
// with the hair slotted in among them. Later layers cover earlier ones, so the order of the calls
// decides what is seen.
void CCustomer::DrawLayers(CFrameInterface& frame)
{
    const CCustomerStyleSheet* const sheet = GetStyleSheet();
    if (!sheet)
        return;
    // Filled at the first customer drawn and kept from then on, so the item-type library has to be
    // loaded before that.
    static const int32_t torsoType = FindItemTypeNamed("Torso");
    static const int32_t mouthType = FindItemTypeNamed("Mouth");
    static const int32_t hairType = FindItemTypeNamed("Hair");
    static const int32_t propType = FindItemTypeNamed("Prop");
    const CStationType* const stationType = m_Station ? m_Station->GetStationType() : nullptr;
    const bool wearsTorso = WearsItemOfType(m_OutfitWearing, torsoType);

    if (m_DrawBody) {
        // A customer belongs to its new station while it still slides there, so the mover is
        // checked as well: it keeps the standing pose until the slide is over, and also while it
        // is dragged.
        const bool seated = stationType && stationType->m_CustomersSitHere && !m_MoverPlugIn && !IsDragged();
        if (seated) {
            DrawLayer(frame, kBodyScale, m_BodyClipTopLeft, m_BodyClipBottomRight, sheet->m_ArmsSitting);
            // Sitting, the temporary clothing shows whenever no torso item is worn;
            // m_TempClothingRequired matters only in the standing pose.
            if (!wearsTorso)
                DrawLayer(frame, kBodyScale, m_BodyClipTopLeft, m_BodyClipBottomRight, sheet->m_TempClothingSitting);
        } else {
            DrawLayer(frame, kBodyScale, m_BodyClipTopLeft, m_BodyClipBottomRight, sheet->m_Arms);
            if (!wearsTorso && m_TempClothingRequired)
                DrawLayer(frame, kBodyScale, m_BodyClipTopLeft, m_BodyClipBottomRight, sheet->m_TempClothing);
        }
    }

    DrawLayer(frame, kHeadScale, m_HeadClipTopLeft, m_HeadClipBottomRight, sheet->m_Head);
    const int32_t mouths[] = {sheet->m_MouthNormal, sheet->m_MouthHappy, sheet->m_MouthSad};
    const int32_t eyes[] = {sheet->m_EyesNormal, sheet->m_EyesHappy, sheet->m_EyesSad};
    // The tables follow the order of EMood, and SetMood accepts any number, so the clamp keeps the
    // index inside their three entries.
    const int32_t mood = std::clamp(m_Mood, 0, 2);
    // A worn mouth item replaces the style's mouth and is drawn with the other items below; the
    // eyes have no such replacement.
    if (!WearsItemOfType(m_OutfitWearing, mouthType))
        DrawLayer(frame, kHeadScale, m_HeadClipTopLeft, m_HeadClipBottomRight, mouths[mood]);
    DrawLayer(frame, kHeadScale, m_HeadClipTopLeft, m_HeadClipBottomRight, eyes[mood]);

    // The worn items in outfit order, with the style's own hair among them where an item of the hair type would
    // sort, unless a hair item is worn.
    const bool ownHair = !WearsItemOfType(m_OutfitWearing, hairType);
    // A hair blocker changes two things: the style's own hair becomes its cut version, and worn
    // items that have an appearance for this case switch to it.
    const bool blocked = m_OutfitWearing && m_OutfitWearing->HasHairBlocker();
    const int32_t hairLayer = blocked ? sheet->m_CutHair : sheet->m_Hair;
    const int32_t hairSortKey = [&] {
        CObjectArrayTemplate<CItemType>& types = *GetItemTypeArray();
        return hairType >= 0 ? types.GetAt(hairType)->m_SortOrder : 0;
    }();
    // Starts as true when a hair item is worn, which turns off both places below that draw the
    // style's own hair.
    bool hairDrawn = !ownHair;
    const int32_t count = m_OutfitWearing ? m_OutfitWearing->GetCount() : 0;
    for (int32_t i = 0; i < count; ++i) {
        const int32_t itemIndex = m_OutfitWearing->GetAt(i);
        const CItem* const item = ItemAt(itemIndex);
        if (!item)
            continue;
        // With a hair key of 50 and worn items sorted 10, 50 and 70, the hair is drawn after the
        // 10 and before the 50. This relies on the outfit being kept in sort order. The test
        // stands before the skip below, so a hidden item still brings the hair in at its place.
        if (!hairDrawn && CItem::GetSortOrderOf(itemIndex) >= hairSortKey) {
            DrawLayer(frame, kHeadScale, m_HeadClipTopLeft, m_HeadClipBottomRight, hairLayer);
            hairDrawn = true;
        }
        // Without a body the torso items go too, or clothes would hang under a bare head.
        if ((item->m_ItemType == torsoType && !m_DrawBody) || IsItemHidden(itemIndex))
            continue;
        const int32_t appearance =
            blocked && item->m_AppearanceWhenBlockedByHat > 0 ? item->m_AppearanceWhenBlockedByHat : item->m_Appearance;
        const CItemType* const type = item->GetItemType();
        const bool onHead = type && type->m_GoesOnHead;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        // Props shift by the offset of the station type the customer is at; away from any station
        // they stay at the origin like the other items.
        if (item->m_ItemType == propType && stationType) {
            offsetX = static_cast<float>(stationType->m_CustomerPropOffset[0]);
            offsetY = static_cast<float>(stationType->m_CustomerPropOffset[1]);
        }
        CSequence* const sequence = appearance > 0 ? FindSequenceById(appearance) : nullptr;
        // The item type's m_GoesOnHead picks both the clip and the scale, so the item lines up
        // with the head or body art beneath it. An item without a type is treated as a body item.
        const CFRect clip = onHead ? CFRect{m_HeadClipTopLeft[0], m_HeadClipTopLeft[1], m_HeadClipBottomRight[0],
                                            m_HeadClipBottomRight[1]}
                                   : CFRect{m_BodyClipTopLeft[0], m_BodyClipTopLeft[1], m_BodyClipBottomRight[0],
                                            m_BodyClipBottomRight[1]};
        if (sequence)
            BlitLayerFrame(frame, sequence->GetFrameAtTime(1.0f), onHead ? kHeadScale : kBodyScale, clip, offsetX,
                           offsetY);
    }
    // Reached with the hair still due when nothing is worn or when every worn item sorts below the
    // hair.
    if (!hairDrawn)
        DrawLayer(frame, kHeadScale, m_HeadClipTopLeft, m_HeadClipBottomRight, hairLayer);
}

void CCustomer::DrawHearts(CFrameInterface& frame, float hearts, float x, float y)
{
    // Written as a negation so that a NaN is turned away along with zero and negative amounts.
    if (!(hearts > 0.0f))
        return;
    const CCustomerOptions& options = *GetCustomerOptions();
    const CStationType* const type = m_Station ? m_Station->GetStationType() : nullptr;
    // The two offsets are independent and add up when a station type has both flags. Dragging
    // drops only the sitting one.
    if (type && type->m_CustomersSitHere && !IsDragged())
        y += static_cast<float>(options.m_HeartsSittingYOffset);
    if (type && type->m_CustomersStandBehindCounterHere)
        y += static_cast<float>(options.m_HeartsBehindCounterYOffset);
    const bool rushed = IsRushed();
    const int32_t background = rushed ? options.m_RushedHeartBackgroundSequence : options.m_HeartsBackgroundSequence;
    if (CSequence* const sequence = background > 0 ? FindSequenceById(background) : nullptr) {
        // The value is 0 while added hearts are still waiting to be displayed. Otherwise the
        // option serves as an exponent: a multiplier of 4 with an exponent of 0.5 gives 2, and a
        // multiplier of 1 gives 1 whatever the exponent.
        const float speed = m_RecentlyAddedHeartsNotDisplayedYet > 0.0f
                                ? 0.0f
                                : std::pow(GetHeartRateMultiplier(), options.m_HeartsBackgroundAnimationSpeedMultiplier);
        sequence->DrawAtTime(frame, RoundFloatToInt(x + options.m_HeartsBackgroundOffset[0]),
                             RoundFloatToInt(y + options.m_HeartsBackgroundOffset[1]), speed);
    }
    const int32_t empty = rushed ? options.m_RushedEmptyHeartSequence : options.m_EmptyHeartSequence;
    const int32_t full = rushed ? options.m_RushedFullHeartSequence : options.m_FullHeartSequence;
    const int32_t warning = rushed ? options.m_RushedEmptyHeartWarningSequence : options.m_EmptyHeartWarningSequence;
    const float* const step = rushed ? options.m_RushedOffsetBetweenHearts : options.m_OffsetBetweenHearts;
    // Judged once from the whole amount, so the warning goes over every heart in the row or over
    // none.
    const bool mad = hearts <= options.m_GetMadWhenHeartsReaches;
    // The row is never longer than its hearts allow, whatever a file says.
    const auto most = static_cast<float>(options.m_MaxNumberOfCustomerHearts);
    // With 2.5 hearts the passes for 0 and 1 draw full hearts and the pass for 2 draws half of
    // one. With exactly 3 all three are full and no empty heart follows. With 7.25 and a maximum
    // of 5 the row is five full hearts.
    for (int32_t i = 0; static_cast<float>(i) < std::min(hearts, most); ++i) {
        DrawSequenceAt(frame, empty, x, y);
        if (hearts < static_cast<float>(i + 1)) {
            // The last heart shows the part that is left, cut from its left side.
            if (CFrame* const heart = GetFirstFrameOfSequence(full)) {
                CRect rect;
                heart->GetRect(rect);
                // For a heart 20 pixels wide from -10 to 10 and 0.25 left, the clip ends at -10 +
                // 0.25 * 20 = -5, so the left quarter is shown over the empty heart drawn just
                // before.
                const float fraction = hearts - static_cast<float>(i);
                const CFRect clip{static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top),
                                  static_cast<float>(rect.m_Left) +
                                      fraction * static_cast<float>(rect.m_Right - rect.m_Left),
                                  static_cast<float>(rect.m_Bottom)};
                BlitLayerFrame(frame, heart, 1.0f, clip, std::nearbyint(x), std::nearbyint(y));
            }
        } else {
            DrawSequenceAt(frame, full, x, y);
        }
        if (mad)
            DrawSequenceAt(frame, warning, x, y);
        // The step has both axes, so the options can lay the row out at a slant.
        x += step[0];
        y += step[1];
    }
}

void CCustomer::DrawHeartsAtSprite(CFrameInterface& frame)
{
    CSprite* const sprite = GetOwner();
    // A customer taken off the floor may still be drawn, since DrawsNow lets it through, but it no
    // longer shows hearts.
    if (m_TakenOffFloor || !sprite)
        return;
    const CCustomerOptions& options = *GetCustomerOptions();
    const float* const first = IsRushed() ? options.m_RushedFirstHeartOffset : options.m_FirstHeartOffset;
    // Hearts go to the target rather than the sprite's proxy, so the sprite's position has to be
    // added here; the body layers are drawn at the proxy's origin without it.
    DrawHearts(frame, GetDisplayedHearts(), sprite->GetPosition().m_X + first[0],
               sprite->GetPosition().m_Y + first[1]);
}

void CCustomer::DrawWishIcons(CFrameInterface& frame)
{
    CSprite* const sprite = GetOwner();
    if (!sprite)
        return;
    const CCustomerOptions& options = *GetCustomerOptions();
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    const CStationType* const here = m_Station ? m_Station->GetStationType() : nullptr;
    // iconCase is kept apart from icon because a station type may have no icon: the
    // waiting-too-long sign can still show in that case.
    int32_t icon = 0;
    bool iconCase = false;
    // Requiring some time in the state keeps the balloon away until the customer has been updated
    // at least once since SetState put the seconds back to 0.
    if (m_CustomerState == kWantToGoToStation && here && !here->m_SupressWantedStationBalloon &&
        m_SecondsInState > 0.0f) {
        iconCase = true;
        if (m_WantsToGoToStation > 0 && m_WantsToGoToStation < static_cast<int32_t>(types.GetCount()))
            icon = types.GetAt(m_WantsToGoToStation)->m_GoToIconFrameIndex;
    } else if (m_CustomerState == kWantService && here && !m_Station->HasAssistant()) {
        // The call for help shows only at a station without an assistant.
        iconCase = true;
        icon = here->m_HelpMeIconFrameIndex;
    }
    const float hearts = GetDisplayedHearts();
    // The sign has two causes: the countdown ran out while a wish is open, or the hearts fell
    // below the mad threshold while an icon shows. The second never applies to a customer that is
    // only on display.
    const bool waitingTooLong =
        (iconCase && m_WaitingTooLongCountdown <= 0.0f) ||
        (icon > 0 && hearts > 0.0f && hearts < options.m_GetMadWhenHeartsReaches && !m_IsNonUpdatingDummy);
    const float x = sprite->GetPosition().m_X + options.m_WantToGoToOffset[0];
    const float y = sprite->GetPosition().m_Y + options.m_WantToGoToOffset[1];
    // Drawn before the icon so that the icon lies on top. A dragged customer loses the sign but
    // keeps the icon.
    if (waitingTooLong && !IsDragged())
        DrawSequenceAt(frame, options.m_WaitingTooLongSequence, x, y);
    DrawSequenceAt(frame, icon, x, y);
}

namespace {

// Whether the customer draws now: not while carried, except at the cursor or once off the floor.
bool DrawsNow(const CCustomer& customer, bool takenOffFloor)
{
    const CSprite* const sprite = customer.GetOwner();
    // The sprite is tested for null first, because with nothing dragged a customer without a
    // sprite would otherwise match the null dragged sprite and not draw.
    return !(sprite && GetDraggedSprite() == sprite) || IsDrawingDraggedSprite() || takenOffFloor;
}

} // namespace

void CCustomer::PreDraw(const CSpriteAIDrawRecord& record)
{
    if (DrawsNow(*this, m_TakenOffFloor)) {
        // During a hit test the highlight is drawn even for a customer that is not highlighted, so
        // its shape counts towards what the pointer can touch. Style 0 is left out of this.
        const bool hitTest = record.m_Sprite && record.m_Sprite->IsHitTestDrawing() && m_CustomerStyleSheet != 0;
        if (m_Highlighted || hitTest) {
            const CCustomerOptions& options = *GetCustomerOptions();
            DrawSequenceAt(*record.m_Proxy, options.m_CustomerHighlightSequence,
                           static_cast<float>(options.m_CustomerHighlightOffset[0]),
                           static_cast<float>(options.m_CustomerHighlightOffset[1]));
        }
    }
    CSpriteAI::PreDraw(record);
}

// A customer in service behind a station's door: the door covers her and her hearts alike.
bool CCustomer::IsBehindClosedDoor() const
{
    // A true result also promises a station, which Draw relies on when it calls m_Station without
    // a test of its own.
    if (m_CustomerState != kIsBeingServiced || !m_Station)
        return false;
    const CStationUpgrade* const upgrade = m_Station->GetStationUpgrade();
    return upgrade && upgrade->m_DoorClosedSequence > 0;
}

void CCustomer::Draw(const CSpriteAIDrawRecord& record)
{
    if (DrawsNow(*this, m_TakenOffFloor)) {
        DrawLayers(*record.m_Proxy);
        if (IsBehindClosedDoor()) {
            // The hearts are drawn here, before the door, so that the door covers them.
            // DrawDeferred leaves them out under the same condition, or they would appear again on
            // top of the door.
            DrawHeartsAtSprite(*record.m_Target);
            m_Station->DrawDoorClosed(*record.m_Target);
        }
    }
    CSpriteAI::Draw(record);
}

void CCustomer::DrawDeferred(const CSpriteAIDrawRecord& record)
{
    if (DrawsNow(*this, m_TakenOffFloor)) {
        // Hearts go over every body on the floor, as the wishes do: a customer drawn after this one (the one on the
        // chair above, the shopkeeper passing) must not hide how long she will wait.
        if (!IsBehindClosedDoor())
            DrawHeartsAtSprite(*record.m_Target);
        // Needs no check for the door: a customer being serviced is in neither of the two states
        // that give an icon.
        DrawWishIcons(*record.m_Target);
        const CStationType* const type = m_Station ? m_Station->GetStationType() : nullptr;
        if (type && type->m_GroupPacifierRunning) {
            const CCustomerOptions& options = *GetCustomerOptions();
            DrawSequenceAt(*record.m_Target, options.m_GroupPacifierOnSequence,
                           std::nearbyint(options.m_GroupPacifierOnOffset[0]),
                           std::nearbyint(options.m_GroupPacifierOnOffset[1]));
        }
    }
    // The base class is called even when the customer itself is skipped, as in PreDraw and Draw.
    CSpriteAI::DrawDeferred(record);
}
