/*
 * Runs a list of plug-ins one after another by presenting only the current step as the active
 * child, so the container base class updates, draws and messages that step alone. The sequence
 * moves on when the step reports done or when an "AdvanceToNextItemInSequence" message goes
 * unhandled by it. Past the last step it either starts over or stays finished, depending on
 * m_WhenDone.
 */
#include "game/framework/plugins/SpritePlugInSequence.h"

#include "core/lists/CodeTableList.h"
#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/UintProperty.h"

namespace {

const CCodeTableRow kWhenDoneChoices[] = {
    {CSpritePlugInSequence::kRepeatSequence, "Repeat Sequence", nullptr},
    {CSpritePlugInSequence::kStop, "Stop", nullptr},
    {0, nullptr, nullptr},
};

CCodeTableList& GetWhenDoneList()
{
    // Static because the list property keeps using the list through the pointer it is given at
    // registration.
    static CCodeTableList list(kWhenDoneChoices);
    return list;
}

void RegisterSpritePlugInSequence(CClassInfo* classInfo)
{
    auto* const element = new CPObjectProperty("Step", 0, static_cast<int32_t>(sizeof(CSpritePlugIn*)),
                                                CSpritePlugIn::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Steps", TATTERLY_MEMBER(CSpritePlugInSequence, m_PlugIns), "m_PlugIns", true, element, kPropertyListed));

    auto* const current =
        new CUintProperty("Current Step Index", "0 based", TATTERLY_MEMBER(CSpritePlugInSequence, m_CurrentStepIndex),
                          kPropertyHidden, 0, nullptr, 0, 0);
    // A sequence standing at step 0 writes no index; a later position is stored and so survives a
    // save.
    current->SetSkipWhenDefault(true);
    classInfo->AddProperty(current);

    auto* const whenDone = new CListProperty("When Done", TATTERLY_MEMBER(CSpritePlugInSequence, m_WhenDone),
                                             &GetWhenDoneList(), kPropertyListed, "Repeat Sequence", nullptr);
    whenDone->SetStoresItemData(true);
    whenDone->SetSkipWhenDefault(true);
    classInfo->AddProperty(whenDone);
}

// Registered at start-up so that the id is the same whoever asks first.
const int32_t g_AdvanceToNextItemInSequence = RegisterMessageType("AdvanceToNextItemInSequence");

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInSequence, CSpritePlugInProxy, 1.0f, &RegisterSpritePlugInSequence)

int32_t GetAdvanceToNextItemInSequenceType()
{
    return g_AdvanceToNextItemInSequence;
}

CSpritePlugIn* CSpritePlugInSequence::GetChild(int32_t index) const
{
    // An index outside the list gives null, which callers already have to expect.
    return index >= 0 && index < m_PlugIns.GetCount() ? m_PlugIns[index] : nullptr;
}

int32_t CSpritePlugInSequence::GetActiveCount() const
{
    // The count is 0 once the index has run past the end, and in an empty sequence. The base's
    // walks then call no child.
    return m_CurrentStepIndex < static_cast<uint32_t>(m_PlugIns.GetCount()) ? 1 : 0;
}

CSpritePlugIn* CSpritePlugInSequence::GetActiveChild(int32_t index) const
{
    return index == 0 && GetActiveCount() == 1 ? m_PlugIns[static_cast<int32_t>(m_CurrentStepIndex)] : nullptr;
}

bool CSpritePlugInSequence::Append(CSpritePlugIn* plugIn)
{
    AppendToArray("Steps", plugIn);
    return true;
}

void CSpritePlugInSequence::Start(const CPlugInStartContext& context)
{
    // Must come before the base's Start, which starts whichever child is active: without the reset
    // that would be the old step, or none.
    m_CurrentStepIndex = 0;
    CSpritePlugInProxy::Start(context);
}

void CSpritePlugInSequence::Advance()
{
    // With three steps, finishing step 2 makes the index 3. A repeating sequence then goes back to
    // 0 through Start; a stopping one stays at 3, where there is no active child left to start.
    const auto stepCount = static_cast<uint32_t>(m_PlugIns.GetCount());
    // A saved index may lie past the steps (a file edited by hand); it counts as having run past the end.
    if (m_CurrentStepIndex < stepCount)
        ++m_CurrentStepIndex;
    const CPlugInStartContext context;
    if (m_CurrentStepIndex >= stepCount && m_WhenDone == kRepeatSequence)
        Start(context);
    // After a restart this starts step 0 a second time: steps are written to take a repeated Start.
    if (CSpritePlugIn* const step = GetActiveChild(0))
        step->Start(context);
}

void CSpritePlugInSequence::Update(CPlugInUpdateInfo& info)
{
    // The base's done flag means that the current step has finished, not the sequence. It is
    // therefore used up here to advance, and then replaced by the sequence's own state.
    CSpritePlugInProxy::Update(info);
    if (info.m_Done) {
        info.m_Done = false;
        Advance();
    }
    // A repeating sequence that has wrapped to step 0 reports not done. An empty one reports done
    // on every update, whatever m_WhenDone says.
    info.m_Done = m_CurrentStepIndex >= static_cast<uint32_t>(m_PlugIns.GetCount());
}

void CSpritePlugInSequence::OnMessage(CMessage& message)
{
    // The current step sees the message first. A nested sequence that advances marks it handled,
    // so one message moves the innermost running sequence and leaves the outer ones where they
    // are.
    CSpritePlugInProxy::OnMessage(message);
    if (message.GetType() == g_AdvanceToNextItemInSequence && !message.IsHandled()) {
        Advance();
        message.SetHandled();
    }
}
