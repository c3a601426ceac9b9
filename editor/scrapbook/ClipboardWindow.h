#pragma once

#include "ui/JFrameWindow.h"

class CClipboardLine;

// The level editor's small window that shows what the clipboard holds. At most one is open.
class CClipboardWindow : public CJFrameWindow {
public:
    // Does nothing while one is open.
    static void Open(CJWindow& over);
    static bool IsOpen();

    ~CClipboardWindow() override;

    CClipboardLine* GetLine() const { return m_Line; }

private:
    explicit CClipboardWindow(CJWindow& over);

    CClipboardLine* m_Line = nullptr;
};
