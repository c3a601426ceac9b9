#include "game/progression/store/ShoppingScreen.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/FrameOverlaySequenceOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/services/LevelFlowService.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/UpgradableSpriteAI.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/workers/WorkerStyleSheet.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/HoverWindowPlacement.h"
#include "game/progression/store/PriceByPlace.h"
#include "game/progression/store/ShoppingOptions.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

CShoppingScreen* g_ShoppingScreen = nullptr;

using CStoreCommand = CObjectFunctionCommand<CShoppingScreen>;
using CStorePlaceCommand = CObjectFunctionLParamCommand<CShoppingScreen, int32_t>;

int32_t NearestWhole(float value)
{
    return static_cast<int32_t>(std::lround(value));
}

void PlayRulesAudio(int32_t audio)
{
    if (audio > 0)
        GetAudioList()->Play(audio);
}

const CUpgrade* UpgradeAt(int32_t index)
{
    CObjectArrayTemplate<CUpgrade>& upgrades = *GetUpgradeArray();
    if (index <= 0 || static_cast<uint32_t>(index) >= upgrades.GetCount())
        return nullptr;
    return upgrades.GetAt(index);
}

// The tier an assistant offer is bought at: the second assistant once the first is hired.
uint32_t AssistantTierToBuy()
{
    return CGameState::Get().HasAssistant(0) ? 1u : 0u;
}

// The price the installed upgrade of the place was bought at.
float InstalledCost(const CUpgrade& upgrade, const CShoppingScreen::SPlace& place)
{
    if (upgrade.IsAssistant())
        return upgrade.GetCost(CGameState::Get().HasAssistant(1) ? 1 : 0);
    return upgrade.GetCost(static_cast<int32_t>(place.m_Instance));
}

// Whether the player may sell the upgrade installed at the place back for its price: it was bought there at a
// price, is not free from this level on (a gift would otherwise turn into money the player never paid, also through
// "Return" on a place selected for its next offer), and, for an assistant, is the newest one hired.
bool IsSellable(const CShoppingScreen::SPlace& place)
{
    const CGameState& state = CGameState::Get();
    const int32_t installed = state.GetSlotUpgrade(place.m_Slot, place.m_Instance);
    const CUpgrade* const upgrade = UpgradeAt(installed);
    if (!upgrade || InstalledCost(*upgrade, place) <= 0.0f || !state.HasPurchase(installed, place.m_Instance))
        return false;
    if (upgrade->IsAssistant() && state.HasNewerAssistantThan(installed))
        return false;
    // Compared unsigned, so "Never" (all bits set) is never reached.
    return static_cast<uint32_t>(GetCurrentLevelIndex() + 1) < upgrade->m_FreeOnLevel;
}

// The upgrade installed at the place, which the player would sell: "%s[OwnName]" and "%s[OwnCost]", what it was
// bought for and comes back.
void AddOwnedSubstitutions(CTextSubstitutionList& list, const CShoppingScreen::SPlace& place)
{
    const CGameState& state = CGameState::Get();
    list.AddInt("%s[OwnPacifierUses]", 0);
    if (const CUpgrade* const installed = UpgradeAt(state.GetSlotUpgrade(place.m_Slot, place.m_Instance))) {
        const CJString sellName = installed->m_SellName.GetTranslated();
        list.AddString("%s[OwnName]", sellName.IsEmpty() ? installed->m_Name.GetTranslated() : sellName, 0);
        list.AddInt("%s[OwnCost]", NearestWhole(InstalledCost(*installed, place)));
    } else {
        for (const char* token : {"%s[OwnName]", "%s[OwnDescription]", "%s[OwnCost]"})
            list.AddString(token, CJString(), 0);
    }
}

// Calls the function with every sprite of the current playfield, layer by layer in order.
template <typename Function>
void ForEachFloorSprite(Function function)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return;
    for (int32_t layer = 0; layer < playfield->GetLayerCount(); ++layer) {
        CSpriteList& sprites = playfield->GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (CSprite* const sprite = sprites.At(i))
                function(*sprite);
    }
}

// The idle look of the worker style sheet of that name (the assistants' "Assistant1" and "Assistant2"); 0 when the
// library has none.
int32_t AssistantLook(const char* name)
{
    CObjectArrayTemplate<CWorkerStyleSheet>& sheets = *GetWorkerStyleSheetArray();
    const int32_t index = sheets.Find(name, -1);
    const CWorkerStyleSheet* const sheet = index >= 0 ? sheets.GetAt(index) : nullptr;
    return sheet ? sheet->m_IdleSequence : 0;
}

// Lends a picture of the layout (a sequence overlay found by its name) another sequence for one draw of the layout
// and gives its own back when it goes.
class CLentPicture {
public:
    CLentPicture(CFrameOverlayOptions& layout, const char* name, const CTextSubstitutionList& substitutions)
        : m_Picture(dynamic_cast<CFrameOverlaySequenceOverlay*>(layout.FindOverlay(name, &substitutions, nullptr)))
    {
        if (m_Picture)
            m_Own = m_Picture->m_Sequence;
    }
    ~CLentPicture()
    {
        if (m_Picture)
            m_Picture->m_Sequence = m_Own;
    }
    CLentPicture(const CLentPicture&) = delete;
    CLentPicture& operator=(const CLentPicture&) = delete;

    void Show(int32_t sequence)
    {
        if (m_Picture)
            m_Picture->m_Sequence = sequence;
    }

private:
    CFrameOverlaySequenceOverlay* m_Picture;
    int32_t m_Own = 0;
};

} // namespace

CShoppingScreen* GetShoppingScreen()
{
    return g_ShoppingScreen;
}

CShoppingScreen::CShoppingScreen() : CMenuScreen(nullptr, CJString())
{
    g_ShoppingScreen = this;
    CGameState::Get().GrantFreeUpgrades();
    CommitPurchases();
    BuildButtons();
}

CShoppingScreen::~CShoppingScreen()
{
    if (g_ShoppingScreen == this)
        g_ShoppingScreen = nullptr;
}

void CShoppingScreen::PlaceUpgradeButtons()
{
    m_Selected = SPlace();
    m_SellMode = false;
    m_Places.clear();
    std::vector<CSprite*> places;
    ForEachFloorSprite([&places](CSprite& sprite) {
        const auto* const upgradable = dynamic_cast<const CUpgradableSpriteAI*>(sprite.GetAI());
        // Slot 0 is no place: the stations that need no upgrade keep their own AIs.
        if (sprite.HasFlags(SpriteVisible) && upgradable && upgradable->IsUnlocked() &&
            upgradable->GetUpgradeSlot() != 0)
            places.push_back(&sprite);
    });
    for (CSprite* const sprite : places) {
        auto button = std::make_unique<CShoppingUpgradeButton>();
        if (!button->AttachToSprite(*sprite))
            continue;
        // The sprite owns its AIs.
        const CShoppingUpgradeButton* const attached = button.release();
        m_Places.push_back(SPlace{attached->m_UpgradeSlot, attached->m_StationInstance});
    }
    MakeSellButtons();
}

void CShoppingScreen::DeliverFloorInput(CMessage& message)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return;
    // Gathered first: a place that hears the message may change the store's buttons.
    std::vector<CSprite*> places;
    for (int32_t layer = playfield->GetLayerCount() - 1; layer >= 0; --layer) {
        const CPlayfieldLayer* const floor = playfield->GetLayer(layer);
        if (!floor->IsVisible())
            continue;
        const CSpriteList& sprites = floor->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (CSprite* const sprite = sprites.At(i); sprite && dynamic_cast<CShoppingUpgradeButton*>(sprite->GetAI()))
                places.push_back(sprite);
    }
    for (CSprite* const sprite : places)
        sprite->OnMessage(message);
    // A press that no place took landed on the floor itself (bare boards, a station the store sells nothing for): the
    // player has turned from the open offer, which would otherwise stay up with its Buy button. The panel's own
    // words and pictures are no place to turn away to.
    if (message.GetType() == CMouseDownMessage::GetTypeId() && !message.IsHandled()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        if (!IsOnPanel(press.m_X, press.m_Y))
            PutOfferAway();
    }
}

bool CShoppingScreen::IsOnPanel(int32_t x, int32_t y) const
{
    CTextSubstitutionList substitutions;
    AddPanelSubstitutions(substitutions);
    std::vector<CRect> panel;
    AddLayoutPanelRects(GetLayoutAt(GetRules().m_ShoppingOverlay), substitutions, panel);
    return std::any_of(panel.begin(), panel.end(), [x, y](const CRect& rect) { return rect.Contains(x, y); });
}

void CShoppingScreen::PutOfferAway()
{
    if (m_Selected.m_Slot == 0)
        return;
    m_Selected = SPlace();
    m_SellMode = false;
    m_Hovered = SPlace();
    OnSelectionChanged();
}

CShoppingUpgradeButton* CShoppingScreen::FindPlaceButton(const SPlace& place)
{
    CShoppingUpgradeButton* found = nullptr;
    ForEachFloorSprite([&found, &place](CSprite& sprite) {
        auto* const button = dynamic_cast<CShoppingUpgradeButton*>(sprite.GetAI());
        if (!found && button && button->m_UpgradeSlot == place.m_Slot && button->m_StationInstance == place.m_Instance)
            found = button;
    });
    return found;
}

void CShoppingScreen::MakeSellButtons()
{
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingOverlay);
    for (size_t index = 0; index < m_Places.size(); ++index) {
        const SPlace& place = m_Places[index];
        CShoppingUpgradeButton* const button = FindPlaceButton(place);
        const CUpgradeSlot* const slot = GetUpgradeSlotArray()->GetAt(place.m_Slot);
        if (!button || !slot || !IsSellable(place))
            continue;
        CJButton* const sell = AddOptionalLayoutButton(
            layout, "Sell", new CStorePlaceCommand(this, static_cast<int32_t>(index), &CShoppingScreen::OnSellButton));
        if (!sell)
            continue;
        const CFPoint position = button->GetOwner()->GetPosition();
        const CRect bounds = button->GetSpriteBounds();
        const int32_t left = NearestWhole(position.m_X + static_cast<float>(bounds.m_Left) + slot->m_SellButtonOffset[0]);
        const int32_t bottom =
            NearestWhole(position.m_Y + static_cast<float>(bounds.m_Bottom) + slot->m_SellButtonOffset[1]);
        const CRect& rect = sell->GetRect();
        sell->SetRectXYWH(left, bottom - rect.GetHeight(), rect.GetWidth(), rect.GetHeight());
    }
}

void CShoppingScreen::AddPendingShownUpgrade(int32_t upgrade)
{
    if (std::find(m_PendingShown.begin(), m_PendingShown.end(), upgrade) == m_PendingShown.end())
        m_PendingShown.push_back(upgrade);
}

void CShoppingScreen::OfferRecommendedLevel(uint32_t level)
{
    m_LowestRecommendedLevel = std::min(m_LowestRecommendedLevel, level);
}

int32_t CShoppingScreen::GetOfferedUpgrade(const SPlace& place)
{
    if (place.m_Slot == 0)
        return 0;
    return CGameState::Get().FindNextPurchasableUpgrade(place.m_Slot, place.m_Instance, false);
}

float CShoppingScreen::GetOfferCost(const CUpgrade& offer, const SPlace& place)
{
    if (offer.IsAssistant())
        return offer.GetCost(static_cast<int32_t>(AssistantTierToBuy()));
    return offer.GetCost(static_cast<int32_t>(place.m_Instance));
}

CShoppingScreen::SPlace CShoppingScreen::GetActivePlace() const
{
    return m_Selected.m_Slot != 0 ? m_Selected : m_Hovered;
}

int32_t CShoppingScreen::GetShownOffer() const
{
    // A place chosen for selling shows what the player would sell, not what the place would offer next: a Buy beside
    // Return would leave the player guessing which of the two the panel's name and price belong to.
    return m_SellMode ? 0 : GetOfferedUpgrade(GetActivePlace());
}

bool CShoppingScreen::IsRecommendedOffer(const CUpgrade& offer, uint32_t instance) const
{
    return m_LowestRecommendedLevel != 0xFFFFFFFFu &&
           m_LowestRecommendedLevel == static_cast<uint32_t>(offer.GetRecommendedLevel(instance));
}

void CShoppingScreen::Refresh(bool replace)
{
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    m_BuyButton = nullptr;
    // Re-placing starts from a fresh copy of the level, so the floor shows what the player owns now.
    if (replace) {
        GetLevelFlowService().Get().HoldLevel();
        PlaceUpgradeButtons();
    } else {
        MakeSellButtons();
    }
    BuildButtons();
}

void CShoppingScreen::BuildButtons()
{
    CTextSubstitutionList substitutions;
    AddSubstitutions(substitutions);
    AddOwnedSubstitutions(substitutions, GetActivePlace());
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingOverlay);
    AddOptionalLayoutButton(layout, "Quit", new CStoreCommand(this, &CShoppingScreen::OnContinue), &substitutions);
    if (CanSellSelection())
        AddOptionalLayoutButton(layout, "Return", new CStoreCommand(this, &CShoppingScreen::OnSell), &substitutions);
    if (const CUpgrade* const offer = UpgradeAt(GetShownOffer())) {
        const CGameState& state = CGameState::Get();
        substitutions.AddString("%s[Assistant1Name]", state.GetAssistantName(0), 0);
        substitutions.AddString("%s[Assistant2Name]", state.GetAssistantName(1), 0);
        m_BuyButton =
            AddOptionalLayoutButton(layout, "Buy", new CStoreCommand(this, &CShoppingScreen::OnBuy), &substitutions);
        // Retraining swaps an assistant's training; a station has no one to retrain.
        if (offer->IsAssistant()) {
            AddOptionalLayoutButton(layout, "Retrain1",
                                    new CStorePlaceCommand(this, 0, &CShoppingScreen::OnRetrain), &substitutions);
            AddOptionalLayoutButton(layout, "Retrain2",
                                    new CStorePlaceCommand(this, 1, &CShoppingScreen::OnRetrain), &substitutions);
        }
    }
    AddOptionalLayoutButton(layout, "Back", new CStoreCommand(this, &CShoppingScreen::OnBack), &substitutions);
    // The close box puts away the offer or sale the panel holds; with none chosen it has nothing to close.
    if (CJButton* const close =
            AddOptionalLayoutButton(layout, "Close", new CStoreCommand(this, &CShoppingScreen::OnClose), &substitutions))
        close->SetEnabled(m_Selected.m_Slot != 0);
}

void CShoppingScreen::OnSelectionChanged()
{
    Refresh(false);
    if (m_Selected.m_Slot != 0)
        SendTutorialMessage(CJString("Shopping Button Clicked"));
}

void CShoppingScreen::SelectPlace(const SPlace& place)
{
    // A press on another station while an offer is open shows that station's offer in its place: the player should
    // not have to close one offer to read the next.
    if (m_Selected == place && !m_SellMode)
        return;
    if (GetOfferedUpgrade(place) == 0) {
        // The offer open before belongs to another station: it goes, and the player is told why this one has none.
        PutOfferAway();
        ExplainPlaceWithoutOffer(place);
        return;
    }
    m_Selected = place;
    m_SellMode = false;
    m_Hovered = SPlace();
    OnSelectionChanged();
}

void CShoppingScreen::ExplainPlaceWithoutOffer(const SPlace& place)
{
    // A press on a place the store has nothing more for would otherwise do nothing at all: the player is told why,
    // and why an older assistant has no Sell button.
    const CGameState& state = CGameState::Get();
    const int32_t installed = state.GetSlotUpgrade(place.m_Slot, place.m_Instance);
    const CUpgrade* const upgrade = UpgradeAt(installed);
    if (!upgrade)
        return;
    const bool olderAssistant = upgrade->IsAssistant() && state.HasNewerAssistantThan(installed);
    GetIllegalMoveDisplay().Show(olderAssistant ? "OnlyNewestAssistantSells" : "NothingMoreForStation");
}

void CShoppingScreen::HoverPlace(const SPlace& place, float x, float y, const CUpgrade* offer)
{
    if (m_Selected.m_Slot != 0)
        return;
    m_Hovered = place;
    m_HoverWindow = KeepHoverWindowClear(place, PlaceHoverWindow(x, y, offer));
}

CJWindow::CPoint CShoppingScreen::KeepHoverWindowClear(const SPlace& place, const CJWindow::CPoint& wanted) const
{
    CShoppingUpgradeButton* const own = FindPlaceButton(place);
    CSprite* const ownSprite = own ? own->GetOwner() : nullptr;
    if (!ownSprite)
        return wanted;
    // The hovered place: its picture and its tags, by which the window stands.
    CRect placeRect = own->GetSpriteBounds();
    placeRect.Offset(NearestWhole(ownSprite->GetPosition().m_X), NearestWhole(ownSprite->GetPosition().m_Y));
    // The floor's controls, which the window covers none of: every place's tags, the hovered one's too, and the
    // store's buttons (the Sell buttons and the panel's).
    std::vector<CRect> controls;
    for (const SPlace& other : m_Places)
        if (CShoppingUpgradeButton* const button = FindPlaceButton(other))
            for (const CRect& tag : button->GetTagRects()) {
                controls.push_back(tag);
                if (other == place)
                    JoinBounds(placeRect, tag);
            }
    for (CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        if (child->IsVisible())
            controls.push_back(child->GetScreenClipRect());
    // The other workers and things standing on the floor, which a window over them would seem to name.
    std::vector<CRect> people;
    std::vector<CRect> things;
    ForEachFloorSprite([&people, &things, ownSprite](CSprite& sprite) {
        CRect picture;
        bool worker = false;
        if (&sprite != ownSprite && GetFloorPicture(sprite, picture, worker))
            (worker ? people : things).push_back(picture);
    });
    const CRect::CPoint size = GetHoverWindowSize();
    const CShoppingOptions& options = GetShoppingOptions();
    const auto side = static_cast<int32_t>(options.m_ScreenSidePadding);
    const CRect floor{side, static_cast<int32_t>(options.m_ScreenTopPadding), 1024 - side,
                      768 - static_cast<int32_t>(options.m_ScreenBottomPadding)};
    const CRect placed =
        PlaceHoverWindowBy(CRect{wanted.m_X, wanted.m_Y, wanted.m_X + size.m_X, wanted.m_Y + size.m_Y}, placeRect,
                           floor, controls, people, things, static_cast<int32_t>(options.m_UpgradePadding));
    return CJWindow::CPoint{placed.m_Left, placed.m_Top};
}

void CShoppingScreen::LeavePlace(const SPlace& place)
{
    if (m_Hovered == place)
        m_Hovered = SPlace();
}

void CShoppingScreen::OnSellButton(int32_t place)
{
    if (place < 0 || static_cast<size_t>(place) >= m_Places.size())
        return;
    m_Selected = m_Places[place];
    m_SellMode = true;
    m_Hovered = SPlace();
    OnSelectionChanged();
}

void CShoppingScreen::OnClose()
{
    m_Selected = SPlace();
    m_SellMode = false;
    m_Hovered = SPlace();
    Refresh(true);
}

void CShoppingScreen::OnBuy()
{
    const SPlace place = GetActivePlace();
    const int32_t offerIndex = GetOfferedUpgrade(place);
    const CUpgrade* const offer = UpgradeAt(offerIndex);
    CGameState& state = CGameState::Get();
    const float cost = offer ? GetOfferCost(*offer, place) : 0.0f;
    if (!offer || cost > state.m_SpendableMoney) {
        PlayRulesAudio(GetShoppingOptions().m_CouldNotBuyAudio);
        GetIllegalMoveDisplay().Show("ClickedBuyButCanNotAfford");
        return;
    }
    PlayRulesAudio(GetRules().m_UpgradePurchasedAudio);
    state.m_SpendableMoney -= cost;
    state.AddPurchase(offerIndex, place.m_Instance,
                      offer->IsAssistant() ? AssistantTierToBuy() : CGameState::kNoAssistant);
    CommitPurchases();
    m_Selected = SPlace();
    m_Hovered = SPlace();
    Refresh(true);
}

bool CShoppingScreen::CanSellSelection() const
{
    return m_Selected.m_Slot != 0 && IsSellable(m_Selected);
}

void CShoppingScreen::OnSell()
{
    if (!CanSellSelection())
        return;
    CGameState& state = CGameState::Get();
    const int32_t installed = state.GetSlotUpgrade(m_Selected.m_Slot, m_Selected.m_Instance);
    PlayRulesAudio(GetRules().m_UpgradeSoldAudio);
    state.m_SpendableMoney += InstalledCost(*UpgradeAt(installed), m_Selected);
    state.RemovePurchase(installed, m_Selected.m_Instance);
    CommitPurchases();
    m_Selected = SPlace();
    m_SellMode = false;
    Refresh(true);
}

void CShoppingScreen::OnRetrain(int32_t assistantInstance)
{
    const int32_t offer = GetOfferedUpgrade(GetActivePlace());
    // Only an assistant the player has can be retrained, and only to another station than the one it serves.
    const CGameState& current = CGameState::Get();
    if (offer == 0 || assistantInstance < 0 || !current.HasAssistant(static_cast<uint32_t>(assistantInstance)) ||
        current.GetAssistantUpgrade(static_cast<uint32_t>(assistantInstance)) == offer)
        return;
    PlayRulesAudio(GetRules().m_AssistantRetrainedAudio);
    CGameState::Get().RetrainAssistant(offer, static_cast<uint32_t>(assistantInstance));
    CommitPurchases();
    Refresh(true);
}

void CShoppingScreen::OnBack()
{
    RequestClose();
    OpenWorldMapScreen();
}

void CShoppingScreen::OnContinue()
{
    CommitShownUpgrades();
    CommitPurchases();
    if (CGame* const game = GetGame())
        game->BeginLevel();
    RequestClose();
}

void CShoppingScreen::CommitShownUpgrades()
{
    CGameState& state = CGameState::Get();
    for (const int32_t offer : m_PendingShown)
        state.MarkUpgradeShown(offer);
    m_PendingShown.clear();
}

void CShoppingScreen::CommitPurchases()
{
    CGameState::Get().StoreAsLevelStartState();
    // The purchases are kept for this run either way and saved again at the next chance.
    if (!CStats::Get().SaveIfDirty())
        ReportSaveFailureOf("the players' progress in", CStats::kFileName);
}

bool CShoppingScreen::Update(float dt)
{
    if (CMenuScreen::Update(dt))
        return true;
    if (m_Countdown != 0.0f) {
        m_Countdown -= dt;
        if (m_Countdown <= 0.0f) {
            m_Countdown = 0.0f;
            if (GetCurrentLevelIndex() == 2)
                ShowTutorial(GetRules().m_ShoppingTutorial, true, false);
        }
    }
    return false;
}

CRect::CPoint CShoppingScreen::GetHoverWindowSize()
{
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingHoverPositioningOverlay);
    if (auto* const marker = dynamic_cast<CFrameOverlayPositionMarker*>(layout.FindPositionMarker("HoverWindowSize")))
        return marker->m_Size;
    return CRect::CPoint{300, 120};
}

CRect CShoppingScreen::GetHoverWindowRect() const
{
    const CRect::CPoint size = GetHoverWindowSize();
    return CRect{m_HoverWindow.m_X, m_HoverWindow.m_Y, m_HoverWindow.m_X + size.m_X, m_HoverWindow.m_Y + size.m_Y};
}

CJWindow::CPoint CShoppingScreen::PlaceHoverWindow(float x, float y, const CUpgrade* upgrade)
{
    const CShoppingOptions& options = GetShoppingOptions();
    const CRect::CPoint size = GetHoverWindowSize();
    const auto side = static_cast<int32_t>(options.m_ScreenSidePadding);
    const float gap =
        static_cast<float>((upgrade ? upgrade->m_AdditionalShoppingHoverWindowPadding : 0u) + options.m_UpgradePadding);
    int32_t left = 0;
    if (x < 512.0f)
        left = std::min(NearestWhole(x + gap), 1024 - size.m_X - side);
    else
        left = std::max(side, NearestWhole(x - gap - static_cast<float>(size.m_X)));
    int32_t top = NearestWhole(y - static_cast<float>(size.m_Y / 2));
    if (top < static_cast<int32_t>(options.m_ScreenTopPadding))
        top = static_cast<int32_t>(options.m_ScreenTopPadding);
    else
        top = std::min(top, 768 - static_cast<int32_t>(options.m_ScreenBottomPadding) - size.m_Y);
    return CJWindow::CPoint{left, top};
}

void CShoppingScreen::AddSubstitutions(CTextSubstitutionList& list) const
{
    int32_t stateValue = 0;
    if (m_SellMode)
        stateValue = 3;
    else if (m_Selected.m_Slot != 0)
        stateValue = 2;
    else if (m_Hovered.m_Slot != 0)
        stateValue = 1;
    list.AddInt("%s[State]", stateValue);
    list.AddBool("%s[Selling]", m_SellMode);
    list.AddBool("%s[AnyRecommended]", std::any_of(m_Places.begin(), m_Places.end(), [this](const SPlace& place) {
                     const CUpgrade* const offer = UpgradeAt(GetOfferedUpgrade(place));
                     return offer && IsRecommendedOffer(*offer, place.m_Instance);
                 }));
    const int32_t levelIndex = GetCurrentLevelIndex();
    list.AddInt("%s[LevelNumber]", levelIndex + 1);
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    list.AddInt("%s[Goal]", NearestWhole(level ? level->m_RequiredRevenue : 0.0f));
    list.AddInt("%s[ExpertGoal]", NearestWhole(level ? level->m_ExpertGoal : 0.0f));
    list.AddInt("%s[MasterGoal]", NearestWhole(level ? level->m_MasterGoal : 0.0f));
    list.AddBool("%s[IsLevel3]", levelIndex == 2);
    list.AddInt("%s[NetWorth]", NearestWhole(CGameState::Get().GetNetWorth()));
}

void CShoppingScreen::AddPanelSubstitutions(CTextSubstitutionList& substitutions) const
{
    const CGameState& state = CGameState::Get();
    AddSubstitutions(substitutions);
    const SPlace place = GetActivePlace();
    const CUpgrade* const offer = UpgradeAt(GetShownOffer());
    const bool assistantOffer = offer && offer->IsAssistant();
    substitutions.AddString("%s[Assistant1Name]", assistantOffer ? state.GetAssistantName(0) : CJString(), 0);
    substitutions.AddString("%s[Assistant2Name]", assistantOffer ? state.GetAssistantName(1) : CJString(), 0);
    substitutions.AddBool("%s[CanBuyAssistant2]",
                          static_cast<uint32_t>(GetCurrentLevelIndex()) >=
                              GetShoppingOptions().m_SecondAssistantRequiredLevel);
    substitutions.AddInt("%s[PacifierUses]", 0);
    if (offer) {
        const float cost = GetOfferCost(*offer, place);
        substitutions.AddString("%s[Affordable]", CJString(state.m_SpendableMoney >= cost ? "1" : "0"), 0);
        substitutions.AddString("%s[Name]", offer->m_Name.GetTranslated(), 0);
        substitutions.AddString("%s[Description]", offer->m_Description.GetTranslated(), 0);
        substitutions.AddInt("%s[Cost]", NearestWhole(cost));
        substitutions.AddString("%s[PriceByPlace]", DescribePriceByPlace(*offer, place.m_Slot, place.m_Instance), 0);
    } else {
        for (const char* token : {"%s[Name]", "%s[Description]", "%s[Resale]", "%s[Cost]", "%s[StarCost]",
                                  "%s[EnoughStars]", "%s[PriceByPlace]"})
            substitutions.AddString(token, CJString(), 0);
        substitutions.AddString("%s[Affordable]", CJString("0"), 0);
    }
    AddOwnedSubstitutions(substitutions, place);
    substitutions.AddInt("%s[Spendable]", NearestWhole(state.m_SpendableMoney));
}

void CShoppingScreen::Draw(CFrameInterface* frame)
{
    const CGameState& state = CGameState::Get();
    CTextSubstitutionList substitutions;
    AddPanelSubstitutions(substitutions);
    const SPlace place = GetActivePlace();
    const CUpgrade* const offer = UpgradeAt(GetShownOffer());
    const CUpgrade* const installed = UpgradeAt(state.GetSlotUpgrade(place.m_Slot, place.m_Instance));
    const bool assistantOffer = offer && offer->IsAssistant();
    if (m_BuyButton)
        m_BuyButton->SetEnabled(offer && GetOfferCost(*offer, place) <= state.m_SpendableMoney);
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingOverlay);
    // The offer's pictures: an assistant offer shows the assistant it would hire, and the first assistant for
    // retraining; another offer shows how it looks, unless a layout of its own shows it.
    CLentPicture upgradePicture(layout, "UpgradeImage", substitutions);
    CLentPicture retrainPicture(layout, "RetrainAssistantImage", substitutions);
    if (assistantOffer) {
        upgradePicture.Show(AssistantLook(state.HasAssistant(0) ? "Assistant2" : "Assistant1"));
        retrainPicture.Show(AssistantLook("Assistant1"));
    } else if (offer) {
        upgradePicture.Show(offer->m_ShoppingAdditionalFoo > 0 ? 0 : offer->GetShoppingSelectedSequence());
    } else if (m_SellMode && installed) {
        // What is sold: the assistant as hired, else the station's own look.
        const bool firstAssistant = state.HasAssistant(0) && UpgradeAt(state.GetAssistantUpgrade(0)) == installed;
        if (installed->IsAssistant())
            upgradePicture.Show(AssistantLook(firstAssistant ? "Assistant1" : "Assistant2"));
        else
            upgradePicture.Show(installed->GetShoppingSelectedSequence());
    }
    DrawLayout(frame, layout, substitutions);
    if (m_Selected.m_Slot != 0 && !m_SellMode && offer && offer->m_ShoppingAdditionalFoo > 0)
        DrawLayout(frame, GetLayoutAt(offer->m_ShoppingAdditionalFoo), substitutions);
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
    // The hover window: the layout's "HoverFoo" (all it holds, its plate as well as its text) moved to the window's
    // place for this draw.
    if (m_Selected.m_Slot == 0 && m_Hovered.m_Slot != 0 && offer) {
        CFrameOverlayOptions& hover = GetLayoutAt(GetRules().m_ShoppingHoverPositioningOverlay);
        CFrameOverlay* const window = hover.FindOverlay("HoverFoo", &substitutions, nullptr);
        if (window)
            window->Offset(m_HoverWindow.m_X, m_HoverWindow.m_Y);
        DrawLayout(frame, hover, substitutions);
        if (window)
            window->Offset(-m_HoverWindow.m_X, -m_HoverWindow.m_Y);
    }
    // The store's tip stands on the floor under this panel; it is drawn over it, in the panel's free part, which an
    // offer shown in the panel takes: the tip then waits until the panel is free again.
    const bool panelShowsAnOffer = (m_Selected.m_Slot != 0 || m_Hovered.m_Slot != 0) && offer;
    if (const CPlayfield* const floor = GetCurrentPlayfield(); floor && frame && !panelShowsAnOffer)
        DrawTutorialPopUpsOver(*floor, *frame);
}
