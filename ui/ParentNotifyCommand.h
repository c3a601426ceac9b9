#pragma once

#include "object/commands/Command.h"

#include <cstdint>

class CJWindow;

// Tells a window a command code, as a child control would, but from no child: a button or menu entry that stands
// for one of the window's own actions. The window must outlive the command.
class CParentNotifyCommand : public CCommand {
public:
    CParentNotifyCommand(CJWindow* window, int32_t code, int32_t value)
        : m_Window(window), m_Code(code), m_Value(value)
    {
    }

    void Execute() override;

    int32_t GetCode() const { return m_Code; }
    int32_t GetCommandValue() const { return m_Value; }

private:
    CJWindow* m_Window;
    int32_t m_Code;
    // Kept with the command; the window's handler takes only the code.
    int32_t m_Value;
};
