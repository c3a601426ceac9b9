/*
 * Runs a game in which the player drags pieces of the wanted outfit from shelves onto the shown
 * customer and then confirms with OK. OnStart deals the shuffled pieces to the option sprites and
 * the zones, lays them out and measures the area they may be dragged in. From then on each Update
 * puts on the pieces that are near enough, sets the OK button and pushes the others back into that
 * area. The pieces not yet worn are held in m_Options, which shrinks as they are placed. The OK
 * message dresses the shop's customer and ends the game.
 */
#include "game/shop/microgames/FaceMicroGame.h"

#include "core/memory/ArrayPOD.h"
#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "sound/audio/AudioList.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/microgames/DraggableSpritePlugIn.h"
#include "game/shop/microgames/DropZoneSpriteAI.h"
#include "game/shop/microgames/MoveToSpritePlugIn.h"
#include "game/shop/microgames/Shuffle.h"

#include <algorithm>
#include <string>

namespace {

constexpr int32_t kMostZones = 10;
constexpr int32_t kMostOptions = 9;
// The drag area reaches above the shelves, where pieces are lifted over the customer's head.
constexpr int32_t kDragHeadroom = 90;

void RegisterFaceMicroGame(CClassInfo* classInfo)
{
    using Face = CFaceMicroGame;
    classInfo->AddProperty(new CFloatProperty("Pickup Slop", "pixels", TATTERLY_MEMBER(Face, m_PickupSlop),
                                              kPropertyListed, 10.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Snap", "Pixels", TATTERLY_MEMBER(Face, m_Snap), kPropertyListed, 30.0f,
                                              nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(CAudioList::NewAudioChoice("Place Item Audio", TATTERLY_MEMBER(Face, m_PlaceItemAudio)));
    CMicroGame::AddOKAudioProperty(classInfo);
    classInfo->AddProperty(new CFloatProperty("Auto Place Speed", "Pixels Per Second",
                                              TATTERLY_MEMBER(Face, m_AutoPlaceSpeed), kPropertyListed, 800.0f, nullptr,
                                              0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(
        new CUintProperty("DragPadding", TATTERLY_MEMBER(Face, m_DragPadding), kPropertyListed, 35, nullptr, 0, 0));
}

std::string Numbered(const char* stem, int32_t number)
{
    return std::string(stem) + std::to_string(number);
}

CDraggableSpritePlugIn* FacePieceDragOf(CSprite& sprite)
{
    return static_cast<CDraggableSpritePlugIn*>(sprite.FindPlugInOfClass(CDraggableSpritePlugIn::SGetClassInfo()));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFaceMicroGame, CMicroGame, 1.0f, &RegisterFaceMicroGame)

void CFaceMicroGame::OnStart()
{
    // The shown customer has to be found first, because the set-up below takes the pieces' target
    // and worn size from her sprite. The broadcast comes last, when the pieces already lie on
    // their shelves.
    m_ShownCustomer = FindShownCustomer();
    FindOKButton(true);
    SetUpZonesAndOptions();
    BroadcastOnCurrentPlayfield("Face Game Started");
}

void CFaceMicroGame::SetUpZonesAndOptions()
{
    // The face game's looks are not part of the shop's logic: its shuffles and layout draw from the timing generator.
    CRandom& random = GetTimingRandom();
    CArrayPOD<int32_t> candidates;
    const CCustomer* const customer = GetCustomer();
    // With no customer or no wanted outfit there are no candidates: the option sprites are all
    // removed below, and nothing is left to place.
    if (customer && customer->m_OutfitWanted)
        customer->m_OutfitWanted->CollectItemsForStationType(GetStationType(), candidates);
    const int32_t count = candidates.GetCount();
    ShuffleInPlace(candidates, count, random);
    const CSprite* const shown = m_ShownCustomer ? m_ShownCustomer->GetOwner() : nullptr;
    const CFPoint target = shown ? shown->GetPosition() : CFPoint{};
    // A piece is drawn as the customer wears it, about its wearer's origin. Picked up, it takes the size it is worn
    // at, so that it lies on the customer just where it is worn when its origin meets hers: a moustache snaps on
    // when dropped on the mouth, not on the chest.
    const float wornScale = shown ? shown->GetScale().m_X : 0.0f;
    // These steps are done for the player by letting the first pieces of the shuffled order glide
    // into place: with 2 steps and 5 pieces, Option1 and Option2 glide and the other three are
    // left to drag.
    const int32_t autoPlaced = static_cast<int32_t>(GetPreFinishedSteps());

    for (int32_t z = 1; z <= kMostZones; ++z) {
        auto* const zone = FindAI<CDropZoneSpriteAI>(Numbered("Zone", z).c_str());
        // Zones have to be numbered without a gap, since the search stops at the first missing
        // number: without Zone3, Zone4 is not looked for.
        if (!zone)
            break;
        m_Zones.push_back(zone);
    }
    for (int32_t i = 0; i < kMostOptions; ++i) {
        CSprite* const sprite = FindSprite(Numbered("Option", i + 1).c_str());
        auto* const option = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
        if (!option)
            continue;
        // Sprites beyond the number of pieces are emptied and removed. They do not enter
        // m_Options, so they cannot hold the game back.
        if (i >= count) {
            if (option->m_OutfitWearing)
                option->m_OutfitWearing->Clear();
            sprite->MarkDeleted();
            continue;
        }
        const int32_t item = candidates[i];
        if (option->m_OutfitWearing)
            option->m_OutfitWearing->SetSingleItem(item);
        m_Options.push_back(option);
        // Taken before the zones shrink anything, so a piece made smaller to fit its shelf gets
        // its worn size back when it is picked up. Without a shown customer the sprite's own scale
        // is kept.
        const float scale = wornScale > 0.0f ? wornScale : sprite->GetScale().m_X;
        if (CDraggableSpritePlugIn* const drag = FacePieceDragOf(*sprite)) {
            drag->m_ScaleToSetWhenDragging = scale;
            drag->SetPickUpMargin(m_PickupSlop);
            const CItem* const piece = GetItemArray()->GetAt(item);
            // A gliding piece gets no background: the picture is hidden only during a drag by
            // mouse, so it would travel along with the piece.
            drag->m_BackgroundWanted = i >= autoPlaced && piece && piece->m_NeedsBackground;
        }
        if (!m_Zones.empty()) {
            CDropZoneSpriteAI* zone = m_Zones[random.Next(static_cast<uint32_t>(m_Zones.size()))];
            // Chance alone could crowd one shelf, so a zone that already holds two pieces is
            // passed over for the emptiest one.
            if (zone->GetPlacedCount() > 1)
                zone = PickEmptiestZone();
            zone->Add(*sprite);
        }
        // A gliding piece needs no special end: CheckDrops puts it on like a dropped one once it
        // comes within the snap distance.
        if (i < autoPlaced) {
            auto* const glide = new CMoveToSpritePlugIn;
            glide->m_Destination = target;
            glide->m_PixelsPerSecond = m_AutoPlaceSpeed;
            glide->m_ScaleToSetWhenMoving = scale;
            sprite->AddPlugIn(glide);
        }
    }
    // Arranging waits until the pieces are all dealt, because a zone needs their total height. The
    // zones' sprites are only marked for deletion here, and ComputeDragArea still reads their
    // positions below, so it has to stay in this same call.
    for (CDropZoneSpriteAI* const zone : m_Zones) {
        zone->ArrangeItems(random);
        if (CSprite* const own = zone->GetOwner())
            own->MarkDeleted();
    }
    ComputeDragArea();
}

// Needs at least one zone, as it starts from the front. A tie is settled by a coin toss each time,
// so of three equally full zones the last is chosen half the time and the other two a quarter
// each. The chosen zone is not tossed against itself, which would use up a random number.
CDropZoneSpriteAI* CFaceMicroGame::PickEmptiestZone() const
{
    CDropZoneSpriteAI* chosen = m_Zones.front();
    for (CDropZoneSpriteAI* const zone : m_Zones) {
        if (zone->GetPlacedCount() < chosen->GetPlacedCount())
            chosen = zone;
        else if (zone != chosen && zone->GetPlacedCount() == chosen->GetPlacedCount() &&
                 GetTimingRandom().Chance(0.5f))
            chosen = zone;
    }
    return chosen;
}

// Builds the smallest rectangle around the zones and then widens it. The first zone replaces the
// default rectangle instead of being joined to it, or the area would stretch to wherever that
// default lies.
void CFaceMicroGame::ComputeDragArea()
{
    m_DragArea = CRect{};
    bool first = true;
    for (const CDropZoneSpriteAI* const zone : m_Zones) {
        const CSprite* const own = zone->GetOwner();
        if (!own)
            continue;
        const CRect area{RoundFloatToInt(own->GetPosition().m_X), RoundFloatToInt(own->GetPosition().m_Y),
                         RoundFloatToInt(own->GetPosition().m_X + zone->m_Size.m_X),
                         RoundFloatToInt(own->GetPosition().m_Y + zone->m_Size.m_Y)};
        if (first) {
            m_DragArea = area;
            first = false;
            continue;
        }
        m_DragArea.m_Left = std::min(m_DragArea.m_Left, area.m_Left);
        m_DragArea.m_Top = std::min(m_DragArea.m_Top, area.m_Top);
        m_DragArea.m_Right = std::max(m_DragArea.m_Right, area.m_Right);
        m_DragArea.m_Bottom = std::max(m_DragArea.m_Bottom, area.m_Bottom);
    }
    const auto padding = static_cast<int32_t>(m_DragPadding);
    m_DragArea.Inflate(padding, padding);
    // Only the top gets the headroom: with the highest zone at 200 and a padding of 35, the area
    // starts at 200 - 35 - 90 = 75.
    m_DragArea.m_Top -= kDragHeadroom;
}

// Puts on the pieces within reach and tells whether none is left outside it. The test does not ask
// about the mouse button, so a piece snaps on as soon as it is near, even in mid-drag. Without a
// shown customer the answer is false and OK stays disabled.
bool CFaceMicroGame::CheckDrops()
{
    const CSprite* const shown = m_ShownCustomer ? m_ShownCustomer->GetOwner() : nullptr;
    if (!shown)
        return false;
    // Distances are compared squared: a snap of 30 becomes 900, and a piece 18 across and 24 down
    // from the target, at 324 + 576 = 900, is just near enough.
    const float snap = m_Snap * m_Snap;
    bool complete = true;
    // Runs from the back so that erasing a piece does not shift those still to be visited.
    for (size_t i = m_Options.size(); i-- > 0;) {
        CCustomer* const option = m_Options[i];
        CSprite* const sprite = option->GetOwner();
        const float d = sprite ? sprite->DistanceSquaredTo(*shown) : 0.0f;
        if (d > snap) {
            complete = false;
            continue;
        }
        // A piece dropped exactly on the spot is applied too (it would otherwise lie there loose, neither worn
        // nor holding the game back).
        if (!sprite)
            continue;
        sprite->SetPosition(shown->GetPosition().m_X, shown->GetPosition().m_Y);
        // The item passes to the shown customer's outfit before its sprite goes, so from here on
        // she wears it.
        if (option->m_OutfitWearing && m_ShownCustomer->m_OutfitWearing)
            option->m_OutfitWearing->MoveItemsForStationType(GetStationType(), *m_ShownCustomer->m_OutfitWearing);
        sprite->MarkDeleted();
        m_Options.erase(m_Options.begin() + static_cast<std::ptrdiff_t>(i));
        PlayGameAudio(m_PlaceItemAudio);
        // Told to the game's own playfield (the game updates with the shop floor's): its hint on what to do closes
        // once a piece is on.
        if (CPlayfield* const playfield = GetPlayfield()) {
            CMessage placed("Face Piece Placed");
            playfield->BroadcastMessage(placed);
        }
    }
    return complete;
}

// Moves each remaining piece back by as much as it sticks out: a right edge at 520 in an area
// ending at 500 gives -20. The left and top edges are tested first, so a piece larger than the
// area is aligned there. It also applies during a drag, where the next mouse move places the piece
// by the cursor again.
void CFaceMicroGame::ConfineOptions()
{
    for (size_t i = m_Options.size(); i-- > 0;) {
        CSprite* const sprite = m_Options[i]->GetOwner();
        if (!sprite)
            continue;
        CRect bounds;
        sprite->GetBounds(bounds);
        bounds.Offset(RoundFloatToInt(sprite->GetPosition().m_X), RoundFloatToInt(sprite->GetPosition().m_Y));
        float dx = 0.0f;
        float dy = 0.0f;
        if (bounds.m_Left < m_DragArea.m_Left)
            dx = static_cast<float>(m_DragArea.m_Left - bounds.m_Left);
        else if (bounds.m_Right > m_DragArea.m_Right)
            dx = static_cast<float>(m_DragArea.m_Right - bounds.m_Right);
        if (bounds.m_Top < m_DragArea.m_Top)
            dy = static_cast<float>(m_DragArea.m_Top - bounds.m_Top);
        else if (bounds.m_Bottom > m_DragArea.m_Bottom)
            dy = static_cast<float>(m_DragArea.m_Bottom - bounds.m_Bottom);
        if (dx != 0.0f || dy != 0.0f)
            sprite->SetPosition(sprite->GetPosition().m_X + dx, sprite->GetPosition().m_Y + dy);
    }
}

void CFaceMicroGame::Update(float)
{
    if (m_Finished)
        return;
    const bool complete = CheckDrops();
    // The button is still disabled only in the update in which the last piece goes on, so the
    // grunt plays once. This test has to come before the button is set below, or it would not play
    // at all.
    if (complete && m_OKButton && !m_OKButton->IsEnabled())
        PlayGrunt(GetCustomerOptions()->m_GruntFaceFinished, true);
    SetOKButtonEnabled(complete);
    if (complete && m_ShownCustomer)
        m_ShownCustomer->SetMood(CCustomer::kHappy);
    // Comes after CheckDrops, so a piece let go close to the customer is put on before it can be
    // pushed away from her.
    ConfineOptions();
}

// Takes only the OK message, and only while the game is unfinished, so a repeated OK does not
// dress the customer again. Whether the pieces are on is not asked here: that rests on Update
// keeping the button disabled until they are.
bool CFaceMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || !message.IsType("OK"))
        return false;
    // The pieces so far went onto the shown customer; this puts the station's items on the
    // customer being served, who may be gone.
    if (CCustomer* const customer = GetCustomer())
        customer->PutOnStationItems(GetStationType());
    PlayGameAudio(m_OKAudio);
    Finish("GameWon");
    return true;
}
