// The store between levels in the running game, reached through the hidden debug mode's words: the stations of the
// shop floor as its places, each marked with its offer's state, buying, selling back, refusing what the player
// cannot afford, and going on into the level; and a game quit in the store that comes back with what was bought.
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/stations/Station.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/MenuScreen.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingOptions.h"
#include "game/progression/store/ShoppingScreen.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"
#include "game/progression/worldmap/WorldMapWindow.h"

#include "FirstLevelSteps.h"
#include "ScreenLayoutCheck.h"
#include "StoreSteps.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

namespace {

CShoppingScreen& OpenStore()
{
    CShoppingScreen* const store = GetShoppingScreen();
    if (!store || StepFront() != store)
        Finish("the store is not the front window\n");
    return *store;
}

int32_t UpgradeNamed(const char* name)
{
    return GetUpgradeArray()->Find(name, -1);
}

int32_t SequenceNamed(const char* name)
{
    return GetSequenceList().Find(name, -1);
}

int32_t SlotNamed(const char* name)
{
    return GetUpgradeSlotArray()->Find(name, -1);
}


// The colour the display shows where the place's state layout lands: its marker "Corner" on the station's origin.
uint32_t StateMarkColour(const char* name)
{
    const CFPoint origin = FloorSprite(name).GetPosition();
    return ShownPixel(static_cast<int>(origin.m_X) + 45, static_cast<int>(origin.m_Y) + 2);
}

uint32_t g_MarkBefore = 0;


// What the store's panel shows in its text of that name, with the tokens the store draws it with; empty when the
// panel shows no such text.
std::string PanelText(const char* name)
{
    CTextSubstitutionList substitutions;
    OpenStore().AddPanelSubstitutions(substitutions);
    CFrameOverlayOptions& layout = CMenuScreen::GetLayoutAt(GetRules().m_ShoppingOverlay);
    const auto* const text =
        dynamic_cast<const CFrameOverlayTextOverlay*>(layout.FindOverlay(name, &substitutions, nullptr));
    return text ? substitutions.Apply(text->m_Text.GetTranslated()).GetText() : "";
}

// Whether the display shows the "Try me!" tag's orange at the point.
bool ShowsTryMeOrange(int x, int y)
{
    const uint32_t colour = ShownPixel(x, y);
    const int r = static_cast<int>(colour >> 16 & 0xFFu), g = static_cast<int>(colour >> 8 & 0xFFu),
              b = static_cast<int>(colour & 0xFFu);
    return std::abs(r - 200) < 30 && std::abs(g - 120) < 30 && std::abs(b - 48) < 30;
}

// Whether the "Try me!" tag stands over the station: the recommended layout puts its box above the station's
// origin (its marker "Corner" 26 pixels down the box).
bool HasTryMeTag(const char* name)
{
    const CFPoint origin = FloorSprite(name).GetPosition();
    return ShowsTryMeOrange(static_cast<int>(origin.m_X) + 4, static_cast<int>(origin.m_Y) - 24);
}

// Whether the panel's left column, under its title and money, shows a plate of the tag's orange: a copy of the tag
// there would look like a button to press, and pressing it does nothing.
bool PanelShowsATryMePlate()
{
    for (int y = 114; y < 176; y += 2)
        for (int x = 20; x < 300; x += 2)
            if (ShowsTryMeOrange(x, y))
                return true;
    return false;
}

// Calls the function with every sprite the floor shows, layer by layer.
template <typename Function>
void ForEachShownFloorSprite(Function function)
{
    CPlayfield* const floor = GetCurrentPlayfield();
    for (int32_t layer = 0; floor && layer < floor->GetLayerCount(); ++layer) {
        const CSpriteList& sprites = floor->GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (CSprite& sprite = *sprites.At(i); sprite.HasFlags(SpriteVisible))
                function(sprite);
    }
}

// The store's places on the floor, layer by layer.
std::vector<CShoppingUpgradeButton*> PlaceButtons()
{
    std::vector<CShoppingUpgradeButton*> buttons;
    CPlayfield* const floor = GetCurrentPlayfield();
    for (int32_t layer = 0; floor && layer < floor->GetLayerCount(); ++layer) {
        const CSpriteList& sprites = floor->GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (auto* const button = dynamic_cast<CShoppingUpgradeButton*>(sprites.At(i)->GetAI()))
                buttons.push_back(button);
    }
    return buttons;
}

// A tag the store shows on the floor, its place, and the point of it a press goes to: near its right end, which
// lies past the station's picture, so that the tag and not the picture takes the press.
struct STag {
    CShoppingScreen::SPlace m_Place;
    std::string m_Station;
    CJWindow::CPoint m_Point;
};
constexpr size_t kMostTags = 12;
std::vector<STag> g_Tags;
CFPoint g_ShopkeeperAt;

// What the store shows on the floor, by the box each covers on the screen: a place's picture (as it stands, and with
// its offer shown once chosen), a place's tag, or another of the floor's stations.
struct SShown {
    std::string m_Name;
    CRect m_Box;
    const CSprite* m_Sprite;
    bool m_Tag;
};

CRect Joined(const CRect& a, const CRect& b)
{
    return {std::min(a.m_Left, b.m_Left), std::min(a.m_Top, b.m_Top), std::max(a.m_Right, b.m_Right),
            std::max(a.m_Bottom, b.m_Bottom)};
}

std::vector<SShown> ShownOnTheFloor(CShoppingScreen& store)
{
    std::vector<SShown> shown;
    ForEachShownFloorSprite([&shown, &store](CSprite& sprite) {
        const std::string name = sprite.GetScriptingName().GetText();
        if (auto* const button = dynamic_cast<CShoppingUpgradeButton*>(sprite.GetAI())) {
            CRect picture = OnTheScreen(sprite, button->GetSpriteBounds());
            if (button->GetOfferedUpgrade() != 0) {
                store.SelectPlace({button->m_UpgradeSlot, button->m_StationInstance});
                picture = Joined(picture, OnTheScreen(sprite, button->GetSpriteBounds()));
            }
            shown.push_back({name, picture, &sprite, false});
            for (const CRect& tag : button->GetTagRects())
                shown.push_back({name + "'s tag", tag, &sprite, true});
        } else if (dynamic_cast<const CStation*>(sprite.GetAI())) {
            CRect bounds;
            sprite.GetBounds(bounds);
            shown.push_back({name, OnTheScreen(sprite, bounds), &sprite, false});
        }
    });
    return shown;
}

// Every offer of the floor bought, as the store sells it, so that each place shows what it holds, its "Sell" button
// under it and its next offer.
void BuyEveryOffer(CShoppingScreen& store)
{
    CGameState::Get().m_SpendableMoney = 100000.0f;
    const std::vector<CShoppingScreen::SPlace> places = store.GetPlaces();
    for (const CShoppingScreen::SPlace& place : places)
        if (CShoppingScreen::GetOfferedUpgrade(place) != 0) {
            store.SelectPlace(place);
            store.OnBuy();
        }
}

// The store's "Sell" buttons, each a tag of the place it stands under: its left at the slot's offset from the
// station's, its bottom near the offset from the station's (with its next offer shown a station may stand a few
// pixels taller than the look the button was placed by).
void AddSellButtons(std::vector<SShown>& shown)
{
    for (CJWindow* child = StepFront()->GetFrontChild(); child; child = child->GetNextSibling()) {
        if (child->GetText().Compare("Sell") != 0)
            continue;
        const CRect rect = child->GetScreenRect();
        SShown sell{"a Sell button", rect, nullptr, true};
        int32_t nearest = 8;
        for (CShoppingUpgradeButton* const button : PlaceButtons()) {
            const CUpgradeSlot* const slot = GetUpgradeSlotArray()->GetAt(button->m_UpgradeSlot);
            const CRect picture = OnTheScreen(*button->GetOwner(), button->GetSpriteBounds());
            if (!slot || rect.m_Left != picture.m_Left + RoundFloatToInt(slot->m_SellButtonOffset[0]))
                continue;
            const int32_t apart =
                std::abs(rect.m_Bottom - picture.m_Bottom - RoundFloatToInt(slot->m_SellButtonOffset[1]));
            if (apart <= nearest) {
                nearest = apart;
                sell = {button->GetOwner()->GetScriptingName().GetText() + std::string("'s Sell button"), rect,
                        button->GetOwner(), true};
            }
        }
        shown.push_back(sell);
    }
}

// Each two of the store's pictures and tags that cover a pixel in common, but a place's tags on its own picture.
std::string OverlapsOnTheFloor(const std::vector<SShown>& shown)
{
    std::string overlaps;
    for (size_t a = 0; a < shown.size(); ++a)
        for (size_t b = a + 1; b < shown.size(); ++b) {
            CRect common;
            if ((shown[a].m_Sprite == shown[b].m_Sprite && !(shown[a].m_Tag && shown[b].m_Tag)) ||
                !common.Intersect(shown[a].m_Box, shown[b].m_Box))
                continue;
            overlaps += " " + shown[a].m_Name + " and " + shown[b].m_Name + ";";
        }
    return overlaps;
}

// Each tag of a place (its offer's tag, its Sell button) that hides more than half of the place's own picture, which
// the player must see to know what the tag offers or sells.
std::string TagsHidingTheirPlace(const std::vector<SShown>& shown)
{
    std::string hiding;
    for (const SShown& tag : shown) {
        if (!tag.m_Tag || !tag.m_Sprite)
            continue;
        for (const SShown& picture : shown) {
            CRect common;
            if (picture.m_Tag || picture.m_Sprite != tag.m_Sprite || !common.Intersect(tag.m_Box, picture.m_Box))
                continue;
            const int64_t area = int64_t{picture.m_Box.GetWidth()} * picture.m_Box.GetHeight();
            if (2 * int64_t{common.GetWidth()} * common.GetHeight() > area)
                hiding += " " + tag.m_Name + " hides " + picture.m_Name + ";";
        }
    }
    return hiding;
}

// The panel standing over the washing machine, where the floor has one: the machine stands in the floor's top right
// corner, which the panel leaves clear for it; empty when it does.
std::string PanelOverTheWashingMachine(CShoppingScreen& store)
{
    const CSprite* const machine = GetCurrentPlayfield()->FindSpriteByName("Washing Machine");
    if (!machine || !machine->HasFlags(SpriteVisible) || machine->HasFlags(SpriteDeleted))
        return "";
    CGetBoundsProxyFrame bounds;
    const_cast<CSprite*>(machine)->Draw(bounds);
    CTextSubstitutionList substitutions;
    store.AddPanelSubstitutions(substitutions);
    CFrameOverlayDrawParams params;
    params.m_pSubstitutions = &substitutions;
    std::vector<CRect> panel;
    CMenuScreen::GetLayoutAt(GetRules().m_ShoppingOverlay).MeasureOverlays(params, panel);
    for (const CRect& part : panel) {
        CRect common;
        if (common.Intersect(part, bounds.GetBounds()))
            return " the store's panel stands over the washing machine;";
    }
    return "";
}

// A thing standing on the store's floor, by the box its picture covers on the screen, and whether it is a worker.
struct SFloorPicture {
    std::string m_Name;
    CRect m_Box;
    const CSprite* m_Sprite;
    bool m_Worker;
};

std::vector<SFloorPicture> FloorPictures()
{
    std::vector<SFloorPicture> pictures;
    ForEachShownFloorSprite([&pictures](CSprite& sprite) {
        CRect picture;
        bool worker = false;
        if (GetFloorPicture(sprite, picture, worker))
            pictures.push_back({sprite.GetScriptingName().GetText(), picture, &sprite, worker});
    });
    return pictures;
}

// How far apart two boxes stand: 0 when they touch or overlap.
int32_t GapBetween(const CRect& a, const CRect& b)
{
    const int32_t across = std::max({0, a.m_Left - b.m_Right, b.m_Left - a.m_Right});
    const int32_t down = std::max({0, a.m_Top - b.m_Bottom, b.m_Top - a.m_Bottom});
    return std::max(across, down);
}

// Where each place's hover window stands, for every place with an offer: by its place (its picture or its tag no
// further off than the store's padding and a few pixels), over no control of the floor (a tag, a Sell button) and
// over none of the floor's workers (the shopkeeper, an assistant), whom a window over them would seem to name. (It
// may stand over a part of another station where every place by its own covers something: it is drawn over them.)
std::string HoverWindowsAwayFromTheirPlaces(CShoppingScreen& store)
{
    std::vector<SShown> controls;
    for (CShoppingUpgradeButton* const button : PlaceButtons())
        for (const CRect& tag : button->GetTagRects())
            controls.push_back({button->GetOwner()->GetScriptingName().GetText() + std::string("'s tag"), tag,
                                button->GetOwner(), true});
    AddSellButtons(controls);
    std::string faults;
    for (CShoppingUpgradeButton* const button : PlaceButtons()) {
        if (button->GetOfferedUpgrade() == 0)
            continue;
        CSprite& sprite = *button->GetOwner();
        const std::string name = sprite.GetScriptingName().GetText();
        const CShoppingScreen::SPlace place{button->m_UpgradeSlot, button->m_StationInstance};
        const CFPoint at = sprite.GetPosition();
        store.HoverPlace(place, at.m_X, at.m_Y, GetUpgradeArray()->GetAt(button->GetOfferedUpgrade()));
        const CRect window = store.GetHoverWindowRect();
        store.LeavePlace(place);
        for (const SShown& control : controls) {
            CRect common;
            if (common.Intersect(window, control.m_Box))
                faults += " the hover window of " + name + " over " + control.m_Name + ";";
        }
        int32_t gap = GapBetween(window, OnTheScreen(sprite, button->GetSpriteBounds()));
        for (const CRect& tag : button->GetTagRects())
            gap = std::min(gap, GapBetween(window, tag));
        if (gap > static_cast<int32_t>(GetShoppingOptions().m_UpgradePadding) + 4)
            faults += " the hover window of " + name + " stands " + std::to_string(gap) + " pixels off it;";
        for (const SFloorPicture& picture : FloorPictures()) {
            CRect common;
            if (picture.m_Worker && picture.m_Sprite != &sprite && common.Intersect(window, picture.m_Box))
                faults += " the hover window of " + name + " over " + picture.m_Name + ";";
        }
    }
    return faults;
}

std::string g_Overlaps;

using StoreInTheGame = GameScenarioTest;

} // namespace

TEST_F(StoreInTheGame, ThePlayerBuysSellsBackIsRefusedWhatCostsTooMuchAndOpensTheShopWithTheUpgrades)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> shopping = {
        [] {
            CShoppingScreen& store = OpenStore();
            const int32_t table = SlotNamed("Sewing Table");
            const CGameState& state = CGameState::Get();
            // The first sewing table comes with the shop; the store offers what comes after it at each station.
            StepExpect(state.GetSlotUpgrade(table, 0) == UpgradeNamed("Basic Sewing Table"),
                       "the free first sewing table was not installed");
            struct Case {
                const char* station;
                const char* offer;
                bool silhouette;
            } const cases[] = {
                {"Sewing Table 1", "Treadle Sewing Machine", false},
                {"Sewing Table 2", "Basic Sewing Table", true},
                {"Fitting Room", "Velvet Curtain", false},
            };
            for (const Case& c : cases) {
                const CShoppingUpgradeButton& button = PlaceButtonOn(c.station);
                StepExpect(button.GetOfferedUpgrade() == UpgradeNamed(c.offer) && button.IsSilhouette() == c.silhouette,
                           (std::string("the store does not offer ") + c.offer + " at " + c.station).c_str());
                // With 1000 to spend every offer is marked as one the player can buy.
                StepExpect(button.GetStateLayout() == GetRules().m_ShoppingOldUpgradeOverlay,
                           (std::string("the offer at ") + c.station + " is not marked affordable").c_str());
            }
            // Stations that need no upgrade keep their own AIs; the hat stand's slot has no station on this floor. The
            // treats, the gramophone, the music box, the washing machine and the assistants are places of their own.
            std::string places;
            for (const CShoppingScreen::SPlace& place : store.GetPlaces())
                places += std::string(" ") + GetUpgradeSlotArray()->GetItemName(place.m_Slot) + "/" +
                          std::to_string(place.m_Instance);
            StepExpect(dynamic_cast<CShoppingUpgradeButton*>(FloorSprite("Cash Register").GetAI()) == nullptr &&
                           places == " Fitting Room/0 Single Pacifier/0 Group Pacifier Stationary/0 Group Pacifier "
                                     "Movable/0 Sewing Table/0 Sewing Table/1 Returns/0 Hair Chair Assistant/0 "
                                     "Laundry Assistant/0 Make-Up Table Assistant/0",
                       ("the store took a place that holds no upgrade:" + places).c_str());
            // The lowest recommended level among the offers marks the second table's offer.
            StepExpect(store.GetLowestRecommendedLevel() == 1, "the second table's offer is not the recommended one");
            // The hover window stands beside the station on the side with room, inside the screen's paddings (the top
            // one keeps it below the store's panel).
            // The gap and the paddings are the store's options (20, 250 at the top, 20 at the bottom).
            const CRect::CPoint size = CShoppingScreen::GetHoverWindowSize();
            struct Spot {
                float x, y;
                int32_t left, top;
            } const spots[] = {{600, 300, 600 - 20 - size.m_X, 300 - size.m_Y / 2},
                               {100, 300, 120, 300 - size.m_Y / 2},
                               {500, 10, 520, 250},
                               {700, 760, 700 - 20 - size.m_X, 768 - 20 - size.m_Y}};
            for (const Spot& spot : spots) {
                const CJWindow::CPoint at = CShoppingScreen::PlaceHoverWindow(spot.x, spot.y, nullptr);
                StepExpect(at.m_X == spot.left && at.m_Y == spot.top, "a hover window was placed off its side");
            }
            // A free upgrade is nothing to sell back.
            StepExpect(StepChild("Sell") == nullptr, "a free upgrade can be sold");
            // With no offer chosen the panel's close box has nothing to close.
            StepExpect(StepChild("X") && !StepChild("X")->IsEnabled(), "the close box is live with nothing chosen");
            SaveScreenshot("store-on-the-floor");
            g_MarkBefore = StateMarkColour("Sewing Table 1");
            QueuePointerTo(MiddleOfRect("Fitting Room"));
        },
        [] {},
        [] {
            StepExpect(OpenStore().GetHoveredPlace().m_Slot == SlotNamed("Fitting Room") &&
                           PlaceButtonOn("Fitting Room").IsHovered(),
                       "moving over the fitting room did not hover its place");
            PressStation("Sewing Table 2");
        },
        StepRelease,
        [] {
            const CShoppingScreen::SPlace selected = OpenStore().GetSelectedPlace();
            StepExpect(selected.m_Slot == SlotNamed("Sewing Table") && selected.m_Instance == 1,
                       "a press on the station did not select its place");
            // An offer for a station has no assistant to retrain.
            StepExpect(!StepChild("Move ") && StepChild("Buy"), "a station's offer offers retraining");
            StepExpect(StepChild("X")->IsEnabled(), "the close box cannot put the chosen offer away");
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.m_SpendableMoney == 850.0f, "the second table did not cost its second-instance price");
            StepExpect(state.GetSlotUpgrade(SlotNamed("Sewing Table"), 1) == UpgradeNamed("Basic Sewing Table"),
                       "the bought table is not installed");
            StepExpect(!PlaceButtonOn("Sewing Table 2").IsSilhouette(), "the bought table still stands in silhouette");
            const CGameState* const stored = CStats::Get().GetCurrentLevelStats()->GetStartGameState();
            StepExpect(stored && stored->m_SpendableMoney == 850.0f &&
                           stored->HasPurchase(UpgradeNamed("Basic Sewing Table"), 1),
                       "the purchase was not kept as the level's start state");
            StepExpect(HasSellButtonUnder("Sewing Table 2"), "the bought table has no Sell button under it");
            StepPress("Sell");
        },
        StepRelease,
        [] {
            StepExpect(OpenStore().IsSellMode(), "the place's Sell button did not choose it for selling");
            StepPress("Sell for $150");
        },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.m_SpendableMoney == 1000.0f, "selling did not give back what was paid");
            StepExpect(!state.HasPurchase(UpgradeNamed("Basic Sewing Table"), 1) &&
                           state.GetSlotUpgrade(SlotNamed("Sewing Table"), 1) == 0,
                       "the sold table is still there");
            // Too little money: the offers are marked too dear, the Buy button is disabled and a press buys nothing.
            CGameState::Get().m_SpendableMoney = 100.0f;
            PressStation("Sewing Table 1");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(PlaceButtonOn("Sewing Table 1").GetStateLayout() ==
                               GetRules().m_ShoppingUnaffordableUpgradeOverlay &&
                           PlaceButtonOn("Fitting Room").GetStateLayout() == GetRules().m_ShoppingOldUpgradeOverlay,
                       "the offers are not marked by what the player can afford");
            StepExpect(StateMarkColour("Sewing Table 1") != g_MarkBefore, "the too-dear mark is not drawn on the floor");
            SaveScreenshot("store-too-dear");
            StepPress("Buy");
        },
        StepRelease,
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.m_SpendableMoney == 100.0f &&
                           state.GetSlotUpgrade(SlotNamed("Sewing Table"), 0) == UpgradeNamed("Basic Sewing Table"),
                       "the store sold what the player could not afford");
            CGameState::Get().m_SpendableMoney = 500.0f;
        },
        [] { StepPress("Buy"); },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.m_SpendableMoney == 380.0f &&
                           state.GetSlotUpgrade(SlotNamed("Sewing Table"), 0) == UpgradeNamed("Treadle Sewing Machine"),
                       "the machine was not bought in place of the first table");
            PressStation("Fitting Room");
        },
        StepRelease,
        [] { StepPress("Buy"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(CGameState::Get().m_SpendableMoney == 300.0f, "the curtain did not cost 80");
            // The bought curtain hangs in the fitting room on the floor, and the machine stands on the first table.
            StepExpect(FloorSprite("Fitting Room").GetSequenceId() == SequenceNamed("Velvet Fitting Room") &&
                           FloorSprite("Sewing Table 1").GetSequenceId() == SequenceNamed("Treadle Sewing Table"),
                       "the stations do not look as the upgrades bought for them");
            // The curtain becomes the shop's gift from this day on: what was paid for it is no longer the player's
            // to take back, through the place's Sell button or through Return.
            GetUpgradeArray()->GetAt(UpgradeNamed("Velvet Curtain"))->m_FreeOnLevel = 1;
            // The store lays its floor out again (as closing an offer does).
            OpenStore().OnClose();
        },
        [] {},
        [] {
            CShoppingScreen& store = OpenStore();
            StepExpect(!HasSellButtonUnder("Fitting Room") && HasSellButtonUnder("Sewing Table 1"),
                       "a gift of this day can be sold, or a bought machine cannot");
            for (int32_t place = 0; place < static_cast<int32_t>(store.GetPlaces().size()); ++place)
                if (store.GetPlaces()[place].m_Slot == SlotNamed("Fitting Room"))
                    store.OnSellButton(place);
            StepExpect(!store.CanSellSelection(), "the gift can be chosen for selling");
            store.OnSell();
            StepExpect(CGameState::Get().m_SpendableMoney == 300.0f, "selling a gift paid money back");
            store.OnClose();
            StepPress("Open The Shop");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(!GetShoppingScreen(), "going on left the store open");
            StepExpect(GetCurrentPlayfield() != nullptr, "the level did not begin after the store");
            const CGameState& state = CGameState::Get();
            StepExpect(state.GetSlotUpgrade(SlotNamed("Sewing Table"), 0) == UpgradeNamed("Treadle Sewing Machine") &&
                           state.m_SpendableMoney == 300.0f,
                       "the level began without what was bought");
            StepExpect(state.WasUpgradeShown(UpgradeNamed("Velvet Curtain")), "the offers seen were not recorded");
        },
        [] {
            // On the floor of the level the stations stand as bought: the machine at the first table, and no second
            // table, which was sold back.
            StepExpect(GetCurrentPlayfield()->FindSpriteByName("Sewing Table 1") != nullptr &&
                           GetCurrentPlayfield()->FindSpriteByName("Sewing Table 2") == nullptr,
                       "the level's floor does not hold the stations bought");
            StepExpect(FloorSprite("Fitting Room").GetSequenceId() == SequenceNamed("Velvet Fitting Room") &&
                           FloorSprite("Sewing Table 1").GetSequenceId() == SequenceNamed("Treadle Sewing Table"),
                       "the level's stations do not look as the upgrades bought for them");
            Finish("");
        },
    };
    steps.insert(steps.end(), shopping.begin(), shopping.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// Every tag the store shows on the floor chooses its station's offer as the station's picture does, pressed where it
// reaches past the picture; a station the store sells nothing for takes no press, so the shopkeeper stays where she
// stands; and the gramophone's offer, clear of the store's panel and its buttons, is chosen by a press on it and
// Buy puts it by the waiting chairs.
TEST_F(StoreInTheGame, PressesOnTheFloorChooseOffersByPictureOrTagAndLeaveTheShopkeeperStanding)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    steps.push_back([] {
        g_Tags.clear();
        for (CShoppingUpgradeButton* const button : PlaceButtons())
            for (const CRect& tag : button->GetTagRects())
                g_Tags.push_back({{button->m_UpgradeSlot, button->m_StationInstance},
                                  button->GetOwner()->GetScriptingName().GetText(),
                                  {tag.m_Right - 3, (tag.m_Top + tag.m_Bottom) / 2}});
        StepExpect(g_Tags.size() >= 8 && g_Tags.size() <= kMostTags,
                   ("the store tags " + std::to_string(g_Tags.size()) + " offers").c_str());
    });
    // A click on each tag in turn, the press and its release in one pass; the next step sees what it chose.
    for (size_t tag = 0; tag <= kMostTags; ++tag)
        steps.push_back([tag] {
            if (tag > 0 && tag <= g_Tags.size())
                StepExpect(OpenStore().GetSelectedPlace() == g_Tags[tag - 1].m_Place,
                           ("a click on a tag of " + g_Tags[tag - 1].m_Station + " did not choose its offer").c_str());
            if (tag < g_Tags.size()) {
                QueuePress(g_Tags[tag].m_Point);
                QueueRelease(g_Tags[tag].m_Point);
            }
        });
    const std::vector<CScenario::CStep> pressing = {
        [] {
            OpenStore().OnClose();
            g_ShopkeeperAt = FloorSprite("Shopkeeper").GetPosition();
            CSprite& chair = FloorSprite("Hair Chair");
            CRect bounds;
            chair.GetBounds(bounds);
            g_StepClick = MiddleOf(OnTheScreen(chair, bounds));
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {
            for (int frame = 0; frame < 60; ++frame)
                GetGame()->Update(1.0f / 60.0f);
            const CFPoint at = FloorSprite("Shopkeeper").GetPosition();
            StepExpect(at.m_X == g_ShopkeeperAt.m_X && at.m_Y == g_ShopkeeperAt.m_Y,
                       "a press on the hair chair in the store set the shopkeeper walking");
            StepExpect(OpenStore().GetSelectedPlace().m_Slot == 0, "a press on the hair chair chose an offer");
            StepExpect(PlaceButtonOn("Gramophone").GetOfferedUpgrade() == UpgradeNamed("Gramophone"),
                       "the store does not offer the gramophone at its place");
            PressStation("Gramophone");
        },
        StepRelease,
        [] {},
        [] {
            const CShoppingScreen::SPlace selected = OpenStore().GetSelectedPlace();
            StepExpect(selected.m_Slot == SlotNamed("Group Pacifier Stationary") && selected.m_Instance == 0,
                       "a press on the gramophone did not choose its offer");
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.m_SpendableMoney == 850.0f &&
                           state.GetSlotUpgrade(SlotNamed("Group Pacifier Stationary"), 0) == UpgradeNamed("Gramophone"),
                       "the gramophone was not bought for its price");
            StepExpect(HasSellButtonUnder("Gramophone"), "the bought gramophone has no Sell button under it");
            SaveScreenshot("store-gramophone-bought");
            Finish("");
        },
    };
    steps.insert(steps.end(), pressing.begin(), pressing.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// On every day's floor the store opens over, the stations' pictures (each also with its offer shown), the tags of
// their offers and, once bought, their "Sell" buttons stand clear of each other and of the floor's other stations, and
// no tag hides the most of its own station (the cookie plate's Sell button stands beside the small plate); the
// store's panel leaves the washing machine in the floor's top right corner whole:
// the music box clear of the make-up table's mirror, the gramophone's tag of the measuring mirror, the laundry's
// assistant of the washing machine. Each offer's hover window stands by its own place, over no tag or button and
// over none of the other workers (the second assistant's by her, not under the first one's feet; the music box's
// and the hair assistant's off the shopkeeper).
TEST_F(StoreInTheGame, OnEveryDaysFloorThePicturesTagsAndHoverWindowsStandClearOfEachOther)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Market Day");
    steps.push_back([] { QueueTypedText("velkoMuth"); });
    steps.push_back([] {});
    // A step for each day from the third, the first the store opens before, to the last: the store over its floor
    // is looked at, then the next day's opens as the map opens it.
    for (int32_t day = 0; day < 10; ++day)
        steps.push_back([] {
            CShoppingScreen& store = OpenStore();
            const int32_t level = GetCurrentLevelIndex();
            const std::string day = GetLevelSet().GetLevelName(level).GetText();
            if (const std::string faults = HoverWindowsAwayFromTheirPlaces(store); !faults.empty())
                g_Overlaps += day + ":" + faults + "\n";
            const std::vector<SShown> shown = ShownOnTheFloor(store);
            if (const std::string overlaps =
                    OverlapsOnTheFloor(shown) + TagsHidingTheirPlace(shown) + PanelOverTheWashingMachine(store);
                !overlaps.empty())
                g_Overlaps += day + ":" + overlaps + "\n";
            StepExpect(shown.size() > 10, "the store shows too little to look at");
            BuyEveryOffer(store);
            std::vector<SShown> bought = ShownOnTheFloor(store);
            const size_t before = bought.size();
            AddSellButtons(bought);
            if (const std::string overlaps = OverlapsOnTheFloor(bought) + TagsHidingTheirPlace(bought);
                !overlaps.empty())
                g_Overlaps += day + ", every offer bought:" + overlaps + "\n";
            StepExpect(bought.size() > before, "buying every offer showed no Sell button");
            if (GetLevelSet().GetLevel(level)->m_IsLastStandardLevel) {
                SaveScreenshot("store-on-the-last-days-floor");
                Finish(g_Overlaps);
            }
            store.Close();
            GetLevelFlowService().Get().SetCurrentLevelIndex(level + 1);
            GetGame()->ChooseStartingGameState(false);
            GetGame()->OpenStore();
        });
    steps.push_back([] { Finish("the days ran out before the last one\n"); });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The first assistant is bought at the hair chair; the make-up table then offers to move her there, and retraining
// does so without money changing hands.
TEST_F(StoreInTheGame, AnAssistantIsBoughtByTierMarkedToMoveAndRetrainedForNothing)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> retraining = {
        [] {
            StepExpect(PlaceButtonOn("Make-Up Assistant").GetStateLayout() == GetRules().m_ShoppingOldUpgradeOverlay,
                       "an assistant is marked to move before one is hired");
            PressStation("Hair Assistant");
        },
        StepRelease,
        [] { StepPress("Buy"); },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            const int32_t hair = UpgradeNamed("Hair Assistant");
            StepExpect(state.m_SpendableMoney == 1000.0f - GetUpgradeArray()->GetAt(hair)->GetCost(0) &&
                           state.GetAssistantUpgrade(0) == hair &&
                           state.GetAssistantName(0).Compare("Hair Assistant") == 0,
                       "the first assistant was not hired at the first tier's price");
            // With one assistant hired before the second may be, another station's assistant offer is a move, which
            // costs nothing even with too little money for a second assistant.
            CGameState::Get().m_SpendableMoney = 0.0f;
            PressStation("Make-Up Assistant");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(PlaceButtonOn("Make-Up Assistant").GetStateLayout() ==
                           GetRules().m_ShoppingMoveAssistantOverlay,
                       "the make-up table's assistant offer is not marked as a move");
            StepExpect(StepChild("Move Hair Assistant") != nullptr, "the store offers no retraining by name");
            StepPress("Move Hair Assistant");
        },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            const int32_t makeUp = UpgradeNamed("Make-Up Assistant");
            StepExpect(state.m_SpendableMoney == 0.0f, "retraining changed the money");
            StepExpect(state.GetAssistantUpgrade(0) == makeUp && !state.HasAssistant(1) &&
                           state.GetSlotUpgrade(SlotNamed("Make-Up Table Assistant"), 0) == makeUp &&
                           state.GetSlotUpgrade(SlotNamed("Hair Chair Assistant"), 0) == 0,
                       "the assistant did not move to the make-up table");
            StepPress("Open The Shop");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(!GetShoppingScreen() && GetCurrentPlayfield() != nullptr, "the level did not begin");
            StepExpect(CGameState::Get().GetAssistantUpgrade(0) == UpgradeNamed("Make-Up Assistant"),
                       "the level began with the assistant where she was");
            Finish("");
        },
    };
    steps.insert(steps.end(), retraining.begin(), retraining.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

TEST_F(StoreInTheGame, AGameQuitInTheStoreComesBackWithWhatWasBoughtAndPaid)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> buying = {
        [] { PressStation("Fitting Room"); },
        StepRelease,
        [] { StepPress("Buy"); },
        StepRelease,
        // The process ends here as a closed window or a lost power would end it: nothing more is saved.
        [] { Finish(CGameState::Get().m_SpendableMoney == 920.0f ? "" : "the curtain did not cost 80\n"); },
    };
    steps.insert(steps.end(), buying.begin(), buying.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");

    EXPECT_EXIT(Play({
                    [] {
                        const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
                        StepExpect(player && player->m_Name.Compare("Bramble") == 0, "the player was not kept");
                        const CPlayerStatsForLevel* const record = player->FindLevelStats(LevelIndexNamed(kStoreDay));
                        const CGameState* const stored = record ? record->GetStartGameState() : nullptr;
                        StepExpect(stored && stored->m_SpendableMoney == 920.0f &&
                                   stored->HasPurchase(UpgradeNamed("Velvet Curtain"), 0),
                               "the next start lost the purchase or the money paid for it");
                        Finish("");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}

// What was bought in one day's store sells back for its full price in a later day's store, as Help says.
TEST_F(StoreInTheGame, APurchaseSellsBackForItsFullPriceInALaterDaysStore)
{
    static float spendable = 0.0f;
    std::vector<CScenario::CStep> steps = IntoTheStore();
    steps = Then(steps, {
        [] { PressStation("Fitting Room"); },
        StepRelease,
        [] { StepPress("Buy"); },
        StepRelease,
        [] { StepPress("Open The Shop"); },
        StepRelease,
        [] {},
    });
    steps = Then(steps, WinTheDay());
    steps = Then(steps, {
        [] { StepPress("Continue"); },
        StepRelease,
        [] {},
        [] {
            auto* const map = dynamic_cast<CWorldMapWindow*>(StepFront());
            CJButton* const next = map ? map->GetLevelButton(LevelIndexNamed(kStoreDay) + 1) : nullptr;
            StepExpect(next != nullptr, "the day's end did not lead to the map's button of the next day");
            g_StepClick = CentreOf(*next);
            QueuePress(g_StepClick);
        },
        StepRelease,
        [] {},
        [] {
            OpenStore();
            spendable = CGameState::Get().m_SpendableMoney;
            StepPress("Sell");
        },
        StepRelease,
        [] { StepPress("Sell for $80"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(CGameState::Get().m_SpendableMoney == spendable + 80.0f &&
                           !CGameState::Get().HasPurchase(UpgradeNamed("Velvet Curtain"), 0),
                       "the curtain bought a day before did not sell back for its price");
            Finish("");
        },
    });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// With the fitting room's picture gone from the content the station draws nothing, as a sequence without frames
// does; the game names the picture's folder once on standard error, and what the store places by the station (the
// "Sell" tag of what was bought there) stays at the station's place.
TEST_F(StoreInTheGame, AStationWhosePictureIsMissingIsNamedOnceAndKeepsItsPlace)
{
    // The picture's cache goes too: a cache is read whatever became of the pictures it was made from.
    std::filesystem::remove(m_Folder.Path() / "Data/Resources/-Fitting Room/Fitting Room0000.TGA");
    std::filesystem::remove(m_Folder.Path() / "Cache/Resources/Fitting Room.Sequence");
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> buying = {
        [] {
            CShoppingScreen& store = OpenStore();
            const CRect bounds = PlaceButtonOn("Fitting Room").GetSpriteBounds();
            StepExpect(bounds.m_Left == 0 && bounds.m_Top == 0 && bounds.m_Right == 0 && bounds.m_Bottom == 0,
                       "the station without a picture does not cover nothing at its own place");
            // Nothing to click on the floor: the place is chosen as a press on it would choose it.
            for (const CShoppingScreen::SPlace& place : store.GetPlaces())
                if (place.m_Slot == SlotNamed("Fitting Room"))
                    store.SelectPlace(place);
        },
        [] { StepPress("Buy"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(CGameState::Get().HasPurchase(UpgradeNamed("Velvet Curtain"), 0), "the curtain was not bought");
            StepExpect(HasSellButtonUnder("Fitting Room"), "the curtain's Sell tag is not at the fitting room's place");
            SaveScreenshot("store-without-the-fitting-room-picture");
            Finish("");
        },
    };
    steps.insert(steps.end(), buying.begin(), buying.end());
    const std::string named = "The sequence \"Resources/Fitting Room\" has no picture: its folder "
                              "\"Resources/-Fitting Room\" holds no image file and no cache of it was built; it draws "
                              "nothing.\n";
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), testing::Truly([&named](const std::string& out) {
                    size_t count = 0;
                    for (size_t at = out.find(named); at != std::string::npos; at = out.find(named, at + 1))
                        ++count;
                    return count == 1 && out.find("all held") != std::string::npos;
                }));
}

// Retraining names only the assistants the player has; of two, only the newer may be sold back, and a press on the
// older one says so rather than doing nothing.
TEST_F(StoreInTheGame, RetrainingOffersOnlyTheAssistantsHiredAndTheOlderOfTwoSaysWhyItStays)
{
    // The day from which a second assistant may be hired.
    std::vector<CScenario::CStep> steps = IntoTheDay("Harbour Festival");
    steps.push_back([] {
        InstallLayoutProbes();
        QueueTypedText("pimraVont");
    });
    steps.push_back([] { QueueTypedText("velkoMuth"); });
    steps.push_back([] {});
    const auto hasRetrain = [] {
        for (CJWindow* child = StepFront()->GetFrontChild(); child; child = child->GetNextSibling())
            if (std::string(child->GetText().GetText()).rfind("Move ", 0) == 0)
                return true;
        return false;
    };
    const std::vector<CScenario::CStep> hiring = {
        [] { PressStation("Hair Assistant"); },
        StepRelease,
        [hasRetrain] {
            StepExpect(StepChild("Buy") && !hasRetrain(), "retraining is offered with no assistant hired");
            // Nothing happens to an assistant the player does not have.
            OpenStore().OnRetrain(1);
            StepExpect(!CGameState::Get().HasAssistant(1) && OpenStore().GetSelectedPlace().m_Slot != 0,
                       "retraining an assistant the player does not have changed the store");
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [] { PressStation("Make-Up Assistant"); },
        StepRelease,
        [] {
            StepExpect(StepChild("Move Hair Assistant") && !StepChild("Move "),
                       "the make-up table does not offer to retrain the one assistant by name");
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [] {
            const CGameState& state = CGameState::Get();
            StepExpect(state.GetAssistantUpgrade(1) == UpgradeNamed("Make-Up Assistant"),
                       "the second assistant was not hired");
            PressStation("Laundry Assistant");
        },
        StepRelease,
        [] {
            StepExpect(StepChild("Move Hair Assistant") && StepChild("Move Make-Up Assistant"),
                       "the laundry does not offer to retrain both assistants by name");
            // Both names stand whole on their buttons, in the panel's row beside the offer.
            const std::string faults = CheckScreenLayout("the store, both assistants to retrain");
            StepExpect(faults.empty(), faults.c_str());
            StepPress("X");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(!HasSellButtonUnder("Hair Assistant") && HasSellButtonUnder("Make-Up Assistant"),
                       "the older assistant can be sold, or the newer cannot");
            PressStation("Hair Assistant");
        },
        StepRelease,
        [] {
            const CIllegalMoveDisplay& message = GetIllegalMoveDisplay();
            StepExpect(message.IsShown() && std::string(message.GetText().GetText()).find("newest assistant") !=
                                                std::string::npos,
                       "a press on the older assistant does not say why it cannot be sold");
            Finish("");
        },
    };
    steps.insert(steps.end(), hiring.begin(), hiring.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The washing machine comes later in the story than the third day: that day's store leaves it out even where its
// floor holds one; on later days it stands, and the marks of its offer sit on its bin rather than its corner.
TEST_F(StoreInTheGame, TheThirdDaysStoreHidesTheWashingMachineAndLaterOnesMarkItsOfferOnItsBin)
{
    static const auto ink = [](void (CSprite::*pass)(CFrameInterface&)) {
        CGetBoundsProxyFrame bounds;
        (FloorSprite("Washing Machine").*pass)(bounds);
        return bounds.GetBounds();
    };
    // The third day is set on the laundry's floor, with the washing machine bought.
    std::vector<CScenario::CStep> steps = IntoTheDay("Rainy Wednesday");
    const std::vector<CScenario::CStep> shopping = {
        [] {
            CLevelSet& levels = GetLevelSet();
            levels.GetLevel(2)->m_LocationPlayfield = levels.GetLevel(3)->m_LocationPlayfield;
            GetLevelFlowService().Get().SetCurrentLevelIndex(2);
            CGameState::Get().AddPurchase(UpgradeNamed("Washing Machine"), 0, CGameState::kNoAssistant);
            QueueTypedText("velkoMuth");
        },
        [] {},
        [] {
            OpenStore();
            StepExpect(ink(&CSprite::Draw).IsEmpty(), "the third day's store draws the washing machine");
            GetLevelFlowService().Get().SetCurrentLevelIndex(3);
            StepExpect(!ink(&CSprite::Draw).IsEmpty(), "a later day's store does not draw the washing machine");
            // Without the machine the store offers it, marked on its bin.
            CGameState::Get().RemovePurchase(UpgradeNamed("Washing Machine"), 0);
            OpenStore().OnClose();
        },
        [] {
            auto* const button = dynamic_cast<CShoppingUpgradeButton*>(FloorSprite("Washing Machine").GetAI());
            StepExpect(button && button->GetOfferedUpgrade() == UpgradeNamed("Washing Machine"),
                       "the store does not offer the washing machine");
            const auto* const machine =
                dynamic_cast<const CReturnsUpgrade*>(GetUpgradeArray()->GetAt(UpgradeNamed("Washing Machine")));
            const CFPoint origin = FloorSprite("Washing Machine").GetPosition();
            const CRect mark = ink(&CSprite::PostDraw);
            StepExpect(machine != nullptr && dynamic_cast<const CReturnsGame*>(button->m_OriginalAI),
                       "the washing machine's place is no returns station");
            StepExpect(mark.m_Left == RoundFloatToInt(origin.m_X + machine->m_TileOffset[0]) &&
                           mark.m_Top == RoundFloatToInt(origin.m_Y + machine->m_TileOffset[1]),
                       ("the offer's mark is not on the bin but at " + std::to_string(mark.m_Left) + "," +
                        std::to_string(mark.m_Top))
                           .c_str());
            Finish("");
        },
    };
    steps.insert(steps.end(), shopping.begin(), shopping.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// With an offer open, a press on another station shows that station's offer at once, also from a sale; the panel
// says why the same machine costs more at the second sewing table; and a sale names what is sold and what the
// player gets back.
TEST_F(StoreInTheGame, APressOnAnyStationShowsItsOfferAndASaleSaysWhatIsSoldAndWhatComesBack)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> shopping = {
        [] { PressStation("Sewing Table 1"); },
        StepRelease,
        [] {
            StepExpect(PanelText("Name") == "Treadle Sewing Machine" &&
                           PanelText("PriceByPlace") == "The price goes by the place: $120 at the first sewing table "
                                                        "(this one), $180 at the second.",
                       ("the first table's offer reads \"" + PanelText("Name") + "\", \"" +
                        PanelText("PriceByPlace") + "\"")
                           .c_str());
            PressStation("Fitting Room");
        },
        StepRelease,
        [] {
            const CShoppingScreen::SPlace selected = OpenStore().GetSelectedPlace();
            StepExpect(selected.m_Slot == SlotNamed("Fitting Room"),
                       "a press on another station left the open offer in place");
            // One place, one price: nothing to explain.
            StepExpect(PanelText("Name") == "Velvet Curtain" && PanelText("PriceByPlace").empty(),
                       "the fitting room's offer is not what the panel shows");
            PressStation("Sewing Table 2");
        },
        StepRelease,
        [] {
            StepExpect(OpenStore().GetSelectedPlace().m_Instance == 1, "the second table's place was not chosen");
            StepPress("Buy");
        },
        StepRelease,
        [] {},
        [] { PressStation("Sewing Table 2"); },
        StepRelease,
        [] {
            StepExpect(PanelText("PriceByPlace") == "The price goes by the place: $120 at the first sewing table, "
                                                    "$180 at the second (this one).",
                       ("the second table's machine reads \"" + PanelText("PriceByPlace") + "\"").c_str());
            StepPress("Sell");
        },
        StepRelease,
        [] {
            StepExpect(OpenStore().IsSellMode(), "the Sell button did not open the sale");
            // The sale names what is sold and what comes back, and offers nothing to buy beside it.
            StepExpect(PanelText("SellName") == "Sell Second Sewing Table?" && PanelText("Name").empty() &&
                           PanelText("SellText").find("You get back $150, the full price you paid") == 0,
                       ("the sale reads \"" + PanelText("SellName") + "\", \"" + PanelText("SellText") + "\"")
                           .c_str());
            StepExpect(StepChild("Sell for $150") != nullptr && StepChild("Buy") == nullptr,
                       "the sale's button does not say what comes back, or Buy stands beside it");
            SaveScreenshot("store-sale");
            PressStation("Fitting Room");
        },
        StepRelease,
        [] {
            const CShoppingScreen& store = OpenStore();
            StepExpect(!store.IsSellMode() && store.GetSelectedPlace().m_Slot == SlotNamed("Fitting Room") &&
                           StepChild("Buy") != nullptr,
                       "a press on a station from a sale did not show its offer");
            StepPress("X");
        },
        StepRelease,
        [] {},
        [] { StepPress("Sell"); },
        StepRelease,
        [] { StepPress("Sell for $150"); },
        StepRelease,
        [] {},
        [] {
            StepExpect(CGameState::Get().m_SpendableMoney == 1000.0f, "the sale did not give back what was paid");
            Finish("");
        },
    };
    steps.insert(steps.end(), shopping.begin(), shopping.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// The "Try me!" tag marks the store's suggestion and the panel says in words what it means, with no copy of the tag
// that would look like a button; once the suggestion is bought the tag does not move on to another station while the
// player is in the store.
TEST_F(StoreInTheGame, TheTryMeTagIsExplainedAndStaysPutAfterItsOfferIsBought)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    const std::vector<CScenario::CStep> shopping = {
        [] {
            StepExpect(HasTryMeTag("Sewing Table 2") && !HasTryMeTag("Sewing Table 1"),
                       "the tag does not stand on the second table's offer alone");
            StepExpect(PanelText("TryMe") == "A \"Try me!\" tag on the shop floor marks the buy we suggest first.",
                       "the panel does not explain the tag");
            StepExpect(!PanelShowsATryMePlate(), "the panel shows a copy of the tag, which looks like a button");
            PressStation("Sewing Table 2");
        },
        StepRelease,
        [] { StepPress("Buy"); },
        StepRelease,
        [] {},
        [] {},
        [] {
            StepExpect(CGameState::Get().GetSlotUpgrade(SlotNamed("Sewing Table"), 1) ==
                           UpgradeNamed("Basic Sewing Table"),
                       "the second table was not bought");
            StepExpect(!HasTryMeTag("Sewing Table 1") && !HasTryMeTag("Sewing Table 2"),
                       "the tag moved on to another offer after its own was bought");
            StepExpect(PanelText("TryMe").empty(), "the panel explains a tag that no offer carries");
            SaveScreenshot("store-after-the-suggestion-was-bought");
            Finish("");
        },
    };
    steps.insert(steps.end(), shopping.begin(), shopping.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

// A point of the floor below the store's panel that no sprite or tag covers: bare boards.
CJWindow::CPoint BareFloor()
{
    std::vector<CRect> covered;
    ForEachShownFloorSprite([&covered](CSprite& sprite) {
        CRect bounds;
        sprite.GetBounds(bounds);
        covered.push_back(OnTheScreen(sprite, bounds));
        if (auto* const button = dynamic_cast<CShoppingUpgradeButton*>(sprite.GetAI()))
            for (const CRect& tag : button->GetTagRects())
                covered.push_back(tag);
    });
    for (int32_t y = 300; y < 760; y += 10)
        for (int32_t x = 20; x < 1000; x += 10)
            if (std::none_of(covered.begin(), covered.end(), [x, y](const CRect& box) { return box.Contains(x, y); }))
                return {x, y};
    Finish("the store's floor has no bare boards\n");
    return {0, 0};
}

// What the panel offers: the chosen place's slot name, and whether its Buy button stands.
std::string ChosenOffer()
{
    const CShoppingScreen::SPlace chosen = OpenStore().GetSelectedPlace();
    if (chosen.m_Slot == 0)
        return StepChild("Buy") ? "nothing, with a Buy button" : "nothing";
    return std::string(GetUpgradeSlotArray()->GetItemName(chosen.m_Slot)) + (StepChild("Buy") ? " with Buy" : "");
}

struct SPressInTheStore {
    const char* m_What;
    CJWindow::CPoint (*m_Point)();
    const char* m_Offer;
};

// One after another: a press on a station chooses its offer, a press on anything that offers nothing puts the open
// offer away with its Buy button, and a press on the panel's words leaves it up.
const SPressInTheStore kPressesInTheStore[] = {
    {"the gramophone", [] { return MiddleOfRect("Gramophone"); }, "Group Pacifier Stationary with Buy"},
    {"the hair chair, a station the store sells nothing for",
     [] {
         CSprite& chair = FloorSprite("Hair Chair");
         CRect bounds;
         chair.GetBounds(bounds);
         return MiddleOf(OnTheScreen(chair, bounds));
     },
     "nothing"},
    {"the first sewing table", [] { return MiddleOfRect("Sewing Table 1"); }, "Sewing Table with Buy"},
    {"the bare floor", BareFloor, "nothing"},
    {"the first sewing table", [] { return MiddleOfRect("Sewing Table 1"); }, "Sewing Table with Buy"},
    {"the panel, beside its words", [] { return CJWindow::CPoint{150, 150}; }, "Sewing Table with Buy"},
    {"the fitting room, whose curtain is bought", [] { return MiddleOfRect("Fitting Room"); }, "nothing"},
};

TEST_F(StoreInTheGame, APressOnWhatOffersNothingPutsTheOpenOfferAndItsBuyButtonAway)
{
    std::vector<CScenario::CStep> steps = IntoTheStore();
    steps.push_back([] {
        // The fitting room has nothing more to offer once its curtain is bought.
        CGameState::Get().AddPurchase(UpgradeNamed("Velvet Curtain"), 0, CGameState::kNoAssistant);
        OpenStore().OnClose();
    });
    for (size_t press = 0; press <= std::size(kPressesInTheStore); ++press)
        steps.push_back([press] {
            if (press > 0) {
                const SPressInTheStore& done = kPressesInTheStore[press - 1];
                StepExpect(ChosenOffer() == done.m_Offer,
                           (std::string("after a press on ") + done.m_What + ": the panel offers " + ChosenOffer())
                               .c_str());
            }
            if (press == std::size(kPressesInTheStore)) {
                StepExpect(GetIllegalMoveDisplay().IsShown(), "a press on a station without an offer says nothing");
                Finish("");
            }
            const CJWindow::CPoint point = kPressesInTheStore[press].m_Point();
            QueuePress(point);
            QueueRelease(point);
        });
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}

namespace {

// The part of the panel between its left column and the offer's words, where the offer's picture stands, as the
// display shows it.
constexpr int kPictureLeft = 300, kPictureRight = 408, kPictureBottom = 176;
std::vector<uint32_t> g_PictureArea;

std::vector<uint32_t> ShownPictureArea()
{
    std::vector<uint32_t> area;
    for (int y = 0; y < kPictureBottom; ++y)
        for (int x = kPictureLeft; x < kPictureRight; ++x)
            area.push_back(ShownPixel(x, y));
    return area;
}

} // namespace

// The third day's store offers the cookie plate, a small thing on the floor: its offer in the panel shows the plate
// large enough to tell its cookies apart, not the floor's picture at the half size the panel shows stations at.
TEST_F(StoreInTheGame, TheCookiePlatesOfferShowsThePlateAtAReadableSize)
{
    std::vector<CScenario::CStep> steps = IntoTheDay("Market Day");
    steps.push_back([] { QueueTypedText("velkoMuth"); });
    steps.push_back([] {});
    const std::vector<CScenario::CStep> choosing = {
        [] {
            OpenStore();
            g_PictureArea = ShownPictureArea();
            PressStation("Cookie Plate");
        },
        StepRelease,
        [] {},
        [] {
            StepExpect(OpenStore().GetSelectedPlace().m_Slot == SlotNamed("Single Pacifier"),
                       "a press on the plate did not choose its offer");
            // Where the display changed from the panel without an offer is the offer's picture.
            const std::vector<uint32_t> shown = ShownPictureArea();
            CRect picture{kPictureRight, kPictureBottom, kPictureLeft, 0};
            const int width = kPictureRight - kPictureLeft;
            for (size_t i = 0; i < shown.size(); ++i)
                if (shown[i] != g_PictureArea[i]) {
                    const int x = kPictureLeft + static_cast<int>(i % width), y = static_cast<int>(i / width);
                    picture = {std::min(picture.m_Left, x), std::min(picture.m_Top, y),
                               std::max(picture.m_Right, x + 1), std::max(picture.m_Bottom, y + 1)};
                }
            SaveScreenshot("store-cookie-plate-offer");
            // A close look at the offer shows the plate no smaller than it stands on the floor.
            const CRect floor = PlaceButtonOn("Cookie Plate").GetSpriteBounds();
            StepExpect(picture.GetWidth() >= floor.GetWidth() && picture.GetHeight() >= floor.GetHeight(),
                       ("the plate's offer shows a picture of " + std::to_string(std::max(0, picture.GetWidth())) +
                        " x " + std::to_string(std::max(0, picture.GetHeight())) + " pixels, the floor's plate is " +
                        std::to_string(floor.GetWidth()) + " x " + std::to_string(floor.GetHeight()))
                           .c_str());
            Finish("");
        },
    };
    steps.insert(steps.end(), choosing.begin(), choosing.end());
    EXPECT_EXIT(Play(std::move(steps)), testing::ExitedWithCode(0), "all held");
}
