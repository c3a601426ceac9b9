/*
 * Plays the costume choice: a few characters' pieces for this station hang hidden on two racks,
 * hovering over a place opens it, a click puts the piece on the customer, and OK asks for the
 * verdict. OnStart looks up the sprites, settles whether the returns bin is full and then builds
 * the options; Update turns hover and pick into moods and rack pictures. A game started with a
 * full bin offers nothing to click and only waits, then asks to be replaced by a fresh one. Until
 * OK is judged, the pick lives in the shown customer's m_CharacterWanted and in
 * m_OptionIndexPicked.
 */
#include "game/shop/microgames/TorsoMicroGame.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/commands/Command.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/sprites/Sprite.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/microgames/ChoiceGameProperties.h"
#include "game/shop/microgames/HoverButtonSpritePlugIn.h"
#include "game/shop/microgames/Shuffle.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/GridGameBoard.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// Limits the draws in BuildOptions: a level with too few different characters would otherwise keep
// the loop running, and now merely yields fewer options.
constexpr int32_t kCharacterPickAttempts = 100;
// The racks: two of two places each. The top rack hangs the first two options, the bottom rack the next two.
constexpr int32_t kMostHangingPlaces = 4;
constexpr size_t kPlacesPerRack = 2;

void RegisterTorsoMicroGame(CClassInfo* classInfo)
{
    using Torso = CTorsoMicroGame;
    RegisterChoiceCounts<Torso>(classInfo);
    classInfo->AddProperty(new CUintProperty("Option Index Picked", TATTERLY_MEMBER(Torso, m_OptionIndexPicked),
                                             kPropertyListed, CTorsoMicroGame::kNoOption, nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("Click Slop Allowed", TATTERLY_MEMBER(Torso, m_ClickSlopAllowed),
                                            kPropertyListed, 25, nullptr, 0, 0));
    // TATTERLY_MEMBER fills two fields of a row, the offset and the size. The closed sequences are
    // hidden because OnStart overwrites them with what the rack sprites show.
    const struct {
        const char* name;
        int32_t offset;
        int32_t size;
        bool hidden;
    } racks[] = {
        {"Top Rack Empty Sequence", TATTERLY_MEMBER(Torso, m_TopRackEmptySequence), false},
        {"Top Rack Closed Sequence", TATTERLY_MEMBER(Torso, m_TopRackClosedSequence), true},
        {"Top Rack Open1 Sequence", TATTERLY_MEMBER(Torso, m_TopRackOpen1Sequence), false},
        {"Top Rack Open2 Sequence", TATTERLY_MEMBER(Torso, m_TopRackOpen2Sequence), false},
        {"Bottom Rack Empty Sequence", TATTERLY_MEMBER(Torso, m_BottomRackEmptySequence), false},
        {"Bottom Rack Closed Sequence", TATTERLY_MEMBER(Torso, m_BottomRackClosedSequence), true},
        {"Bottom Rack Open3 Sequence", TATTERLY_MEMBER(Torso, m_BottomRackOpen3Sequence), false},
        {"Bottom Rack Open4 Sequence", TATTERLY_MEMBER(Torso, m_BottomRackOpen4Sequence), false},
    };
    for (const auto& rack : racks) {
        auto* const choice = new CListProperty(rack.name, rack.offset, rack.size, &GetSequenceList(),
                                               rack.hidden ? kPropertyHidden : kPropertyListed, nullptr, nullptr);
        choice->SetZeroMeansNone(true);
        classInfo->AddProperty(choice);
    }
    const struct {
        const char* name;
        int32_t offset;
        int32_t size;
    } sounds[] = {
        {"Rack Open Audio", TATTERLY_MEMBER(Torso, m_RackOpenAudio)},
        {"Costume Selected Audio", TATTERLY_MEMBER(Torso, m_CostumeSelectedAudio)},
    };
    for (const auto& sound : sounds)
        classInfo->AddProperty(CAudioList::NewAudioChoice(sound.name, sound.offset, sound.size));
    RegisterChoiceVerdict<Torso>(classInfo);
    classInfo->AddProperty(CAudioList::NewAudioChoice("Racks Filled Audio", TATTERLY_MEMBER(Torso, m_RacksFilledAudio)));
}

// A click on a place of the racks picks its costume.
class CSelectOptionCommand final : public CCommand {
public:
    // The index is a position in m_Options, counted from 0 after the shuffle, while the sprite
    // names count from 1.
    CSelectOptionCommand(CTorsoMicroGame& game, int32_t index) : m_Game(game), m_Index(index) {}
    void Execute() override { m_Game.SelectOption(m_Index); }

private:
    CTorsoMicroGame& m_Game;
    int32_t m_Index;
};

// Gives -1 for an unknown character; callers dress a figure only when the piece is 0 or more.
int32_t PieceOf(int32_t character, int32_t stationType)
{
    const CCharacter* const entry = GetCharacterArray()->GetAt(character);
    return entry ? entry->GetItemForStationType(stationType) : -1;
}

// Where a hanging place is on the screen: its sprite's rounded position, from which its hit area is measured.
struct CPlace {
    int32_t m_X = 0;
    int32_t m_Y = 0;
};

CPlace PlaceOf(const CSprite& sprite)
{
    return {RoundFloatToInt(sprite.GetPosition().m_X), RoundFloatToInt(sprite.GetPosition().m_Y)};
}

// A hanging place's hit area (in screen space), cut back to the place's own side of the midline between it and
// each other place: a costume's bounds with the click slop are wider than the gap between two places and reach over
// the other rack's hangers, so that a press on one costume would pick its neighbour.
CRect KeepToOwnPlace(CRect area, const CPlace& own, const std::vector<CPlace>& places)
{
    for (const CPlace& other : places) {
        const int32_t dx = other.m_X - own.m_X;
        const int32_t dy = other.m_Y - own.m_Y;
        // The list also holds the place itself, which has no midline to cut at.
        if (dx == 0 && dy == 0)
            continue;
        // The cut runs across the axis on which the two places lie further apart. For places at
        // (100, 200) and (160, 210) that is x: the middle is 130, so the first area ends there and
        // the second, worked out from its own side, begins there.
        if (std::abs(dx) >= std::abs(dy)) {
            const int32_t middle = own.m_X + dx / 2;
            if (dx > 0)
                area.m_Right = std::min(area.m_Right, middle);
            else
                area.m_Left = std::max(area.m_Left, middle);
        } else {
            const int32_t middle = own.m_Y + dy / 2;
            if (dy > 0)
                area.m_Bottom = std::min(area.m_Bottom, middle);
            else
                area.m_Top = std::max(area.m_Top, middle);
        }
    }
    return area;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTorsoMicroGame, CMicroGame, 1.0f, &RegisterTorsoMicroGame)

void CTorsoMicroGame::OnStart()
{
    m_ShownCustomer = FindAI<CCustomer>("Customer");
    m_TopRack = FindSprite("TopRack");
    m_BottomRack = FindSprite("BottomRack");
    // The sequence set in the playfield is the closed picture. It must be read now, before
    // SetRackDisplay starts switching sequences.
    if (m_TopRack)
        m_TopRackClosedSequence = m_TopRack->GetSequenceId();
    if (m_BottomRack)
        m_BottomRackClosedSequence = m_BottomRack->GetSequenceId();
    if (m_ShownCustomer)
        DressLikeCustomer(*m_ShownCustomer);
    FindOKButton(false);
    // The racks are filled from the returns: with the bin full there is nothing to hang on them yet.
    if (CReturnsGame* const returns = FindReturnsGame(); returns && IsReturnsBinFull()) {
        m_BinWasFull = true;
        returns->SetWaitingForBin(true);
    }
    // The full-bin flag has to be settled before this call, since it decides whether the places
    // get their hover plug-ins and whether the crosses are shown.
    BuildOptions();
    BroadcastOnCurrentPlayfield("Torso Game Started");
}

void CTorsoMicroGame::BuildOptions()
{
    const CCustomer* const customer = GetCustomer();
    const int32_t stationType = GetStationType();
    const CCustomerStyleSheet* const sheet = customer ? customer->GetStyleSheet() : nullptr;
    const bool female = sheet && sheet->m_IsFemale;
    const int32_t wanted = customer ? customer->m_CharacterWanted : 0;
    // The wanted character goes in first, before any drawing, so the right choice is in the list
    // even when no level is current or no draw succeeds.
    std::vector<int32_t> characters{wanted};
    std::vector<int32_t> pieces{PieceOf(wanted, stationType)};
    std::vector<int32_t> acceptable;
    auto extra = static_cast<int32_t>(GetExtraAcceptableChoices());
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    for (int32_t attempt = 0;
         level && attempt < kCharacterPickAttempts && static_cast<int32_t>(characters.size()) < m_NumberOfOptions; ++attempt) {
        const int32_t character = level->PickCharacter(female);
        const int32_t piece = PieceOf(character, stationType);
        // The piece must be new as well as the character, since two characters may share one and
        // their places would look alike. This also lets in at most one character without a piece,
        // whose value is -1.
        if (std::find(characters.begin(), characters.end(), character) != characters.end() ||
            std::find(pieces.begin(), pieces.end(), piece) != pieces.end())
            continue;
        characters.push_back(character);
        pieces.push_back(piece);
        // The first characters drawn use up the upgrade's extra choices. With four options and one
        // extra, the list is the wanted one, A, B and C; A becomes acceptable, and only B and C
        // may be crossed off.
        if (extra > 0) {
            acceptable.push_back(character);
            --extra;
        }
    }
    // Both shuffles use this one generator, so a further draw between them would change which
    // options are crossed off for a given seed.
    CRandom& random = GetLogicRandom();
    ShuffleInPlace(characters, static_cast<int32_t>(characters.size()), random);
    const auto isAcceptable = [&acceptable](int32_t character) {
        return std::find(acceptable.begin(), acceptable.end(), character) != acceptable.end();
    };
    m_CrossedOff.clear();
    // Positions are collected after the shuffle, because they must match the places on the racks.
    // Wanted and acceptable characters are left out, so a cross cannot land on a choice that
    // pleases.
    for (size_t k = 0; k < characters.size(); ++k)
        if (characters[k] != wanted && !isAcceptable(characters[k]))
            m_CrossedOff.push_back(static_cast<int32_t>(k));
    ShuffleInPlace(m_CrossedOff, static_cast<int32_t>(m_CrossedOff.size()), random);
    // The minimum matters: resizing beyond the present size would append zeros, and each would
    // cross off the first option.
    m_CrossedOff.resize(std::min(m_CrossedOff.size(), static_cast<size_t>(GetCrossedOffChoices())));

    // Every hanging place of the racks, filled or not: a costume's hit area stays clear of all of them.
    std::vector<CPlace> places;
    for (int32_t number = 1; number <= std::min(m_NumberOfOptions, kMostHangingPlaces); ++number)
        if (const CSprite* const place = FindSprite(("Option" + std::to_string(number)).c_str()))
            places.push_back(PlaceOf(*place));

    for (size_t k = 0; k < characters.size(); ++k) {
        const int32_t number = static_cast<int32_t>(k) + 1;
        CSprite* const sprite = FindSprite(("Option" + std::to_string(number)).c_str());
        auto* const display = sprite ? dynamic_cast<CCustomer*>(sprite->GetAI()) : nullptr;
        if (!display)
            continue;
        CHoverButtonSpritePlugIn* hover = nullptr;
        // With a full bin no plug-in is made, so the place neither opens nor takes clicks.
        if (!m_BinWasFull) {
            hover = new CHoverButtonSpritePlugIn;
            hover->SetCommands(nullptr, new CSelectOptionCommand(*this, static_cast<int32_t>(k)));
            hover->SetHoverAudio(m_RackOpenAudio);
        }
        const int32_t piece = PieceOf(characters[k], stationType);
        if (display->m_OutfitWearing && piece >= 0)
            display->m_OutfitWearing->SetSingleItem(piece);
        display->m_CharacterWanted = characters[k];
        if (hover) {
            CRect bounds;
            sprite->GetBounds(bounds);
            bounds.Inflate(m_ClickSlopAllowed, m_ClickSlopAllowed);
            const CPlace own = PlaceOf(*sprite);
            // The bounds are relative to the sprite, but the midlines are in screen space, so the
            // area is moved there, cut and moved back. An area from -65 to 65 at x 100 becomes 35
            // to 165; a neighbour at 160 cuts it to 130, giving -65 to 30.
            bounds.Offset(own.m_X, own.m_Y);
            bounds = KeepToOwnPlace(bounds, own, places);
            bounds.Offset(-own.m_X, -own.m_Y);
            hover->SetHitRect(bounds);
            sprite->AddPlugIn(hover);
        }
        // Costumes start out hidden; SetRackDisplay later shows the one under the mouse.
        sprite->SetVisible(false);
        m_Options.push_back({display, hover, characters[k], characters[k] != wanted && isAcceptable(characters[k])});
        const bool crossed = std::find(m_CrossedOff.begin(), m_CrossedOff.end(), static_cast<int32_t>(k)) !=
                             m_CrossedOff.end();
        if (CSprite* const mark = FindSprite(("Not" + std::to_string(number)).c_str()))
            mark->SetVisible(crossed && !m_BinWasFull);
    }
}

bool CTorsoMicroGame::OptionPleases(uint32_t index) const
{
    if (index >= m_Options.size())
        return false;
    const CCustomer* const customer = GetCustomer();
    // The wanted character is compared with the customer's current wish, while m_Acceptable was
    // fixed when the options were built. Without a customer only the acceptable options still
    // please.
    return (customer && m_Options[index].m_Character == customer->m_CharacterWanted) || m_Options[index].m_Acceptable;
}

void CTorsoMicroGame::SelectOption(int32_t index)
{
    if (m_BinWasFull || m_Finished || index < 0 || static_cast<size_t>(index) >= m_Options.size())
        return;
    const COption& option = m_Options[static_cast<size_t>(index)];
    const int32_t stationType = GetStationType();
    const int32_t piece = option.m_Display->m_OutfitWearing
                              ? option.m_Display->m_OutfitWearing->GetItemForStationType(stationType)
                              : -1;
    if (m_ShownCustomer) {
        if (m_ShownCustomer->m_OutfitWearing && piece >= 0)
            m_ShownCustomer->m_OutfitWearing->PutOn(piece);
        // The figure's wish serves as the record of the pick, which Confirm compares with the real
        // customer's. The real one's wish must therefore stay unchanged here.
        m_ShownCustomer->m_CharacterWanted = option.m_Character;
    }
    CCustomer* const customer = GetCustomer();
    // The real customer puts the piece on at once, before OK; picking again simply puts on the
    // next one.
    if (customer && customer->m_OutfitWearing && piece >= 0)
        customer->m_OutfitWearing->PutOn(piece);
    SetOKButtonEnabled(true);
    // The pick has to be stored before the grunt below, which is chosen by judging this index.
    m_OptionIndexPicked = static_cast<uint32_t>(index);
    PlayGameAudio(m_CostumeSelectedAudio);
    PlayGrunt(GetCustomerOptions()->m_GruntTorsoClickCostume, OptionPleases(m_OptionIndexPicked));
}

void CTorsoMicroGame::UpdateDisplay()
{
    int32_t hovered = -1;
    for (size_t k = 0; !m_BinWasFull && k < m_Options.size() && hovered < 0; ++k)
        if (m_Options[k].m_Hover && m_Options[k].m_Hover->m_IsHovering)
            hovered = static_cast<int32_t>(k);
    // With neither hover nor pick the mood is neutral. A pleasing pick keeps her happy even over a
    // wrong costume, and after a wrong pick hovering over a pleasing one cheers her up for as long
    // as it lasts.
    const bool picked = m_OptionIndexPicked != kNoOption;
    int32_t mood = CCustomer::kNeutral;
    if (hovered < 0 && picked)
        mood = OptionPleases(m_OptionIndexPicked) ? CCustomer::kHappy : CCustomer::kSad;
    else if (hovered >= 0)
        mood = (picked && OptionPleases(m_OptionIndexPicked)) || OptionPleases(static_cast<uint32_t>(hovered))
                   ? CCustomer::kHappy
                   : CCustomer::kSad;
    if (m_ShownCustomer)
        m_ShownCustomer->SetMood(mood);
    if (CCustomer* const customer = GetCustomer())
        customer->SetMood(mood);
    SetRackDisplay(hovered);
}

void CTorsoMicroGame::SetRackDisplay(int32_t hovered)
{
    // Without a hover the value is -1, which matches no position, so all costumes are hidden.
    for (size_t k = 0; k < m_Options.size(); ++k)
        if (CSprite* const sprite = m_Options[k].m_Display->GetOwner())
            sprite->SetVisible(static_cast<int32_t>(k) == hovered);
    // A rack with nothing hung on it shows empty, so that no covered costume invites a click that picks nothing: the
    // racks of a full bin, and the bottom rack when the level has only two costumes for the customer.
    const bool topEmpty = m_BinWasFull || m_Options.empty();
    // Two options fill only the top rack and leave this one empty; a third is enough for it to
    // show closed and to open.
    const bool bottomEmpty = m_BinWasFull || m_Options.size() <= kPlacesPerRack;
    if (m_TopRack)
        m_TopRack->SetSequence(topEmpty        ? m_TopRackEmptySequence
                               : hovered == 0 ? m_TopRackOpen1Sequence
                               : hovered == 1 ? m_TopRackOpen2Sequence
                                              : m_TopRackClosedSequence);
    if (m_BottomRack)
        m_BottomRack->SetSequence(bottomEmpty     ? m_BottomRackEmptySequence
                                  : hovered == 2 ? m_BottomRackOpen3Sequence
                                  : hovered == 3 ? m_BottomRackOpen4Sequence
                                                 : m_BottomRackClosedSequence);
}

void CTorsoMicroGame::Update(float)
{
    if (m_BinWasFull) {
        CReturnsGame* const returns = FindReturnsGame();
        if (returns && returns->GetBoard())
            returns->GetBoard()->MaybeShowBinFullTutorial(true);
        // This must be tested before the bin, so that a game already over does not ask for a
        // restart when the bin empties.
        if (IsClosed() || m_Finished) {
            // A game closed while it waited keeps nobody waiting.
            if (returns)
                returns->SetWaitingForBin(false);
        } else if (!IsReturnsBinFull()) {
            if (returns)
                returns->SetWaitingForBin(false);
            PlayGameAudio(m_RacksFilledAudio);
            // A fresh game for the same station finds the racks filled.
            m_BinWasFull = false;
            // Clearing the flag alone would not make this game playable, as its options were built
            // without hover plug-ins. The replacement runs OnStart again and builds them with the
            // bin no longer full.
            RequestRestart();
            return;
        }
    }
    if (!IsClosed() && !m_Finished)
        UpdateDisplay();
}

void CTorsoMicroGame::Confirm()
{
    CCustomer* const customer = GetCustomer();
    // Two ways to please: the picked character is the one she wants, or the option was marked
    // acceptable. The index is checked against the size first, which also covers a game without a
    // pick.
    const bool pleases = (m_ShownCustomer && customer && m_ShownCustomer->m_CharacterWanted == customer->m_CharacterWanted) ||
                         (m_OptionIndexPicked < m_Options.size() && m_Options[m_OptionIndexPicked].m_Acceptable);
    const char* const result = JudgeChoice(pleases, ChoiceTuningOf(*this), customer, m_TutorialShown);
    // No verdict while the wrong-choice tutorial stands: the player may pick again.
    if (!result)
        return;
    // The result is given even when the customer is gone; only the changes to her below need her.
    Finish(result);
    if (!customer)
        return;
    // This station's part is struck from her wanted outfit whether the game was won or lost.
    if (customer->m_OutfitWanted)
        customer->m_OutfitWanted->RemoveItemsForStationType(GetStationType());
    customer->SetMood(CCustomer::kNeutral);
    // From here on she wants the character that was picked, so an acceptable B replaces the A she
    // came for. It has to follow the verdict, which compares the two wishes.
    if (m_ShownCustomer && m_ShownCustomer->m_CharacterWanted != customer->m_CharacterWanted)
        customer->SetCharacterWanted(m_ShownCustomer->m_CharacterWanted);
}

bool CTorsoMicroGame::OnMessage(CMessage& message)
{
    // A finished game turns down further messages, so a second OK cannot give a second result. An
    // accepted OK returns true even when the verdict is held back.
    if (m_Finished || !message.IsType("OK"))
        return false;
    Confirm();
    return true;
}
