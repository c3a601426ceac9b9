#include "game/progression/store/ShoppingScreen.h"

#include "core/strings/JString.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/store/ShoppingOptions.h"
#include "game/progression/tutorials/ShowTutorial.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>

namespace {

CShoppingScreen* g_ShoppingScreen = nullptr;

using CStoreCommand = CObjectFunctionCommand<CShoppingScreen>;
using CStorePlaceCommand = CObjectFunctionLParamCommand<CShoppingScreen, int32_t>;

// Where the store lays out its place buttons: one row under the money, left to right.
constexpr int32_t kPlaceLeft = 132, kPlaceTop = 206, kPlaceWidth = 150, kPlaceHeight = 34, kPlaceStep = 160;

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

CJString PlaceCaption(const CShoppingScreen::SPlace& place)
{
    CJString caption(GetUpgradeSlotArray()->GetItemName(place.m_Slot));
    const CUpgradeSlot* const slot = GetUpgradeSlotArray()->GetAt(place.m_Slot);
    if (slot && slot->m_MaxCount > 1)
        caption.AppendFormat(" %u", place.m_Instance + 1u);
    return caption;
}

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
    m_LowestRecommendedLevel = 0xFFFFFFFFu;
    MakePlaceButtons();
}

void CShoppingScreen::MakePlaceButtons()
{
    m_Places.clear();
    m_PlaceButtons.clear();
    CObjectArrayTemplate<CUpgradeSlot>& slots = *GetUpgradeSlotArray();
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingOverlay);
    const CGameState& state = CGameState::Get();
    for (int32_t slotIndex = 1; static_cast<uint32_t>(slotIndex) < slots.GetCount(); ++slotIndex) {
        const CUpgradeSlot& slot = *slots.GetAt(slotIndex);
        if (!slot.m_SelectableOnShoppingScreen)
            continue;
        for (uint32_t instance = 0; instance < slot.m_MaxCount; ++instance) {
            const SPlace place{slotIndex, instance};
            const auto index = static_cast<int32_t>(m_Places.size());
            const int32_t offer = GetOfferedUpgrade(place);
            if (offer == 0 && state.GetSlotUpgrade(slotIndex, instance) == 0)
                continue;
            m_Places.push_back(place);
            auto* const button = new CJButton(this, PlaceCaption(place));
            const int32_t left = kPlaceLeft + index * kPlaceStep;
            button->SetRectXYWH(left, kPlaceTop, kPlaceWidth, kPlaceHeight);
            AddChild(button, PlaceKeepRect, nullptr, kDefaultOffset, kDefaultOffset, LayoutNoGrowParent);
            button->SetCommand(new CStorePlaceCommand(this, index, &CShoppingScreen::OnPlacePressed));
            button->SetHoverCommand(new CStorePlaceCommand(this, index, &CShoppingScreen::OnPlaceHovered));
            button->SetLeaveCommand(new CStorePlaceCommand(this, index, &CShoppingScreen::OnPlaceLeft));
            m_PlaceButtons.push_back(button);
            if (const CUpgrade* const offered = UpgradeAt(offer)) {
                if (!state.WasUpgradeShown(offer) &&
                    std::find(m_PendingShown.begin(), m_PendingShown.end(), offer) == m_PendingShown.end())
                    m_PendingShown.push_back(offer);
                m_LowestRecommendedLevel = std::min(
                    m_LowestRecommendedLevel, static_cast<uint32_t>(offered->GetRecommendedLevel(instance)));
            }
            if (!IsSellable(place))
                continue;
            if (CJButton* const sell = AddOptionalLayoutButton(
                    layout, "Sell", new CStorePlaceCommand(this, index, &CShoppingScreen::OnSellButton))) {
                const CRect& rect = sell->GetRect();
                sell->SetRectXYWH(left, kPlaceTop + kPlaceHeight + 4, std::min(kPlaceWidth, rect.GetWidth()),
                                  rect.GetHeight());
            }
        }
    }
}

CJButton* CShoppingScreen::GetPlaceButton(int32_t place) const
{
    return place >= 0 && static_cast<size_t>(place) < m_PlaceButtons.size() ? m_PlaceButtons[place] : nullptr;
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

void CShoppingScreen::Refresh(bool replace)
{
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    m_BuyButton = nullptr;
    // The place buttons are children too: they come back as they were, with the selection kept unless re-placing.
    if (replace)
        PlaceUpgradeButtons();
    else
        MakePlaceButtons();
    BuildButtons();
}

void CShoppingScreen::BuildButtons()
{
    CTextSubstitutionList substitutions;
    AddSubstitutions(substitutions);
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingOverlay);
    AddOptionalLayoutButton(layout, "Quit", new CStoreCommand(this, &CShoppingScreen::OnContinue), &substitutions);
    if (CanSellSelection())
        AddOptionalLayoutButton(layout, "Return", new CStoreCommand(this, &CShoppingScreen::OnSell), &substitutions);
    if (const CUpgrade* const offer = UpgradeAt(GetOfferedUpgrade(GetActivePlace()))) {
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
    AddOptionalLayoutButton(layout, "Close", new CStoreCommand(this, &CShoppingScreen::OnClose), &substitutions);
}

void CShoppingScreen::OnSelectionChanged()
{
    Refresh(false);
}

void CShoppingScreen::OnPlacePressed(int32_t place)
{
    if (place < 0 || static_cast<size_t>(place) >= m_Places.size() || m_Selected.m_Slot != 0)
        return;
    if (GetOfferedUpgrade(m_Places[place]) == 0)
        return;
    m_Selected = m_Places[place];
    m_SellMode = false;
    m_Hovered = SPlace();
    OnSelectionChanged();
}

void CShoppingScreen::OnPlaceHovered(int32_t place)
{
    if (place < 0 || static_cast<size_t>(place) >= m_Places.size() || m_Selected.m_Slot != 0)
        return;
    const int32_t offer = GetOfferedUpgrade(m_Places[place]);
    if (offer == 0)
        return;
    m_Hovered = m_Places[place];
    const CRect& rect = m_PlaceButtons[place]->GetRect();
    m_HoverWindow = PlaceHoverWindow(static_cast<float>(rect.m_Left), static_cast<float>(rect.m_Top + rect.m_Bottom) / 2,
                                     UpgradeAt(offer));
}

void CShoppingScreen::OnPlaceLeft(int32_t place)
{
    if (place >= 0 && static_cast<size_t>(place) < m_Places.size() && m_Hovered == m_Places[place])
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
        GetIllegalMovesService().Get().Show("ClickedBuyButCanNotAfford");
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
    if (offer == 0)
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
    CGameState::Get().StoreAsLevelStartState();
    CStats::Get().SaveIfDirty();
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
    CStats::Get().SaveIfDirty();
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

CJWindow::CPoint CShoppingScreen::PlaceHoverWindow(float x, float y, const CUpgrade* upgrade)
{
    const CShoppingOptions& options = GetShoppingOptions();
    CRect::CPoint size{300, 120};
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_ShoppingHoverPositioningOverlay);
    if (auto* const marker = dynamic_cast<CFrameOverlayPositionMarker*>(layout.FindPositionMarker("HoverWindowSize")))
        size = marker->m_Size;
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
    const int32_t levelIndex = GetCurrentLevelIndex();
    list.AddInt("%s[LevelNumber]", levelIndex + 1);
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    list.AddInt("%s[Goal]", NearestWhole(level ? level->m_RequiredRevenue : 0.0f));
    list.AddInt("%s[ExpertGoal]", NearestWhole(level ? level->m_ExpertGoal : 0.0f));
    list.AddInt("%s[MasterGoal]", NearestWhole(level ? level->m_MasterGoal : 0.0f));
    list.AddBool("%s[IsLevel3]", levelIndex == 2);
    list.AddInt("%s[NetWorth]", NearestWhole(CGameState::Get().GetNetWorth()));
}

void CShoppingScreen::Draw(CFrameInterface* frame)
{
    const CGameState& state = CGameState::Get();
    CTextSubstitutionList substitutions;
    AddSubstitutions(substitutions);
    const SPlace place = GetActivePlace();
    const CUpgrade* const offer = UpgradeAt(GetOfferedUpgrade(place));
    const CUpgrade* const installed = UpgradeAt(state.GetSlotUpgrade(place.m_Slot, place.m_Instance));
    const bool assistantOffer = offer && offer->IsAssistant();
    substitutions.AddString("%s[Assistant1Name]", assistantOffer ? state.GetAssistantName(0) : CJString(), 0);
    substitutions.AddString("%s[Assistant2Name]", assistantOffer ? state.GetAssistantName(1) : CJString(), 0);
    substitutions.AddBool("%s[CanBuyAssistant2]",
                          static_cast<uint32_t>(GetCurrentLevelIndex()) >=
                              GetShoppingOptions().m_SecondAssistantRequiredLevel);
    CJButton* const buy = m_BuyButton;
    substitutions.AddInt("%s[PacifierUses]", 0);
    if (offer) {
        const float cost = GetOfferCost(*offer, place);
        substitutions.AddString("%s[Affordable]", CJString(state.m_SpendableMoney >= cost ? "1" : "0"), 0);
        substitutions.AddString("%s[Name]", offer->m_Name.GetTranslated(), 0);
        substitutions.AddString("%s[Description]", offer->m_Description.GetTranslated(), 0);
        substitutions.AddInt("%s[Cost]", NearestWhole(cost));
        if (buy)
            buy->SetEnabled(cost <= state.m_SpendableMoney);
    } else {
        for (const char* token : {"%s[Name]", "%s[Description]", "%s[Resale]", "%s[Cost]", "%s[StarCost]",
                                  "%s[EnoughStars]"})
            substitutions.AddString(token, CJString(), 0);
        substitutions.AddString("%s[Affordable]", CJString("0"), 0);
        if (buy)
            buy->SetEnabled(false);
    }
    substitutions.AddInt("%s[OwnPacifierUses]", 0);
    if (installed) {
        const CJString sellName = installed->m_SellName.GetTranslated();
        substitutions.AddString("%s[OwnName]", sellName.IsEmpty() ? installed->m_Name.GetTranslated() : sellName, 0);
        substitutions.AddInt("%s[OwnCost]", NearestWhole(InstalledCost(*installed, place)));
    } else {
        for (const char* token : {"%s[OwnName]", "%s[OwnDescription]", "%s[OwnCost]"})
            substitutions.AddString(token, CJString(), 0);
    }
    substitutions.AddInt("%s[Spendable]", NearestWhole(state.m_SpendableMoney));
    DrawLayoutAndChildren(frame, GetLayoutAt(GetRules().m_ShoppingOverlay), substitutions);
    if (m_Selected.m_Slot == 0 && m_Hovered.m_Slot != 0 && offer) {
        CFrameOverlayDrawParams params;
        params.m_pTarget = frame;
        params.m_pSubstitutions = &substitutions;
        params.m_Time = GetActiveTime();
        params.m_Offset = {static_cast<float>(m_HoverWindow.m_X), static_cast<float>(m_HoverWindow.m_Y)};
        GetLayoutAt(GetRules().m_ShoppingHoverPositioningOverlay).Draw(params);
    }
}
