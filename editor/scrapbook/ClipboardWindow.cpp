/*
 * Opens a small frame window around one clipboard line and keeps it to a single instance. The
 * constructor and destructor set and clear g_ClipboardWindow, which Open and IsOpen test.
 */
#include "editor/scrapbook/ClipboardWindow.h"

#include "editor/scrapbook/ClipboardLine.h"

namespace {

CClipboardWindow* g_ClipboardWindow = nullptr;

// Its lower right corner at the old screen's.
constexpr int32_t kClipboardWidth = 200, kClipboardHeight = 43, kClipboardRight = 640, kClipboardBottom = 480;

} // namespace

void CClipboardWindow::Open(CJWindow& over)
{
    if (g_ClipboardWindow)
        return;
    auto* const window = new CClipboardWindow(over);
    over.AddChildOnTop(window);
}

bool CClipboardWindow::IsOpen()
{
    return g_ClipboardWindow != nullptr;
}

CClipboardWindow::CClipboardWindow(CJWindow& over) : CJFrameWindow(&over, CJString("Clipboard"))
{
    g_ClipboardWindow = this;
    // 640 - 200 and 480 - 43 put the top left corner at 440, 437.
    SetRectXYWH(kClipboardRight - kClipboardWidth, kClipboardBottom - kClipboardHeight, kClipboardWidth, kClipboardHeight);
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
    m_Line = new CClipboardLine(this);
    AddChild(m_Line, PlaceTopLeft);
    LoadPlacement("Clipboard", true);
}

CClipboardWindow::~CClipboardWindow()
{
    // From here on Open can make a new window.
    g_ClipboardWindow = nullptr;
}
