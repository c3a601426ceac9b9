#pragma once

#include "ui/JWindow.h"
#include "game/progression/menus/MenuScreen.h"

#include <cstdint>
#include <vector>

class CJButton;
class CMessage;
class CShoppingUpgradeButton;
class CTextSubstitutionList;
class CUpgrade;

// The store between levels, over the coming level's shop floor: each place of the floor that holds an upgrade (a
// slot's station instance) is taken over by a store button that shows its offer; the screen shows the money to
// spend, the offer of the selected or hovered place with Buy, sell ("Return") and retrain, and the ways on: back to
// the world map or into the level ("Quit").
//
// Every change of money and purchases is stored at once as the level's start state and saved with the profile, so
// that a game quit in the store comes back with exactly what was bought and paid.
class CShoppingScreen : public CMenuScreen {
public:
    struct SPlace {
        // Index of the "UpgradeSlot" library; 0 is no place.
        int32_t m_Slot = 0;
        uint32_t m_Instance = 0;

        bool operator==(const SPlace&) const = default;
    };

    CShoppingScreen();
    ~CShoppingScreen() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;

    // Puts a store button on every unlocked station of the floor that sits in an upgrade slot, and a "Sell" button
    // under each place whose upgrade the player bought and may sell back.
    void PlaceUpgradeButtons();

    void OnBuy();
    void OnSell();
    void OnRetrain(int32_t assistantInstance);
    void OnBack();
    void OnContinue();
    void OnClose();
    // A mouse message on the shop floor, heard by the places alone, in the order the floor would hand it on: the
    // rest of the floor (the stations the store sells nothing for, the shopkeeper, the day's scripts) waits for the
    // day, so that a click in the store never sets the shopkeeper walking or serving. A press that no place takes,
    // off the panel, puts the open offer or sale away.
    void DeliverFloorInput(CMessage& message);
    // From the places' buttons on the floor.
    // A place with an offer becomes the selected one, in place of an offer or a sale already open; a press on a place
    // without one says why it offers nothing.
    void SelectPlace(const SPlace& place);
    void HoverPlace(const SPlace& place, float x, float y, const CUpgrade* offer);
    void LeavePlace(const SPlace& place);
    // The "Sell" button of a place, by place index.
    void OnSellButton(int32_t place);
    // An offer seen on the floor that the game state has not recorded as shown; kept once.
    void AddPendingShownUpgrade(int32_t upgrade);
    // An offer's recommended level (-1, the largest unsigned, for none): the lowest of them marks its offers. It is
    // the lowest of the whole visit, so buying what it marks does not send the mark on to another place.
    void OfferRecommendedLevel(uint32_t level);
    uint32_t GetLowestRecommendedLevel() const { return m_LowestRecommendedLevel; }

    // The upgrade installed at the place is one the player paid for, at a price above 0, and no gift.
    bool CanSellSelection() const;
    // The upgrade the store offers at the place (free ones excluded); 0 when none.
    static int32_t GetOfferedUpgrade(const SPlace& place);
    // What the offer costs the player: assistants by the assistant they would become, stations by instance.
    static float GetOfferCost(const CUpgrade& offer, const SPlace& place);
    // The hover window's size, from its layout's marker "HoverWindowSize".
    static CRect::CPoint GetHoverWindowSize();
    // The top left of the hover window for a station at (x, y): beside it, on the side with more room, inside the
    // screen's paddings.
    static CJWindow::CPoint PlaceHoverWindow(float x, float y, const CUpgrade* upgrade);
    // The hover window moved, where it must be, by the hovered place, over none of the floor's controls (the places'
    // tags, the store's buttons) and as little as can be of the other things on the floor (PlaceHoverWindowBy).
    CJWindow::CPoint KeepHoverWindowClear(const SPlace& place, const CJWindow::CPoint& wanted) const;
    // Where the hover window stands on the screen while a place is hovered.
    CRect GetHoverWindowRect() const;

    // Every token the store's panel is drawn with: the money, the goals, the offer of the active place (none while
    // selling), the upgrade the place holds, the price by place and whether an offer carries the "Try me!" mark.
    void AddPanelSubstitutions(CTextSubstitutionList& substitutions) const;

    const std::vector<SPlace>& GetPlaces() const { return m_Places; }
    // The store button on the place's sprite, or null.
    static CShoppingUpgradeButton* FindPlaceButton(const SPlace& place);
    SPlace GetSelectedPlace() const { return m_Selected; }
    SPlace GetHoveredPlace() const { return m_Hovered; }
    bool IsSellMode() const { return m_SellMode; }

private:
    // Removes every child, places the upgrade buttons again when asked, then the screen's own buttons.
    void Refresh(bool replace);
    // A "Sell" button under every place the player may sell.
    void MakeSellButtons();
    void BuildButtons();
    void OnSelectionChanged();
    // Nothing chosen any more: the panel shows no offer and no Buy button, the floor stays as it is laid out.
    void PutOfferAway();
    // The point lies on something the panel draws (its plate, words or pictures) rather than on the floor.
    bool IsOnPanel(int32_t x, int32_t y) const;
    void ExplainPlaceWithoutOffer(const SPlace& place);
    // The selected place, else the hovered one.
    SPlace GetActivePlace() const;
    // The offer the panel shows: the active place's, none while a place is chosen for selling.
    int32_t GetShownOffer() const;
    bool IsRecommendedOffer(const CUpgrade& offer, uint32_t instance) const;
    void AddSubstitutions(CTextSubstitutionList& list) const;
    // Stores the live state as the level's start state and saves the profile.
    static void CommitPurchases();
    void CommitShownUpgrades();

    std::vector<SPlace> m_Places;
    // Made while the active place has an offer; null otherwise.
    CJButton* m_BuyButton = nullptr;
    SPlace m_Selected;
    SPlace m_Hovered;
    bool m_SellMode = false;
    // Compared unsigned, so -1 (none) is above every level.
    uint32_t m_LowestRecommendedLevel = 0xFFFFFFFFu;
    // Seconds until the store's tutorial may show.
    float m_Countdown = 2.0f;
    CJWindow::CPoint m_HoverWindow{0, 0};
    // Offers seen in this visit that the game state has not recorded as shown.
    std::vector<int32_t> m_PendingShown;
};

// The open store, or null.
CShoppingScreen* GetShoppingScreen();
