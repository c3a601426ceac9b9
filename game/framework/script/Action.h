#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// What an action runs with, built by its caller (a trigger plug-in) on the stack.
struct CActionContext {
    // The sprite on whose behalf the action runs (the trigger's owner); may be null.
    CObject* m_Sprite = nullptr;
    // Set by an action whose effect took place (the message it sent was handled, the variable was set).
    bool m_Handled = false;
};

// A scripted deed done at once when executed: send a message, broadcast one, set another sprite's variable.
// Because an action can cause messages that trigger further actions, one action object never runs more than
// kMaximumNesting times inside itself; different action objects are limited separately.
class CAction : public CObject {
    TATTERLY_DECLARE_CLASS(CAction)

public:
    static constexpr int32_t kMaximumNesting = 4;

    CAction() { ConstructMembers(); }
    ~CAction() override { DestroyMembers(); }

    // The action's work.
    virtual void DoExecute(CActionContext& context) = 0;
    // Runs DoExecute unless this object is already that many levels deep in itself, in which case nothing runs.
    // Callers read the context's handled flag when they care.
    virtual void Execute(CActionContext& context);

    // How many executions of this object are under way; 0 when idle.
    int32_t GetNestingDepth() const { return m_NestingDepth; }

private:
    int32_t m_NestingDepth = 0;
};
