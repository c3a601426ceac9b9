/*
 * Switches between sequences on messages. Start enters state 0, and OnMessage enters the first
 * state whose message matches; both go through Enter, which records the index and starts that
 * state's sequence. GetActiveCount and GetActiveChild derive the active child from the same index,
 * so it alone decides which sequence is current.
 */
#include "game/framework/plugins/flow/SpritePlugInStateMachine.h"

#include "core/messages/Message.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/plugins/flow/State.h"

namespace {

void RegisterSpritePlugInStateMachine(CClassInfo* classInfo)
{
    // Describes one slot of the array, hence offset 0 rather than a member's offset.
    auto* const element = new CPObjectProperty("State", 0, static_cast<int32_t>(sizeof(CState*)),
                                                CState::SGetClassInfo(), kPropertyListed, CState::SGetClassInfo(),
                                                nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("States", TATTERLY_MEMBER(CSpritePlugInStateMachine, m_States),
                                                      "m_States", true, element, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInStateMachine, CSpritePlugInProxy, 1.0f, &RegisterSpritePlugInStateMachine)

CSpritePlugIn* CSpritePlugInStateMachine::GetChild(int32_t index) const
{
    if (index < 0 || index >= m_States.GetCount() || !m_States[index])
        return nullptr;
    // The sequence is a member of its state, so this pointer is valid only as long as the state
    // is.
    return &m_States[index]->m_Sequence;
}

int32_t CSpritePlugInStateMachine::GetActiveCount() const
{
    // A null entry in range still counts as 1, while GetActiveChild then gives null, so callers
    // must check the child.
    return m_CurrentState >= 0 && m_CurrentState < m_States.GetCount() ? 1 : 0;
}

CSpritePlugIn* CSpritePlugInStateMachine::GetActiveChild(int32_t index) const
{
    return index == 0 ? GetChild(m_CurrentState) : nullptr;
}

void CSpritePlugInStateMachine::Enter(int32_t index, const CPlugInStartContext& context)
{
    m_CurrentState = index;
    if (CSpritePlugIn* const sequence = GetChild(index))
        sequence->Start(context);
}

void CSpritePlugInStateMachine::Start(const CPlugInStartContext& context)
{
    Enter(0, context);
}

void CSpritePlugInStateMachine::OnMessage(CMessage& message)
{
    for (int32_t i = 0; i < m_States.GetCount(); ++i) {
        const CState* const state = m_States[i];
        // Null entries are skipped, and of two states with the same message only the earlier can
        // be reached this way.
        if (!state || !message.IsType(state->m_MessageToWaitFor.GetEightBitForm().GetText()))
            continue;
        Enter(i, CPlugInStartContext{});
        message.SetHandled();
        return;
    }
    CSpritePlugInProxy::OnMessage(message);
}
