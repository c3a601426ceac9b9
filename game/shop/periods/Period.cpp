/*
 * Describes a story period to the property system and answers what the running game asks of it:
 * the next end-of-level sentence, its world map overlay and which period is current. Sentences are
 * drawn from shuffled decks of indices that live in the period object, so the order carries on
 * from one level to the next while that object lives. The current period is not stored anywhere
 * here; it is read through the level's "Period" property on each call.
 */
#include "game/shop/periods/Period.h"

#include "core/math/Random.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "sound/audio/AudioList.h"
#include "sound/FileList.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/rules/Rules.h"

namespace {

// An array of one-line sentences, each "default" when the editor adds it.
CPropertyArrayProperty* NewSentenceList(const char* displayName, int32_t recordOffset, int32_t recordSize,
                                        const char* memberName, const char* elementName)
{
    // TATTERLY_MEMBER fills both the offset and the size parameter at the call sites. The element
    // property has offset 0 because each array element is the string itself, not a record that
    // contains one.
    return new CPropertyArrayProperty(displayName, recordOffset, recordSize, memberName, true,
                                      new CJStringProperty(elementName, 0, static_cast<int32_t>(sizeof(CJString)),
                                                           kPropertyListed, "default", nullptr, 1),
                                      kPropertyListed);
}

void RegisterPeriod(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Period Year", TATTERLY_MEMBER(CPeriod, m_PeriodYear), kPropertyListed,
                                                nullptr, nullptr, 1));
    // As with the sentence lists, the element property sits at offset 0: each element is a bare
    // int32_t index into the customer style sheet array.
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Customers List", TATTERLY_MEMBER(CPeriod, m_CustomerStyles), "m_CustomerStyles", true,
        new CListProperty("Customer", 0, static_cast<int32_t>(sizeof(int32_t)), GetCustomerStyleSheetArray(),
                          kPropertyListed, nullptr, nullptr),
        kPropertyListed));
    // Held in a local, unlike its neighbours, because the alternate name has to be set on the
    // property object itself.
    CListProperty* const goal = CAudioList::NewAudioChoice("Sounds/Optional Goal Achieved Audio",
                                                           TATTERLY_MEMBER(CPeriod, m_OptionalGoalAchievedAudio));
    // The name older period files give it.
    goal->SetAlternateName("Expert Goal Achieved Audio");
    classInfo->AddProperty(goal);
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Phone Ring Audio", TATTERLY_MEMBER(CPeriod, m_PhoneRingAudio)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Sounds/Greeter Ring Audio", TATTERLY_MEMBER(CPeriod, m_GreeterRingAudio)));
    classInfo->AddProperty(NewSongChoice("Music/Intro Music", TATTERLY_MEMBER(CPeriod, m_IntroMusic)));
    classInfo->AddProperty(NewSongChoice("Music/Main Loop Music", TATTERLY_MEMBER(CPeriod, m_MainLoopMusic)));
    classInfo->AddProperty(NewSentenceList("End Level Strings/Level Failed Strings",
                                           TATTERLY_MEMBER(CPeriod, m_LevelFailedStrings), "m_LevelFailedStrings",
                                           "Failed String"));
    classInfo->AddProperty(NewSentenceList("End Level Strings/Level Success Basic Strings",
                                           TATTERLY_MEMBER(CPeriod, m_LevelSuccessBasicStrings),
                                           "m_LevelSuccessBasicStrings", "Basic String"));
    classInfo->AddProperty(NewSentenceList("End Level Strings/Level Success Expert Strings",
                                           TATTERLY_MEMBER(CPeriod, m_LevelSuccessExpertStrings),
                                           "m_LevelSuccessExpertStrings", "Expert String"));
    classInfo->AddProperty(new CBoolProperty("Is Main Menu Period", TATTERLY_MEMBER(CPeriod, m_IsMainMenuPeriod),
                                             kPropertyListed, false, nullptr));
}

// The string of the list that the deck's last index names; the deck is refilled and shuffled when empty. Indices
// that the list no longer has (the editor shortened it since the deck was dealt) are dropped.
CJString DrawFromDeck(const CPropertyArray<CJString>& strings, CArrayPOD<int32_t>& deck)
{
    // Without this early return an empty list would refill the deck with nothing, and the draw
    // below would read index -1.
    if (strings.GetCount() == 0)
        return CJString();
    // Only the end of the deck is checked, since that is where the next draw comes from; a stale
    // index deeper down is dropped once it reaches the end. With the list cut from 4 sentences to
    // 2, a deck of 3, 0, 2 loses the 2 and then draws 0.
    while (!deck.IsEmpty() && deck[deck.GetCount() - 1] >= strings.GetCount())
        deck.RemoveAt(deck.GetCount() - 1);
    // A sentence added to the list after the deal has to wait for the next one. Because each deal
    // is shuffled on its own, the last sentence of one deck can also be the first of the next.
    if (deck.IsEmpty()) {
        for (int32_t i = 0; i < strings.GetCount(); ++i)
            deck.Add(i);
        deck.Shuffle(GetTimingRandom());
    }
    const int32_t index = deck[deck.GetCount() - 1];
    deck.RemoveAt(deck.GetCount() - 1);
    return strings[index];
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CPeriod, CObject, 1.0f, &RegisterPeriod)

CJString CPeriod::NextFailedString()
{
    return DrawFromDeck(m_LevelFailedStrings, m_FailedDeck);
}

CJString CPeriod::NextSuccessString()
{
    // Draws from a deck of its own, so failed levels do not advance the order of the success
    // sentences.
    return DrawFromDeck(m_LevelSuccessBasicStrings, m_SuccessBasicDeck);
}

CFrameOverlay* CPeriod::FindWorldMapOverlay() const
{
    CFrameOverlayOptions* const options = GetRules().GetLevelSelectLayout();
    if (!options)
        return nullptr;
    // The link is by text alone: the overlay's name has to match the period's year, so changing
    // one without the other makes the lookup fail.
    return options->FindOverlay(m_PeriodYear.GetEightBitForm().GetText(), nullptr, nullptr);
}

CObjectArrayTemplate<CPeriod>* GetPeriodArray()
{
    // The static local is built once, on the first call, and every caller shares the same library.
    static CObjectArrayTemplate<CPeriod> library("Period", "Resources");
    return &library;
}

CPeriod* GetCurrentPeriod()
{
    const CObject* const level = CLevelOptions::GetCurrent();
    if (!level)
        return nullptr;
    // Finds the property by its display name, so renaming "Period" in the level options would make
    // this return null without any error. The cast also gives null when the property is missing or
    // is not a list property.
    const auto* const period = dynamic_cast<const CListPropertyABC*>(level->GetClassInfo()->FindProperty("Period"));
    return period ? GetPeriodArray()->GetAt(period->GetIndex(level)) : nullptr;
}
