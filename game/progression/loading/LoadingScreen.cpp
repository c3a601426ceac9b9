/*
 * Draws the picture shown during loading and paces it by how many resources are loaded. Begin
 * stores the total, clones the main menu's mannequins into cards, draws once and hooks the
 * loader's progress callback. The callback calls Draw on the one shared screen until End unhooks
 * it and drops the cards. A draw turns the count of loaded entries into a fraction, shows and
 * dresses the cards by it, and paints them between the two layouts. The count taken once the cards
 * are made is the zero point of that fraction.
 */
#include "game/progression/loading/LoadingScreen.h"

#include "core/timing/Timing.h"
#include "object/forms/ObjectFile.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/goods/Outfit.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"

#include <algorithm>

namespace {

// Card order on screen: the outer mannequins first, then the right inner one, then the left inner one.
constexpr const char* kCardSprites[CLoadingScreen::kCardCount] = {"M1", "M2", "M4", "M3"};

int32_t CountLoadedOf(const CObjectFileArray& list)
{
    int32_t loaded = 0;
    const int32_t count = static_cast<int32_t>(list.GetCount());
    for (int32_t i = 0; i < count; ++i)
        loaded += list.IsItemLoaded(i) ? 1 : 0;
    return loaded;
}

// The player's mannequin whose number the card's sprite name ends with ("M3" is mannequin 3).
struct CMannequinItems {
    const CPropertyArray<int32_t>& items;
    int32_t customer;
    uint32_t mood;
};

// The items come back as a reference into the player's stats, so the result must not outlive the
// player. Any number other than 1 to 3 gives mannequin 4.
CMannequinItems GetMannequin(const CPlayerStats& player, int32_t number)
{
    switch (number) {
    case 1:
        return {player.m_Mannequin1Items, player.m_Mannequin1Customer, player.m_Mannequin1Mood};
    case 2:
        return {player.m_Mannequin2Items, player.m_Mannequin2Customer, player.m_Mannequin2Mood};
    case 3:
        return {player.m_Mannequin3Items, player.m_Mannequin3Customer, player.m_Mannequin3Mood};
    default:
        return {player.m_Mannequin4Items, player.m_Mannequin4Customer, player.m_Mannequin4Mood};
    }
}

bool AllowsDrawingNaked(const CCustomer& customer)
{
    const CCustomerStyleSheet* const style = customer.GetStyleSheet();
    return style && style->m_AllowToDrawNaked;
}

// The card wants what the player dressed the mannequin in and wears nothing yet.
void PrepareCard(CCustomer& customer, int32_t mannequinNumber)
{
    if (!customer.m_OutfitWanted || !customer.m_OutfitWearing)
        return;
    // Both outfits are emptied before the player is looked up: without a current player the clone
    // keeps none of the clothes it was copied with, and DressCard finds nothing to put on.
    customer.m_OutfitWearing->Clear();
    customer.m_OutfitWanted->Clear();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    if (!player)
        return;
    const CMannequinItems mannequin = GetMannequin(*player, mannequinNumber);
    customer.m_OutfitWanted->SetItems(mannequin.items);
    // The sorted order is the order of dressing, since DressCard takes from the front.
    customer.m_OutfitWanted->Sort();
    customer.m_CustomerStyleSheet = mannequin.customer;
    if (AllowsDrawingNaked(customer))
        customer.SetTempClothingRequired(false);
    customer.SetMood(static_cast<int32_t>(mannequin.mood));
}

// One item more from the front of the wish to the end of what the card wears, when its share of the loading done
// has come that far.
void DressCard(CSprite& card, CCustomer& customer, float progress)
{
    COutfit* const wanted = customer.m_OutfitWanted;
    COutfit* const wearing = customer.m_OutfitWearing;
    if (!wanted || !wearing)
        return;
    // Moving an item keeps the sum of worn and wanted, so the total stays the same from draw to
    // draw. With 3 items and progress 0.5, 0.5 * 4 gives 2 due; at progress 1 the product is 4 and
    // the minimum holds it at 3. A jump in progress is made up by one item per call.
    const int32_t worn = wearing->GetCount();
    const int32_t items = worn + wanted->GetCount();
    const auto due = std::min(items, static_cast<int32_t>(progress * static_cast<float>(items + 1)));
    if (worn < due) {
        wearing->Append(wanted->GetAt(0));
        wanted->RemoveAt(0);
    }
    // This comes after the caller has set the visibility and overrides it, so that a card appears
    // with its first item and not bare.
    if (wearing->GetCount() == 0 && !AllowsDrawingNaked(customer))
        card.SetVisible(false);
}

// The named layout, or null for content that has none.
CFrameOverlayOptions* FindSplashLayout(const char* name)
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    const int32_t index = layouts.Find(name, -1);
    return index >= 0 ? dynamic_cast<CFrameOverlayOptions*>(layouts.GetObjectAt(index)) : nullptr;
}

} // namespace

CLoadingScreen::CLoadingScreen() = default;

CLoadingScreen::~CLoadingScreen() = default;

int32_t CLoadingScreen::CountLoadedResources()
{
    return CountLoadedOf(GetSequenceList()) + CountLoadedOf(GetDefaultFrameList());
}

void CLoadingScreen::Begin(int32_t total)
{
    m_Total = total;
    // Lets the draw below pass the interval check even if an earlier loading drew a moment ago.
    m_HasDrawn = false;
    m_DrawCount = 0;
    LoadLoadingCards();
    Draw();
    SetLoadProgressCallback(&CLoadingScreen::OnLoadProgress);
}

void CLoadingScreen::End()
{
    // Unhooked first, so that no progress call draws while the cards are being deleted.
    SetLoadProgressCallback(nullptr);
    DeleteLoadingCards();
}

void CLoadingScreen::OnLoadProgress()
{
    GetLoadingScreen().Draw();
}

void CLoadingScreen::LoadLoadingCards()
{
    DeleteLoadingCards();
    m_CardsMade = 0;
    // Content without the main menu's floor loads without cards.
    CObjectArrayTemplate<CPlayfield>& playfields = *GetPlayfieldLibrary();
    const int32_t index = playfields.Find("Main Menu", -1);
    const auto* const floor = index >= 0 ? dynamic_cast<const CPlayfield*>(playfields.GetObjectAt(index)) : nullptr;
    for (int32_t i = 0; floor && i < kCardCount; ++i) {
        const CSprite* const mannequin = floor->FindSpriteByName(kCardSprites[i]);
        if (!mannequin)
            continue;
        // A copy, so that undressing and hiding the card leaves the floor's own mannequin as it
        // is; the array owns it from the next line on.
        CSprite* const card = static_cast<CSprite*>(mannequin->Clone());
        m_Cards[static_cast<size_t>(i)].reset(card);
        // Shown from its share of the loading on, which the first draw tells.
        card->SetVisible(false);
        // The digit after the "M" picks the mannequin, not the card's index: card 2 is "M4" and
        // gets mannequin 4's clothes.
        if (auto* const customer = dynamic_cast<CCustomer*>(card->GetAI()))
            PrepareCard(*customer, kCardSprites[i][1] - '0');
        card->Preload();
        ++m_CardsMade;
    }
    // Counted after the cards are preloaded, so that whatever they brought in does not show as
    // progress.
    m_Start = CountLoadedResources();
}

void CLoadingScreen::DeleteLoadingCards()
{
    for (std::unique_ptr<CSprite>& card : m_Cards)
        card.reset();
}

float CLoadingScreen::GetFraction() const
{
    // At least 1, so that a total no greater than the start does not divide by zero. With a total
    // of 500, a start of 100 and 300 loaded, the fraction is 200 / 400, or 0.5.
    const int32_t range = std::max(m_Total - m_Start, 1);
    const float fraction = static_cast<float>(CountLoadedResources() - m_Start) / static_cast<float>(range);
    return std::clamp(fraction, 0.0f, 1.0f);
}

const CSprite* CLoadingScreen::GetCard(int32_t index) const
{
    return index >= 0 && index < kCardCount ? m_Cards[static_cast<size_t>(index)].get() : nullptr;
}

void CLoadingScreen::UpdateLoadingCards(float fraction)
{
    for (int32_t i = 0; i < kCardCount; ++i) {
        CSprite* const card = m_Cards[static_cast<size_t>(i)].get();
        if (!card)
            continue;
        // Each card has a quarter of the loading to get dressed in. At fraction 0.6, cards 0 and 1
        // are at progress 1, card 2 started at 0.5 and is at 0.4, and card 3 stays hidden until
        // 0.75.
        const float start = static_cast<float>(i) * 0.25f;
        card->SetVisible(fraction >= start);
        if (auto* const customer = dynamic_cast<CCustomer*>(card->GetAI()))
            DressCard(*card, *customer, std::clamp((fraction - start) * 4.0f, 0.0f, 1.0f));
    }
}

void CLoadingScreen::Draw()
{
    // A progress call that arrives during a draw would otherwise start a second one inside it.
    if (m_Drawing)
        return;
    const int64_t now = GetTimeMs64();
    if (m_HasDrawn && now - m_LastDrawMs < kRedrawIntervalMs)
        return;
    m_Drawing = true;
    CScreenFrame& screen = GetScreenFrame();
    const float brightness = screen.GetBrightness();
    // The picture is painted at full brightness whatever the screen was set to; the old value is
    // put back once the painting is done, before presenting.
    screen.SetBrightness(1.0f);

    const int32_t loaded = CountLoadedResources();
    const float fraction = GetFraction();
    UpdateLoadingCards(fraction);
    CTextSubstitutionList substitutions;
    substitutions.AddInt("%s[NumThingsLoaded]", loaded);
    substitutions.AddInt("%s[TotalThingsToLoad]", m_Total);
    // Runs from 0 to 6 over the loading and is rounded to no decimals by the last argument's 0.
    substitutions.AddFloat("%s[Key]", fraction * 6.0f, 0);

    if (CFrameOverlayOptions* const splash = FindSplashLayout("Splash"))
        splash->DrawAt(screen, &substitutions, false, nullptr);
    for (const std::unique_ptr<CSprite>& card : m_Cards)
        if (card && card->HasFlags(SpriteVisible))
            card->Draw(screen);
    if (CFrameOverlayOptions* const splash2 = FindSplashLayout("Splash2"))
        splash2->DrawAt(screen, &substitutions, false, nullptr);

    screen.SetBrightness(brightness);
    // A picture the device lost is drawn again at the next redraw, a moment later.
    (void)screen.Present();
    ++m_DrawCount;
    m_HasDrawn = true;
    // The time was read before painting, so the interval runs from the start of one draw to the
    // start of the next: a draw of 20 ms leaves 30 ms to wait.
    m_LastDrawMs = now;
    m_Drawing = false;
}

CLoadingScreen& GetLoadingScreen()
{
    static CLoadingScreen screen;
    return screen;
}
