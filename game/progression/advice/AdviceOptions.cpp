/*
 * Chooses the next advice from an ordered list by combining each entry's own condition with how
 * long ago the current profile was shown it. The picker and the text listing share one eligibility
 * test, first respecting recent showings and then ignoring them. An entry's list index is also its
 * key in the history, so reordering the list attaches existing records to other advice.
 */
#include "game/progression/advice/AdviceOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/libraries/GeneralObjectArray.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/GeneralObject.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceHistory.h"

namespace {

void RegisterAdviceOptions(CClassInfo* classInfo)
{
    auto* const advice =
        new CPObjectProperty("Advice", 0, static_cast<int32_t>(sizeof(CAdvice*)), CAdvice::SGetClassInfo(),
                             kPropertyListed, CAdvice::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Advice List", TATTERLY_MEMBER(CAdviceOptions, m_AdviceList),
                                                      "m_AdviceList", true, advice, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAdviceOptions, CObject, 1.0f, &RegisterAdviceOptions)

CAdviceOptions::CAdviceOptions()
{
    ConstructMembers();
    ResetToDefaults();
}

CAdviceOptions::~CAdviceOptions()
{
    DestroyMembers();
}

bool CAdviceOptions::IsEligible(int32_t index, bool ignoreRecency) const
{
    const CAdvice* const advice = index < m_AdviceList.GetCount() ? m_AdviceList[index] : nullptr;
    if (!advice)
        return false;
    const CAdviceHistory* const history = GetCurrentAdviceHistory();
    // Without a history the value is 0, which also keeps the subtraction below from touching the
    // null pointer.
    const uint32_t shownAt = history ? history->GetShownAt(index) : 0u;
    // Unsigned on purpose: never shown (or recency ignored) is longer ago than any count of levels.
    const uint32_t since =
        shownAt == 0 || ignoreRecency ? 0xFFFFFFFFu : history->m_LevelsPlayed - shownAt;
    // The comparison is strict. With a wait of 3 and advice shown at 7, 10 levels played gives 3
    // and holds it back, while 11 gives 4 and lets it through.
    return advice->IsApplicable() && since > advice->m_CanShowAfter;
}

CAdvice* CAdviceOptions::PickNext(bool record)
{
    // The whole list is tried with recency respected before anything recent is allowed, so a later
    // entry that is not recent beats an earlier one that is.
    for (const bool ignoreRecency : {false, true})
        for (int32_t i = 0; i < m_AdviceList.GetCount(); ++i)
            if (IsEligible(i, ignoreRecency)) {
                if (record)
                    if (CAdviceHistory* const history = GetCurrentAdviceHistory())
                        history->RecordShown(i);
                return m_AdviceList[i];
            }
    return nullptr;
}

CJString CAdviceOptions::DescribeEligible(bool ignoreRecency) const
{
    CJString lines;
    int32_t number = 0;
    for (int32_t i = 0; i < m_AdviceList.GetCount(); ++i) {
        if (!IsEligible(i, ignoreRecency))
            continue;
        // IsEligible has already turned down null entries, so the dereference needs no check.
        const CAdvice& advice = *m_AdviceList[i];
        lines.AppendFormat("%d: ", ++number);
        if (!advice.GetTitle().IsEmpty()) {
            lines += advice.GetTitle();
            lines += " - ";
        }
        // The text is drawn afresh at random, so it may differ from the one a later pick shows.
        lines += advice.GetRandomText();
        lines += "\n";
    }
    return lines;
}

CJString CAdviceOptions::DescribeCandidates()
{
    CJString lines = DescribeEligible(false);
    if (lines.IsEmpty()) {
        lines = "Allowing Recent Advice\n";
        lines += DescribeEligible(true);
    }
    return lines;
}

CAdviceOptions* FindAdviceOptions()
{
    // Searches quietly first, because FindGeneralObject reports a missing name as an error.
    if (GetGeneralObjectArray()->Find("Advice Options", -1) < 0)
        return nullptr;
    int32_t index = -1;
    return &FindGeneralObject<CAdviceOptions>("Advice Options", index);
}
