/*
 * Keeps one shared record of who is being dressed, which tab is current and whether the wardrobes
 * are swapped, and turns it into visible playfield layers. The selecting, tab and swap functions
 * just change the record; the layers follow when RefreshDressUpLayers is next called. The record
 * holds plain pointers and owns neither mannequin nor tab, so both have to be forgotten when they
 * are destroyed.
 */
#include "game/progression/dressup/DressUpSubject.h"

#include "core/strings/JString.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/progression/dressup/DressUpTab.h"
#include "game/progression/dressup/Mannequin.h"

namespace {

struct SDressUpState {
    CMannequin* m_Subject = nullptr;
    CDressUpTab* m_Tab = nullptr;
    bool m_Swapped = false;
};

SDressUpState& DressUpState()
{
    static SDressUpState state;
    return state;
}

// A playfield that lacks the layer is left as it is.
void ShowLayer(CPlayfield& playfield, const char* name, bool visible)
{
    if (CPlayfieldLayer* const layer = playfield.FindLayer(name))
        layer->SetVisible(visible);
}

// Tabs are told apart by their sprite's scripting name, in any letter case; no tab or no sprite
// matches nothing.
bool IsTab(const CDressUpTab* tab, const char* name)
{
    const CSprite* const sprite = tab ? tab->GetOwner() : nullptr;
    return sprite && sprite->GetScriptingName().CompareNoCase(name) == 0;
}

} // namespace

void SelectDressUpSubject(const char* spriteName)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    CSprite* const sprite = playfield ? playfield->FindSpriteByName(spriteName) : nullptr;
    if (auto* const mannequin = sprite ? dynamic_cast<CMannequin*>(sprite->GetAI()) : nullptr)
        SelectDressUpSubject(*mannequin);
}

void SelectDressUpSubject(CMannequin& mannequin)
{
    SDressUpState& state = DressUpState();
    // The old highlight goes first, so that selecting the same mannequin again still leaves it
    // highlighted.
    if (state.m_Subject)
        state.m_Subject->m_Highlighted = false;
    state.m_Subject = &mannequin;
    mannequin.m_Highlighted = true;
    // A new subject starts with the wardrobe of its own sex.
    state.m_Swapped = false;
}

// The tab and the swap stay as they were; the next selection resets the swap but keeps the tab.
void ClearDressUpSubject()
{
    SDressUpState& state = DressUpState();
    if (state.m_Subject)
        state.m_Subject->m_Highlighted = false;
    state.m_Subject = nullptr;
}

CMannequin* GetDressUpSubject()
{
    return DressUpState().m_Subject;
}

CDressUpTab* GetDressUpTab()
{
    return DressUpState().m_Tab;
}

void SetDressUpTab(CDressUpTab* tab)
{
    DressUpState().m_Tab = tab;
}

bool IsDressUpSwapped()
{
    return DressUpState().m_Swapped;
}

void ToggleDressUpSwap()
{
    DressUpState().m_Swapped = !DressUpState().m_Swapped;
}

// Comparing addresses lets any other mannequin go without ending the dress-up of the subject.
void ForgetDressUpMannequin(const CMannequin& mannequin)
{
    if (DressUpState().m_Subject == &mannequin)
        DressUpState().m_Subject = nullptr;
}

void ForgetDressUpTab(const CDressUpTab& tab)
{
    if (DressUpState().m_Tab == &tab)
        DressUpState().m_Tab = nullptr;
}

void RefreshDressUpLayers()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // This one layer stands for the whole wardrobe: without it no layer is touched.
    if (!playfield || !playfield->FindLayer("M Torso"))
        return;
    SDressUpState& state = DressUpState();
    const CCustomerStyleSheet* const sheet = state.m_Subject ? state.m_Subject->GetStyleSheet() : nullptr;
    bool female = state.m_Subject && sheet && sheet->m_IsFemale;
    // A subject without a style sheet counts as male. Without a subject both flags are false, and
    // swapping them changes nothing.
    bool male = state.m_Subject && !female;
    if (state.m_Swapped)
        std::swap(female, male);
    // With no current tab the wardrobe opens on the costumes. If that sprite is missing or is no
    // tab, the tab stays null and the clothing and prop layers are hidden.
    if (state.m_Subject && !state.m_Tab) {
        if (CSprite* const costumes = playfield->FindSpriteByName("Costumes"))
            state.m_Tab = dynamic_cast<CDressUpTab*>(costumes->GetAI());
    }
    const CDressUpTab* const tab = state.m_Tab;
    struct SLayerPair {
        const char* m_Male;
        const char* m_Female;
        const char* m_Tab;
    };
    // For a male subject with the swap on and the "Hats" tab current, "F Hat" is the one layer of
    // these eight that shows.
    for (const SLayerPair& pair : {SLayerPair{"M Torso", "F Torso", "Costumes"}, SLayerPair{"M Hair", "F Hair", "Hair"},
                                   SLayerPair{"M Hat", "F Hat", "Hats"}, SLayerPair{"M Face", "F Face", "Face"}}) {
        ShowLayer(*playfield, pair.m_Male, male && IsTab(tab, pair.m_Tab));
        ShowLayer(*playfield, pair.m_Female, female && IsTab(tab, pair.m_Tab));
    }
    // Props are shared by both sexes, so neither the sex nor the swap matters here.
    ShowLayer(*playfield, "Prop", state.m_Subject && IsTab(tab, "Props"));
    ShowLayer(*playfield, "Tabs", state.m_Subject != nullptr);
}

void ResetMannequins()
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    for (int32_t layer = 0; playfield && layer < playfield->GetLayerCount(); ++layer) {
        const CSpriteList& sprites = playfield->GetLayer(layer)->GetSprites();
        for (int32_t i = 0; i < sprites.GetCount(); ++i)
            if (CSprite* const sprite = sprites.At(i))
                if (auto* const mannequin = dynamic_cast<CMannequin*>(sprite->GetAI()))
                    mannequin->ResetProfileApplied();
    }
}
