/*
 * Chooses between two child plug-ins by the value of a condition. Update evaluates the condition,
 * remembers the result and passes the update to the matching branch through the proxy base. Start
 * and Update share the remembered result and a flag telling whether the condition was evaluated
 * since the last start.
 */
#include "game/framework/plugins/flow/SpritePlugInIf.h"

#include "core/lists/CodeTableList.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/sprites/Sprite.h"

namespace {

// The row with null text ends the table.
const CCodeTableRow kEvaluateConditionChoices[] = {
    {CSpritePlugInIf::kEveryTime, "Every Time", nullptr},
    {CSpritePlugInIf::kOnlyAtBeginning, "Only At Beginning", nullptr},
    {0, nullptr, nullptr},
};

CCodeTableList& GetEvaluateConditionList()
{
    static CCodeTableList list(kEvaluateConditionChoices);
    return list;
}

void RegisterSpritePlugInIf(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("Condition", TATTERLY_MEMBER(CSpritePlugInIf, m_Condition)));
    auto* const evaluate =
        new CListProperty("Evaluate Condition", TATTERLY_MEMBER(CSpritePlugInIf, m_EvaluateCondition),
                          &GetEvaluateConditionList(), kPropertyListed, "Every Time", nullptr);
    // Makes the member hold the row's code, which Update compares with kEveryTime.
    evaluate->SetStoresItemData(true);
    evaluate->SetDescription("If set to Every Time, the condition will be evaluated constantly. If set to Only At "
                             "Beginning, the condition will be evaluated once and then again if the plugin is "
                             "restarted.");
    classInfo->AddProperty(evaluate);
    classInfo->AddProperty(new CPObjectProperty("Then", TATTERLY_MEMBER(CSpritePlugInIf, m_Then),
                                                CSpritePlugIn::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPObjectProperty("Else", TATTERLY_MEMBER(CSpritePlugInIf, m_Else),
                                                CSpritePlugIn::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CBoolProperty("Restart When Condition Changes",
                                             TATTERLY_MEMBER(CSpritePlugInIf, m_RestartWhenConditionChanges),
                                             kPropertyListed, true, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInIf, CSpritePlugInProxy, 1.0f, &RegisterSpritePlugInIf)

CSpritePlugIn* CSpritePlugInIf::GetChild(int32_t index) const
{
    // Both branches are reported here, chosen or not, while GetActiveChild gives only the chosen
    // one.
    return index == 0 ? m_Then : (index == 1 ? m_Else : nullptr);
}

CSpritePlugIn* CSpritePlugInIf::GetActiveChild(int32_t index) const
{
    return index == 0 ? GetBranch() : nullptr;
}

void CSpritePlugInIf::Start(const CPlugInStartContext& context)
{
    // Makes the next Update evaluate the condition even when set to Only At Beginning.
    m_EvaluatedSinceStart = false;
    // The remembered result is not reset, so this starts the branch it last chose. If that was
    // Else and the first Update finds the condition true, Then is started there and gets that
    // update.
    if (m_RestartWhenConditionChanges) {
        if (CSpritePlugIn* const branch = GetBranch())
            branch->Start(context);
        return;
    }
    // Without restarting on change, Update starts no branch, so both must be started here to be
    // ready for a later switch.
    for (CSpritePlugIn* const branch : {m_Then, m_Else})
        if (branch)
            branch->Start(context);
}

void CSpritePlugInIf::Update(CPlugInUpdateInfo& info)
{
    if (m_EvaluateCondition == kEveryTime || !m_EvaluatedSinceStart) {
        CExpressionValue value;
        CExpression::EvaluateForOwner(m_Condition, GetSprite(), value);
        // A missing condition counts as false and so selects Else.
        const bool result = m_Condition && value.AsBool();
        // Only a change restarts a branch: for results true, true, false, Else starts at the third
        // evaluation. GetBranch is called after the new result is stored, so it gives the new
        // branch.
        if (result != m_Result) {
            m_Result = result;
            if (m_RestartWhenConditionChanges)
                if (CSpritePlugIn* const branch = GetBranch())
                    branch->Start(CPlugInStartContext{});
        }
        m_EvaluatedSinceStart = true;
    }
    // An empty branch finishes at once, for example a false condition with no Else.
    if (!GetBranch()) {
        info.m_Done = true;
        return;
    }
    CSpritePlugInProxy::Update(info);
}
