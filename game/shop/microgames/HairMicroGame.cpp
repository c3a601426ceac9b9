/*
 * Offers a shuffled set of hair items, previews the one browsed to and judges it on confirmation.
 * OnStart builds the choices; OnMessage then sends "Next" and "Previous" to Cycle and "OK" to
 * Confirm until the game is finished. Cycle and Confirm are joined by the shown customer's mood:
 * Cycle stores there whether the choice pleases, and Confirm reads it back instead of comparing
 * items again, so anything that changes the mood in between changes the result.
 */
#include "game/shop/microgames/HairMicroGame.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "sound/audio/AudioList.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/microgames/ChoiceGameProperties.h"
#include "game/shop/microgames/Shuffle.h"

#include <algorithm>

namespace {

constexpr int32_t kHairPickAttempts = 100;

void RegisterHairMicroGame(CClassInfo* classInfo)
{
    RegisterChoiceCounts<CHairMicroGame>(classInfo);
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Hair Selected Audio", TATTERLY_MEMBER(CHairMicroGame, m_HairSelectedAudio)));
    RegisterChoiceVerdict<CHairMicroGame>(classInfo);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHairMicroGame, CMicroGame, 1.0f, &RegisterHairMicroGame)

void CHairMicroGame::OnStart()
{
    m_ShownCustomer = FindShownCustomer();
    FindOKButton(false);
    BuildChoices();
    BroadcastOnCurrentPlayfield("Hair Game Started");
}

void CHairMicroGame::BuildChoices()
{
    m_Current = -1;
    const CCustomer* const customer = GetCustomer();
    const int32_t stationType = GetStationType();
    // Without a customer or a wanted outfit this is -1. That entry still sits in the list and
    // counts as pleasing, but Cycle does not put a negative item on the figure.
    m_WantedItem = customer && customer->m_OutfitWanted ? customer->m_OutfitWanted->GetItemForStationType(stationType)
                                                        : -1;
    m_Choices = {{m_WantedItem, false}};
    const CCustomerStyleSheet* const sheet = customer ? customer->GetStyleSheet() : nullptr;
    const bool female = sheet && sheet->m_IsFemale;
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    auto extra = static_cast<int32_t>(GetExtraAcceptableChoices());
    // Draws until the list holds m_NumberOfOptions entries, the wanted item included. The attempt
    // limit ends the loop when the level has too few different items, and the list then stays
    // shorter; without a level it holds the wanted item alone.
    for (int32_t attempt = 0;
         level && attempt < kHairPickAttempts && static_cast<int32_t>(m_Choices.size()) < m_NumberOfOptions; ++attempt) {
        const int32_t item = level->PickItemForStationType(stationType, female);
        if (std::any_of(m_Choices.begin(), m_Choices.end(), [item](const CChoice& c) { return c.m_Item == item; }))
            continue;
        // The first distinct draws take the extra acceptable places: with four options and extra
        // at 2, two of the three drawn items please and the third does not.
        m_Choices.push_back({item, extra > 0});
        if (extra > 0)
            --extra;
    }
    ShuffleInPlace(m_Choices, static_cast<int32_t>(m_Choices.size()), GetLogicRandom());
}

void CHairMicroGame::Cycle(int32_t step)
{
    SetOKButtonEnabled(true);
    const auto count = static_cast<int32_t>(m_Choices.size());
    // The first press counts from index 1: with three choices Next shows index 2 and Previous
    // index 0. In a shorter list the wrap below turns 2 into 0.
    if (m_Current == -1)
        m_Current = 1;
    m_Current += step;
    if (m_Current < 0)
        m_Current = count - 1;
    else if (m_Current >= count)
        m_Current = 0;
    const CChoice& choice = m_Choices[m_Current];
    const bool pleases = choice.m_Item == m_WantedItem || choice.m_Acceptable;
    const CCustomerOptions& options = *GetCustomerOptions();
    if (pleases) {
        // m_GoodChoiceSeen is set after this test, so under the first-only option the first
        // pleasing choice can still grunt.
        PlayGrunt(options.m_GruntHairGoodChoice && !(options.m_GruntHairFirstGoodChoiceOnly && m_GoodChoiceSeen), true);
        m_GoodChoiceSeen = true;
    } else {
        PlayGrunt(options.m_GruntHairBadChoice, false);
    }
    const int32_t mood = pleases ? CCustomer::kHappy : CCustomer::kSad;
    if (CCustomer* const customer = GetCustomer())
        customer->SetMood(mood);
    if (m_ShownCustomer) {
        m_ShownCustomer->SetMood(mood);
        if (m_ShownCustomer->m_OutfitWearing && choice.m_Item >= 0)
            m_ShownCustomer->m_OutfitWearing->PutOn(choice.m_Item);
    }
    PlayGameAudio(m_HairSelectedAudio);
}

void CHairMicroGame::Confirm()
{
    const bool happy = m_ShownCustomer && m_ShownCustomer->m_Mood == CCustomer::kHappy;
    CCustomer* const customer = GetCustomer();
    const char* const result = JudgeChoice(happy, ChoiceTuningOf(*this), customer, m_TutorialShown);
    // No verdict while the wrong-choice tutorial stands: the game stays open.
    if (!result)
        return;
    PlayGrunt(GetCustomerOptions()->m_GruntHairOK, happy);
    Finish(result);
    if (customer) {
        // Cycle dresses only the shown figure, so the confirmed item goes onto this customer here.
        // m_Current is still -1 when OK comes before any browsing.
        if (customer->m_OutfitWearing && m_Current >= 0 && m_Choices[m_Current].m_Item >= 0)
            customer->m_OutfitWearing->PutOn(m_Choices[m_Current].m_Item);
        customer->SetMood(CCustomer::kNeutral);
    }
}

bool CHairMicroGame::OnMessage(CMessage& message)
{
    if (m_Finished || m_Choices.empty())
        return false;
    if (message.IsType("OK"))
        Confirm();
    else if (message.IsType("Next"))
        Cycle(1);
    else if (message.IsType("Previous"))
        Cycle(-1);
    else
        return false;
    return true;
}
