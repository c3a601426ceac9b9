/*
 * Turns overlay descriptions from a layout into toolkit controls, in two ways. CreateButtonWindow
 * builds a lasting control that the caller later draws, moves and gives back to DeleteWindow,
 * while the two picture methods build a window or button, draw it once and drop it. Both ways take
 * the theme from a short-lived holder window that serves as parent during construction. Plain
 * windows reach the target through DrawAtOwnPlace; controls that the layout draws itself go
 * through their proxy part instead.
 */
#include "ui/FrameOverlayControls.h"

#include "core/lists/VirtualArray.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/Font.h"
#include "text/overlays/FrameOverlayButton.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayJButtonOverlay.h"
#include "text/overlays/FrameOverlayJWindowOverlay.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayTransformScope.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JButtonProxyDrawTemplate.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JImageCheckBox.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/services/LevelEditorWindowService.h"
#include "ui/themes/SkinThemeList.h"
#include "ui/ThemeSpecifier.h"

#include <memory>

namespace {

// A "Maximum Size" of 5 pixels or less is no limit.
constexpr int32_t kSmallestMaximumSize = 5;

// The control of class TControl, or its form that the layout draws itself; the overlay then points at the part
// it draws through.
template <class TControl>
TControl* MakeControl(CFrameOverlayButton& overlay, CJWindow& holder, const CJString& caption)
{
    // The overlay decides here how the control will be drawn, and DrawWindow later finds out by a
    // dynamic_cast. In the proxied form the overlay gets a pointer to the control, but the control
    // is still returned for the caller to own.
    if (!overlay.IsDrawnByLayout())
        return new TControl(&holder, caption);
    auto* const control = new CJButtonProxyDrawTemplate<TControl>(&holder, caption);
    overlay.SetProxyDrawControl(control);
    return control;
}

// The button, check box or image check box the overlay asks for, built under the holder that lends its theme.
CJButton* BuildControl(CFrameOverlayButton& overlay, CJWindow& holder, const CJString& caption)
{
    if (!overlay.m_IsCheckBox)
        return MakeControl<CJButton>(overlay, holder, caption);
    // Image index 0 means no image. An image check box needs both pictures, so when either index
    // is 0 or finds nothing, the plain check box is built.
    CFrame* const checked = overlay.m_CheckedImage != 0 ? FindOverlayImage(overlay.m_CheckedImage) : nullptr;
    CFrame* const unchecked = overlay.m_UncheckedImage != 0 ? FindOverlayImage(overlay.m_UncheckedImage) : nullptr;
    if (!checked || !unchecked)
        return MakeControl<CJCheckBox>(overlay, holder, caption);
    CJImageCheckBox* const box = MakeControl<CJImageCheckBox>(overlay, holder, caption);
    box->SetCheckedImage(checked);
    box->SetImage(unchecked);
    box->SetFallbackImage(unchecked);
    return box;
}

CFrame* FindButtonImage(int32_t index)
{
    return index != 0 ? FindOverlayImage(index) : nullptr;
}

// Draws the window at its own place in the target: the window draws from its top-left corner.
void DrawAtOwnPlace(CJWindow& window, CFrameInterface* target)
{
    const CRect& rect = window.GetRect();
    // The clip rectangle is in the window's own coordinates, after the offset. A window of 80 by
    // 20 at (100, 50) gets the offset (-100, -50) and the clip 0, 0, 80, 20, so it cannot paint
    // outside its own rectangle.
    COffsetClippedProxyFrame placed(target);
    placed.SetOffset(-rect.m_Left, -rect.m_Top);
    placed.SetClipRect(CRect{0, 0, rect.GetWidth(), rect.GetHeight()});
    window.Draw(&placed);
}

} // namespace

bool CFrameOverlayControls::IsLevelEditorOpen() const
{
    return GetLevelEditorWindowService().Get().IsOpen();
}

CVirtualArray* CFrameOverlayControls::GetSkinThemeList()
{
    // The leading :: picks the free function; without it the method would call itself without end.
    return ::GetSkinThemeList();
}

CJWindow* CFrameOverlayControls::CreateButtonWindow(CFrameOverlayButton& overlay,
                                                    const CTextSubstitutionList* substitutions, CCommand* command)
{
    const CJString caption = SubstituteOverlayText(overlay.m_Title.GetTranslated(), substitutions);
    const CJString toolTip = SubstituteOverlayText(overlay.m_ToolTip.GetTranslated(), substitutions);
    std::unique_ptr<CJButton> control;
    {
        // The holder is destroyed at the end of this block while the control lives on, so anything
        // that needs the holder has to happen inside the block.
        CThemeSpecifier holder(nullptr, overlay.m_SkinTheme);
        control.reset(BuildControl(overlay, holder, caption));
    }
    control->SetCommand(command);
    control->SetTextAlignment(overlay.m_TextJustification);
    // An automatically sized control keeps the size its construction gave it. Size and limits are
    // settled before the position, because the left edge below depends on the final width.
    if (!overlay.m_SizeAutomatically)
        control->SetSize(overlay.m_Size.m_X, overlay.m_Size.m_Y);
    // The limit only shrinks: with a maximum of 120, a width of 150 becomes 120 and a width of 90
    // stays. A maximum of 5 or less is passed over.
    if (overlay.m_MaximumSize.m_X > kSmallestMaximumSize && overlay.m_MaximumSize.m_X < control->GetWidth())
        control->SetWidth(overlay.m_MaximumSize.m_X);
    if (overlay.m_MaximumSize.m_Y > kSmallestMaximumSize && overlay.m_MaximumSize.m_Y < control->GetHeight())
        control->SetHeight(overlay.m_MaximumSize.m_Y);
    // The hot spot and the size come from the layout file, whatever they hold: the left edge is worked out in 64 bits
    // and kept within the bounds the rectangles keep.
    const int64_t x = overlay.m_Position.m_X;
    const int64_t width = control->GetWidth();
    int64_t left = x;
    // The hot spot is the point of the button that lies at the given x. For x = 200 and a width of
    // 81, centring gives 200 - 40 = 160, right justification gives 119, and any other value leaves
    // the left edge at 200.
    switch (overlay.m_HotSpotJustification) {
    case JustifyCenter: left = x - width / 2; break;
    case JustifyRight: left = x - width; break;
    default: break;
    }
    control->SetPosition(CRect::ClampCoordinate(left), overlay.m_Position.m_Y);
    // The normal image decides: without it the pressed and hover images are ignored. With it,
    // either of those may still be null.
    if (CFrame* const normal = FindButtonImage(overlay.m_NormalImage))
        control->SetImages(normal, FindButtonImage(overlay.m_PressedImage), FindButtonImage(overlay.m_HoverImage),
                           overlay.m_PlaceByImages, 0, 0);
    if (overlay.m_HoverImageOnlyWhileHovered)
        control->SetOverlayOnHover(true);
    if (overlay.m_CaptionOverImage)
        control->SetCaptionOverImage(true);
    if (toolTip.IsNotEmpty())
        control->SetToolTip(toolTip, 0);
    if (overlay.m_HoverZoom > 0.0f)
        control->SetHoverZoom(overlay.m_HoverZoom, overlay.m_HoverZoomTime);
    // Ownership passes to the caller here; until this point the unique_ptr would free the control
    // if a step threw.
    return control.release();
}

CRect CFrameOverlayControls::GetWindowRect(CJWindow& window) const
{
    return window.GetRect();
}

void CFrameOverlayControls::MoveWindowBy(CJWindow& window, int32_t dx, int32_t dy)
{
    // Both arguments are worked out before SetPosition runs, so reading them through a reference
    // to the window's own rectangle does no harm.
    const CRect& rect = window.GetRect();
    window.SetPosition(rect.m_Left + dx, rect.m_Top + dy);
}

void CFrameOverlayControls::DrawWindow(CJWindow& window, CFrameOverlayDrawParams& params)
{
    // A control the layout would draw itself draws nothing of its own accord: its picture comes through its part.
    if (auto* const proxied = dynamic_cast<CJWindowControlProxyDrawMixIn*>(&window))
        proxied->DrawProxied(params.m_pTarget);
    else
        DrawAtOwnPlace(window, params.m_pTarget);
}

void CFrameOverlayControls::DeleteWindow(CJWindow* window)
{
    // Deleting null does nothing, so a caller need not test for it.
    delete window;
}

void CFrameOverlayControls::DrawWindowPicture(const CFrameOverlayJWindowOverlay& overlay,
                                              CFrameOverlayDrawParams& params)
{
    const CJString title = SubstituteOverlayText(overlay.m_Title.GetTranslated(), params.m_pSubstitutions);
    // The window is built anew for each call and freed on return, so a change to the overlay shows
    // at the next draw.
    std::unique_ptr<CJFrameWindow> window;
    {
        CThemeSpecifier holder(nullptr, overlay.m_SkinTheme);
        window = std::make_unique<CJFrameWindow>(&holder, title);
    }
    window->SetSize(overlay.m_Size.m_X, overlay.m_Size.m_Y);
    window->SetPosition(overlay.m_Position.m_X, overlay.m_Position.m_Y);
    window->SetTransparentRecursive(overlay.m_TransparentBackground);
    // Index 0 means no icon. The cast turns a negative index into a huge one, -1 into 4294967295,
    // so the single comparison rejects both ends. The icon is passed on by name because
    // SetIconFrame searches a different list, the default frame list.
    if (overlay.m_IconSequence != 0 &&
        static_cast<uint32_t>(overlay.m_IconSequence) < GetSequenceList().GetCount())
        window->SetIconFrame(GetSequenceList().GetItemName(overlay.m_IconSequence));
    DrawAtOwnPlace(*window, params.m_pTarget);
}

void CFrameOverlayControls::DrawButtonPicture(const CFrameOverlayJButtonOverlay& overlay,
                                              CFrameOverlayDrawParams& params)
{
    const CJString title = SubstituteOverlayText(overlay.m_Title.GetTranslated(), params.m_pSubstitutions);
    std::unique_ptr<CJButton> button;
    {
        CThemeSpecifier holder(nullptr, overlay.m_SkinTheme);
        button = std::make_unique<CJButton>(&holder, title);
    }
    // Only the position comes from the overlay; the button keeps the size it got from its
    // construction.
    button->SetPosition(overlay.m_Position.m_X, overlay.m_Position.m_Y);
    // The centre is in the target's coordinates and uses whole-pixel halves: a button of 81 by 20
    // at (100, 50) has its centre at (140, 60).
    const CFrameInterface::CFloatPoint center{
        static_cast<float>(overlay.m_Position.m_X + button->GetWidth() / 2),
        static_cast<float>(overlay.m_Position.m_Y + button->GetHeight() / 2)};
    // The scope works on params, so it has to be made before the target is read from them and must
    // live until the drawing is done. Its last argument is true only while the level editor is
    // closed.
    const CFrameOverlayTransformScope transform(params, center, CFrameOverlayTransformScope::EOpacity::kThroughFade,
                                                !IsLevelEditorOpen());
    DrawAtOwnPlace(*button, params.m_pTarget);
}

CFrameOverlayControls& GetFrameOverlayControls()
{
    static CFrameOverlayControls controls;
    return controls;
}
