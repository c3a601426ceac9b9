/*
 * Gives menus that fill the screen their common base: a window of the screen's size whose pictures
 * and buttons come from layouts in the layout library. A derived screen fetches a layout, adds its
 * buttons as children with their commands, then draws the layout with the children on top. The
 * time gathered in Update goes into both drawing and measuring, so the rectangles reported belong
 * to the same moment as the picture. A missing layout or required button ends the program.
 */
#include "game/progression/menus/MenuScreen.h"

#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "object/commands/Command.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"

#include <memory>

CMenuScreen::CMenuScreen(CJWindow* parent, const CJString& title) : CMenuWindow(parent, title)
{
    const CScreenFrame& screen = GetScreenFrame();
    SetRectXYWH(0, 0, screen.GetWidth(), screen.GetHeight());
}

bool CMenuScreen::Update(float dt)
{
    // A window that closed in its update is gone.
    if (CMenuWindow::Update(dt))
        return true;
    // Counted only while the window is still there after the base update.
    m_ActiveTime += dt;
    return false;
}

int32_t CMenuScreen::GetTopInset() const
{
    return 0;
}

CFrameOverlayOptions& CMenuScreen::GetLayoutAt(int32_t index)
{
    CFrameOverlayOptions* const layout = GetFrameOverlayOptionsList().GetAt(index);
    if (!layout)
        ExitWithFatalError("Fatal Error", "A menu's layout is missing from the layout library.");
    // Relies on ExitWithFatalError not returning, as there is no layout to refer to otherwise.
    return *layout;
}

CFrameOverlayOptions& CMenuScreen::GetLayoutNamed(const char* name)
{
    CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
    return GetLayoutAt(layouts.FindOrReportMissing(name, -1));
}

CJButton* CMenuScreen::AddOptionalLayoutButton(CFrameOverlayOptions& layout, const char* name, CCommand* command,
                                               const CTextSubstitutionList* substitutions)
{
    // Takes ownership at once, so the command is deleted when the layout has no such button. The
    // caller must not use or delete it after the call, whatever the result.
    std::unique_ptr<CCommand> owned(command);
    auto* const button = dynamic_cast<CJButton*>(layout.CreateButtonWindow(name, substitutions));
    if (!button)
        return nullptr;
    if (owned)
        button->SetCommand(owned.release());
    // The button keeps the place the layout gave it, and the screen does not grow to fit it.
    AddChild(button, PlaceKeepRect, nullptr, kDefaultOffset, kDefaultOffset, LayoutNoGrowParent);
    return button;
}

CJButton& CMenuScreen::AddLayoutButton(CFrameOverlayOptions& layout, const char* name, CCommand* command,
                                       const CTextSubstitutionList* substitutions)
{
    CJButton* const button = AddOptionalLayoutButton(layout, name, command, substitutions);
    if (!button) {
        CJString text;
        text.Format("The menu's layout has no button \"%s\".", name);
        ExitWithFatalError("Fatal Error", text);
    }
    return *button;
}

void CMenuScreen::DrawLayout(CFrameInterface* frame, CFrameOverlayOptions& layout,
                             CTextSubstitutionList& substitutions)
{
    CFrameOverlayDrawParams params;
    params.m_pTarget = frame;
    params.m_pSubstitutions = &substitutions;
    params.m_Time = m_ActiveTime;
    layout.Draw(params);
}

void CMenuScreen::AddLayoutPanelRects(CFrameOverlayOptions& layout, CTextSubstitutionList& substitutions,
                                      std::vector<CRect>& rects) const
{
    // The layout's own rectangles come first, then those of the visible children; hidden buttons
    // cover nothing.
    AddLayoutRects(layout, substitutions, rects);
    for (const CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        if (child->IsVisible())
            child->AddPanelRects(rects);
}

void CMenuScreen::AddLayoutRects(CFrameOverlayOptions& layout, CTextSubstitutionList& substitutions,
                                 std::vector<CRect>& rects) const
{
    CFrameOverlayDrawParams params;
    // No target is set, because the overlays are only measured here.
    params.m_pSubstitutions = &substitutions;
    params.m_Time = m_ActiveTime;
    std::vector<CRect> drawn;
    layout.MeasureOverlays(params, drawn);
    const CRect& screen = GetScreenRect();
    for (CRect rect : drawn) {
        // From the window's coordinates to the screen's.
        rect.Offset(screen.m_Left, screen.m_Top);
        // An overlay covering the whole window is a backdrop and would make everything count as
        // covered. On a 1024 by 768 window at the origin, a rectangle of 1024 by 768 is dropped
        // and one of 1024 by 700 is kept.
        const bool shade = rect.m_Left <= screen.m_Left && rect.m_Top <= screen.m_Top &&
                           rect.m_Right >= screen.m_Right && rect.m_Bottom >= screen.m_Bottom;
        if (!shade)
            rects.push_back(rect);
    }
}

void CMenuScreen::DrawLayoutAndChildren(CFrameInterface* frame, CFrameOverlayOptions& layout,
                                        CTextSubstitutionList& substitutions)
{
    DrawLayout(frame, layout, substitutions);
    // Both passes come after the layout, which would otherwise paint over the buttons.
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
}

CFrame* FindMenuPicture(const char* name)
{
    return GetFirstFrameOfSequence(GetDefaultFrameList().Find(name, -1));
}

// The button comes back without a parent, so the caller must add it to a window, as the sound and
// display windows do.
CJButton& CreateMenuButton(const char* layout, const char* name)
{
    CJWindow* const window = CMenuScreen::GetLayoutNamed(layout).CreateButtonWindow(name, nullptr);
    auto* const button = dynamic_cast<CJButton*>(window);
    if (!button) {
        delete window;
        CJString text;
        text.Format("The layout \"%s\" has no button \"%s\".", layout, name);
        ExitWithFatalError("Fatal Error", text);
    }
    return *button;
}
