#pragma once

// Plays on a running level's shop floor and its station games: a patron seated and served at a station of the
// second day, the station's game started on its own playfield, what the player sees of it, and the level begun for
// such plays.
#include "core/lists/VirtualArray.h"
#include "shell/GameBase.h"
#include "game/framework/Game.h"
#include "game/framework/services/GameScreensService.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/ButtonSpriteAI.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/AlterationsMicroGame.h"
#include "game/shop/microgames/AlterationsMicroGameCanvas.h"
#include "game/shop/microgames/MeasurementsMicroGame.h"
#include "game/shop/microgames/HairMicroGame.h"
#include "game/shop/microgames/MeasurementsMicroGameCanvas.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/microgames/TorsoMicroGame.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/shop/microgames/FaceMicroGame.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/gpu/software/SoftwareDevice.h"

#include "GameInAFork.h"
#include "PlaySteps.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The OK button of every game's playfield.
inline constexpr float kOKX = 940.0f;
inline constexpr float kOKY = 700.0f;
inline constexpr float kStartingHearts = 2.5f;
// The day the plays of the station games begin: its floor has the fitting room, the hair chair, the make-up table and
// the washing machine, and the games of the three are played there (their "Minimum Level").
inline constexpr const char* kDayWithGames = "Busy Saturday";

inline int32_t EntryNamed(CVirtualArray& library, const char* name)
{
    const int32_t index = library.Find(name, -1);
    if (index < 0)
        FailGame(std::string("the content lacks ") + name);
    return index;
}

// The patron being served and the station serving her, on the level's shop floor.
struct CServing {
    CStation* m_Station = nullptr;
    CCustomer* m_Customer = nullptr;
};

// Seats a patron of the customer style (Matilda unless told) who wants the character at a new station of the type on
// the shop floor, and serves her there: the floor as the shop's arrivals and the player's drag leave it.
inline CServing SeatPatron(const char* stationType, const char* character, const char* style = "Matilda")
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    CPlayfield* const floor = level ? level->GetPlayfield() : nullptr;
    if (!floor)
        FailGame("no level is held");
    CServing service;
    auto* const stationSprite = new CSprite;
    service.m_Station = new CStation;
    service.m_Station->m_StationType = EntryNamed(*GetStationTypeArray(), stationType);
    stationSprite->AddAI(service.m_Station);
    stationSprite->SetPosition(600.0f, 560.0f);
    floor->AddSpriteToLayer(stationSprite, "Lot");

    auto* const customerSprite = new CSprite;
    service.m_Customer = new CCustomer;
    // As a customer read from a file: with her empty outfits.
    service.m_Customer->ResetToDefaults();
    customerSprite->AddAI(service.m_Customer);
    customerSprite->SetPosition(600.0f, 540.0f);
    service.m_Customer->m_CustomerStyleSheet = EntryNamed(*GetCustomerStyleSheetArray(), style);
    service.m_Customer->SetCharacterWanted(EntryNamed(*GetCharacterArray(), character));
    service.m_Customer->m_WantsToGoToStation = service.m_Station->m_StationType;
    service.m_Customer->m_Hearts = kStartingHearts;
    floor->AddSpriteToLayer(customerSprite, "Customers");
    if (!service.m_Station->AcceptCustomer(service.m_Customer, 0.0f))
        FailGame("the station refuses the patron");
    service.m_Customer->StartService();
    return service;
}

// The station type's game started for the station's patron as the player character starts it.
inline CMicroGame& StartStationGame(const CServing& service)
{
    const CStationType* const type = service.m_Station->GetStationType();
    if (!type || !type->m_MicroGame)
        FailGame("the station type names no micro-game");
    auto* const game = static_cast<CMicroGame*>(type->m_MicroGame->Clone());
    CLevelOptions::GetCurrent()->SetActiveMicroGame(game);
    const CStationUpgrade* const upgrade = service.m_Station->GetStationUpgrade();
    game->Start(*service.m_Station, *service.m_Customer, service.m_Station->GetExtraAcceptableItems(),
                upgrade ? upgrade->m_ChoicesCrossedOff : 0);
    if (!game->GetPlayfield())
        FailGame("the micro-game has no playfield");
    return *game;
}

inline CSprite& GameSprite(const char* name)
{
    CMicroGame* const game = GetActiveMicroGame();
    CSprite* const sprite = game && game->GetPlayfield() ? game->GetPlayfield()->FindSpriteByName(name) : nullptr;
    if (!sprite)
        FailGame(std::string("the game's playfield lacks ") + name);
    return *sprite;
}

inline bool OKEnabled()
{
    const auto* const button = dynamic_cast<const CButtonSpriteAI*>(GameSprite("OK").GetAI());
    return button && button->IsEnabled();
}

inline bool ShowsTutorial()
{
    const CMicroGame* const game = GetActiveMicroGame();
    return game && game->GetPlayfield() &&
           game->GetPlayfield()->FindSpriteIf([](const CSprite& sprite) {
               return dynamic_cast<const CTutorialPopUpSpriteAI*>(sprite.GetAI()) != nullptr;
           }) != nullptr;
}

inline float Hearts(const CServing& service)
{
    return service.m_Customer->m_Hearts;
}

// The first face piece still lying about, or null.
inline CSprite* NextFacePiece()
{
    CMicroGame* const game = GetActiveMicroGame();
    for (int i = 1; i <= 9; ++i) {
        CSprite* const piece = game->GetPlayfield()->FindSpriteByName(("Option" + std::to_string(i)).c_str());
        if (piece && !(piece->GetFlags() & SpriteDeleted))
            return piece;
    }
    return nullptr;
}

// Where a face piece shows, as the player sees it: the middle of what it draws.
inline CFPoint FacePieceMiddle(CSprite& piece)
{
    CRect bounds;
    piece.GetBounds(bounds);
    const CFPoint at = piece.GetPosition();
    return {at.m_X + static_cast<float>(bounds.m_Left + bounds.m_Right) / 2,
            at.m_Y + static_cast<float>(bounds.m_Top + bounds.m_Bottom) / 2};
}

// Drags the first face piece still lying about by its middle: with `byItsMiddle` its middle lands at the offset
// from the figure of the customer (a drop where the eye puts it), else its origin does (a drop just where it is worn
// when the offset is nothing); false when none is left.
inline bool QueueDragOfNextPiece(float offsetX, float offsetY, bool byItsMiddle = false)
{
    CSprite* const piece = NextFacePiece();
    if (!piece)
        return false;
    const CSprite& figure = GameSprite("Customer");
    const CFPoint to = figure.GetPosition();
    const CFPoint press = FacePieceMiddle(*piece);
    const CFPoint at = piece->GetPosition();
    // Picked up, the piece grows to the size it is worn at, the figure's, around the cursor.
    const float factor = byItsMiddle ? 0.0f : figure.GetScale().m_X / piece->GetScale().m_X;
    QueueGameDrag(press.m_X, press.m_Y, to.m_X + offsetX + (press.m_X - at.m_X) * factor,
                  to.m_Y + offsetY + (press.m_Y - at.m_Y) * factor);
    return true;
}

// The places of the racks, as the torso game's playfield hangs them.
inline constexpr float kRackPlaces[][2] = {{660, 233}, {800, 233}, {660, 513}, {800, 513}};

// Hovers over and clicks the first costume on the racks that is (or, with `wanted` false, is not) of the character;
// false when none such hangs there. With `outward` the press lands toward the rack's outer corner, clear of the
// costume hung beside it.
inline bool QueueCostumePick(const CTorsoMicroGame& game, int32_t character, bool wanted, bool outward = false)
{
    for (size_t k = 0; k < game.GetOptions().size() && k < std::size(kRackPlaces); ++k) {
        if ((game.GetOptions()[k].m_Character == character) != wanted)
            continue;
        const float x = kRackPlaces[k][0] + (outward ? (k % 2 == 0 ? -40.0f : 40.0f) : 0.0f);
        const float y = kRackPlaces[k][1] + (outward ? (k < 2 ? -40.0f : 40.0f) : 0.0f);
        QueueMouseAt(platform::MessageKind::MouseMove, x, y, 0);
        QueueGameClick(x, y);
        return true;
    }
    return false;
}

// One move of a player who wins whichever station game runs, as she reads it off its playfield: the passes to let
// the move play out before the next look, and whether the move was the OK that ends the won game.
struct CGameMove {
    int m_Passes = 0;
    bool m_Confirmed = false;
};

inline CGameMove ConfirmWhenLit()
{
    if (!OKEnabled())
        return {2, false};
    QueueGameClick(kOKX, kOKY);
    return {3, true};
}

inline CGameMove QueueWinningMove(CMicroGame& game)
{
    const CCustomer* const customer = game.GetCustomer();
    if (!customer)
        return {2, false};
    if (const auto* const hair = dynamic_cast<const CHairMicroGame*>(&game)) {
        const CStation* const station = game.GetStation();
        const int32_t wanted =
            station ? customer->m_OutfitWanted->GetItemForStationType(station->m_StationType) : -1;
        const int32_t current = hair->GetCurrentChoice();
        const bool pleases = current >= 0 && (hair->GetChoices()[static_cast<size_t>(current)].m_Item == wanted ||
                                              hair->GetChoices()[static_cast<size_t>(current)].m_Acceptable);
        if (pleases)
            return ConfirmWhenLit();
        QueueGameClick(790.0f, 700.0f);
        return {2, false};
    }
    if (const auto* const torso = dynamic_cast<const CTorsoMicroGame*>(&game)) {
        if (torso->IsWaitingForReturns())
            return {2, false};
        // She smiles at the costume picked when it pleases her; at another, the player picks again.
        const uint32_t picked = torso->m_OptionIndexPicked;
        const bool pleases = picked < torso->GetOptions().size() &&
                             (torso->GetOptions()[picked].m_Character == customer->m_CharacterWanted ||
                              torso->GetOptions()[picked].m_Acceptable);
        if (!pleases) {
            if (!QueueCostumePick(*torso, customer->m_CharacterWanted, true, picked != CTorsoMicroGame::kNoOption))
                FailGame("no costume of the wanted character hangs on the racks");
            return {3, false};
        }
        return ConfirmWhenLit();
    }
    if (dynamic_cast<const CFaceMicroGame*>(&game)) {
        if (OKEnabled())
            return ConfirmWhenLit();
        return {QueueDragOfNextPiece(0.0f, 0.0f) ? 4 : 2, false};
    }
    if (dynamic_cast<const CMeasurementsMicroGame*>(&game)) {
        auto* const tape = dynamic_cast<CMeasurementsMicroGameCanvas*>(GameSprite("Canvas").GetAI());
        const CMeasurementsPath* const path = tape ? tape->GetPath() : nullptr;
        if (!path || tape->IsComplete())
            return ConfirmWhenLit();
        // The tape is picked up with a press on its first point (past the edges the station's upgrade runs by
        // itself); hovering over each next point measures to it.
        const CFPoint origin = tape->GetOwner()->GetPosition();
        const int32_t reached = tape->GetReachedCount();
        const int32_t last = path->GetCount() - 1;
        const CStationUpgrade* const upgrade = game.GetStation() ? game.GetStation()->GetStationUpgrade() : nullptr;
        const auto preFinished = static_cast<int32_t>(upgrade ? upgrade->m_PreFinishedMicroGameSteps : 0);
        const CFPoint next = path->GetAt(std::min(reached == 0 ? preFinished : reached, last));
        if (reached == 0)
            QueueGameClick(origin.m_X + next.m_X, origin.m_Y + next.m_Y);
        else
            QueueMouseAt(platform::MessageKind::MouseMove, origin.m_X + next.m_X, origin.m_Y + next.m_Y, 0);
        return {2, false};
    }
    if (dynamic_cast<const CAlterationsMicroGame*>(&game)) {
        auto* const board = dynamic_cast<CAlterationsMicroGameCanvas*>(GameSprite("Window").GetAI());
        if (!board || (board->IsSeamCut() && !board->IsCutting()))
            return ConfirmWhenLit();
        if (!board->IsCutting())
            QueueGameClick(board->GetCutPosition(), (board->m_Top + board->m_Bottom) / 2.0f);
        return {2, false};
    }
    FailGame(std::string("the player does not know the station game ") + game.GetClassInfo()->GetName());
}

// As the world map's second day does: the menu goes and the level with the station games begins.
inline CStep BeginLevel()
{
    return BeginLevelNamed(kDayWithGames);
}

inline void BeginSecondDay()
{
    BeginLevel()();
}

// The same with no customer coming in, so that nothing the shop does on its own gets in the way.
inline void BeginSecondDayWithoutArrivals()
{
    BeginSecondDay();
    CLevelOptions::GetCurrent()->m_CustomerSpawningDisabled = true;
}

// The game has gone: closed by its playfield's ending and let go by the level.
inline CStep GameEnds()
{
    return [] { return GetActiveMicroGame() == nullptr; };
}

inline std::string DescribeValue(const char* what, float value)
{
    char text[128];
    std::snprintf(text, sizeof text, "%s %.2f", what, static_cast<double>(value));
    return text;
}

// The colour (0xRRGGBB) the display showed at the point in the last presented frame; 0 when nothing was presented.
inline uint32_t PresentedPixel(int x, int y)
{
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    const int width = GetScreenFrame().GetWidth();
    if (!device || x < 0 || y < 0 || x >= width)
        return 0;
    const std::vector<uint32_t>& shown = device->GetPresentedPicture();
    const size_t at = static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    return at < shown.size() ? shown[at] & 0xFFFFFFu : 0;
}

// Whether a pixel within `reach` of the point shows the colour exactly.
inline bool PresentsColourNear(int x, int y, uint32_t colour, int reach = 2)
{
    for (int dy = -reach; dy <= reach; ++dy)
        for (int dx = -reach; dx <= reach; ++dx)
            if (PresentedPixel(x + dx, y + dy) == colour)
                return true;
    return false;
}
