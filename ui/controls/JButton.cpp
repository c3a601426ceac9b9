/*
 * Implements the push button: it turns mouse, key and hot-key input into clicks and leaves the
 * drawing to a skin made by the theme. OnMouseDown sets the pressed state, OnMouseMove keeps the
 * hovered state current, and OnMouseUp clicks when both hold and no repeat has clicked already.
 * These clicks go through Click, which plays the sound and then calls Execute. Group members form
 * a singly linked ring that construction, destruction, checking and the arrow keys all rely on.
 * Commands and the skin are owned; images are plain pointers that the button does not delete.
 */
#include "ui/controls/JButton.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/Command.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OffsetRotateScaleProxyFrame.h"
#include "sound/SoundList.h"
#include "ui/services/LevelEditorWindowService.h"
#include "ui/themes/ButtonSkin.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/WindowDrawingTarget.h"
#include "ui/ToolkitSounds.h"

#include <algorithm>
#include <cmath>

namespace {

// A press that moves further than this (squared pixels) becomes a drag, when the button allows it.
constexpr int32_t kDragStartDistanceSquared = 16;

// The options of the button's theme when it has options; hover sounds come from them.
const CAlphaSkinData* GetThemeOptions(CJWindow& window)
{
    // The kind check is what makes the cast below valid; a button with another theme, or none, has
    // no hover sounds.
    CSkinTheme* const theme = window.GetTheme();
    if (!theme || !theme->IsKindOf(CJWindowAlphaTheme::SGetClassInfo()))
        return nullptr;
    return &static_cast<CJWindowAlphaTheme*>(theme)->m_Options;
}

// Entries of the sound list; 0 and the "none" of the choice play nothing.
void PlaySoundEntry(int32_t index)
{
    if (index > 0)
        GetSoundList().Play(index);
}

} // namespace

CJButton::CJButton(CJWindow* parent) : CJWindow(parent)
{
    Initialize(nullptr);
}

CJButton::CJButton(CJWindow* parent, const char* caption, CJButton* previousInGroup)
    : CJWindow(parent, CJString(caption))
{
    Initialize(previousInGroup);
}

CJButton::CJButton(CJWindow* parent, const CJString& caption, CJButton* previousInGroup) : CJWindow(parent, caption)
{
    Initialize(previousInGroup);
}

void CJButton::Initialize(CJButton* previousInGroup)
{
    SetOutlined(true);
    SetTakesOwnHotKey(true);
    SetHoversItself(true);
    // The skin is created once, here, and stays null without a theme, so its users test it first.
    if (CSkinTheme* const theme = GetTheme())
        m_Skin.reset(theme->CreateButtonSkin(*this));
    SizeToContent();
    // The first button of a group is its tab stop; the later members become one only when checked.
    SetTabStop(previousInGroup == nullptr);
    if (previousInGroup) {
        // A lone previous button has no ring yet, so the new one points back at it and makes a
        // ring of two. Otherwise the new one goes in right after it: adding C after B turns A, B,
        // A into A, B, C, A.
        m_NextInGroup = previousInGroup->m_NextInGroup ? previousInGroup->m_NextInGroup : previousInGroup;
        previousInGroup->m_NextInGroup = this;
    }
}

CJButton::~CJButton()
{
    if (!m_NextInGroup)
        return;
    CJButton* const previous = GetPreviousInGroup();
    // A ring of two becomes a lone button again.
    previous->m_NextInGroup = m_NextInGroup == previous ? nullptr : m_NextInGroup;
}

CJButton* CJButton::GetPreviousInGroup() const
{
    if (!m_NextInGroup)
        return nullptr;
    CJButton* member = m_NextInGroup;
    // With links in one direction only, the predecessor is found by walking round; the loop ends
    // because the ring is closed.
    while (member->m_NextInGroup != this)
        member = member->m_NextInGroup;
    return member;
}

bool CJButton::Update(float dt)
{
    if (m_HoverZoom > 0.0f) {
        // The timer runs back down instead of being reset, so a button left halfway through its
        // zoom shrinks from the size it had reached.
        if (m_Hovered)
            m_HoverZoomTimer = std::min(m_HoverZoomTimer + dt, m_HoverZoomTime);
        else
            m_HoverZoomTimer = std::max(m_HoverZoomTimer - dt, 0.0f);
    }
    return CJWindow::Update(dt);
}

float CJButton::GetHoverScale() const
{
    if (m_HoverZoom <= 0.0f)
        return 1.0f;
    // Without a zoom time the zoom is reached at once.
    const float reached = m_HoverZoomTime > 0.0f ? m_HoverZoomTimer / m_HoverZoomTime : (m_Hovered ? 1.0f : 0.0f);
    // A zoom of 0.2 with the timer at 0.05 of 0.1 seconds gives a scale of 1.1.
    return m_HoverZoom * reached + 1.0f;
}

void CJButton::Draw(CFrameInterface* frame)
{
    const float scale = GetHoverScale();
    // When no offset-and-clip proxy is found, the button takes the plain branch below and is drawn
    // without zoom.
    COffsetClippedProxyFrame* const offsetClip = scale != 1.0f ? FindOffsetClip(frame) : nullptr;
    if (m_Skin && offsetClip) {
        // The zoomed button may spill over its rectangle by half its growth on each side.
        const int32_t width = GetWidth();
        const int32_t height = GetHeight();
        // Rounded up so that no partly covered pixel is cut off: 100 pixels at scale 1.25 spill
        // 12.5, which becomes 13.
        const auto spill = [scale](int32_t size) {
            return static_cast<int32_t>(std::ceil((scale * static_cast<float>(size) - static_cast<float>(size)) / 2.0f));
        };
        const CRect savedClip = offsetClip->GetClipRect();
        CRect grown{0, 0, width, height};
        grown.Inflate(spill(width), spill(height));
        offsetClip->SetClipRect(grown);
        COffsetRotateScaleProxyFrame zoomed;
        zoomed.SetTarget(frame);
        zoomed.SetCenter(CFrameInterface::CFloatPoint{static_cast<float>(width / 2), static_cast<float>(height / 2)});
        zoomed.SetScale(scale);
        m_Skin->Draw(zoomed);
        // The base class draws next through the same proxy and needs the window's own clip back.
        offsetClip->SetClipRect(savedClip);
    } else if (m_Skin) {
        m_Skin->Draw(*frame);
    }
    // Cleared only after the skin has drawn, so a flash set by Execute is visible to the skin for
    // one draw.
    m_ClickFlash = false;
    CJWindow::Draw(frame);
}

bool CJButton::IsDimmed() const
{
    return m_Dimmed;
}

bool CJButton::HitTest(const CPoint& screenPoint)
{
    const CPoint local{screenPoint.m_X - GetScreenRect().m_Left, screenPoint.m_Y - GetScreenRect().m_Top};
    // The right and bottom edges are outside: a width of 80 accepts x from 0 to 79.
    if (local.m_X < 0 || local.m_X >= GetWidth() || local.m_Y < 0 || local.m_Y >= GetHeight())
        return false;
    if (m_PressedImage && m_OverlayImage && m_PixelHitTest)
        return HitTestImage(local, *m_PressedImage);
    return true;
}

bool CJButton::HitTestImage(const CPoint& point, const CFrame& frame)
{
    // Adding the scroll turns the button's coordinates into the image's. If SetImages scrolled the
    // content to a left edge of -10, button x 0 tests image x -10.
    return frame.IsOpaqueAt(point.m_X + GetScrollX(), point.m_Y + GetScrollY());
}

bool CJButton::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    const bool taken = CJWindow::OnDoubleClick(button, point, handled);
    // The command runs whatever the base class answered, and that answer is still the one
    // returned.
    if (button == MouseButtonLeft && m_DoubleClickCommand)
        m_DoubleClickCommand->Execute();
    return taken;
}

bool CJButton::OnMouseDown(int32_t button, const CPoint& point)
{
    if (button == MouseButtonRight) {
        // A right click acts on the press, not the release; without a command the press is
        // reported as not taken.
        if (!m_RightClickCommand)
            return false;
        m_RightClickCommand->Execute();
        return true;
    }
    if (button != MouseButtonLeft)
        return false;
    // A second press while held is swallowed without restarting, and a press the base class takes
    // never presses the button.
    if (m_Pressed || CJWindow::OnMouseDown(button, point))
        return true;
    if (!HitTest(point))
        return false;
    // Stored relative to the button, because OnMouseMove measures the drag distance in the same
    // coordinates.
    m_DownPoint = CPoint{point.m_X - GetScreenRect().m_Left, point.m_Y - GetScreenRect().m_Top};
    m_Pressed = true;
    m_Hovered = true;
    m_HasRepeated = false;
    if (m_RepeatWhileHeld)
        RequestMouseRepeat(0, 0);
    return true;
}

bool CJButton::OnMouseUp(int32_t button, const CPoint& point)
{
    const bool taken = CJWindow::OnMouseUp(button, point);
    if (button != MouseButtonLeft || !m_Pressed)
        return taken;
    // Cleared before the click, so a command that asks IsPressed already finds the button
    // released.
    m_Pressed = false;
    if (m_Hovered && !m_HasRepeated)
        Click();
    return true;
}

bool CJButton::OnMouseRepeat(int32_t button, const CPoint&)
{
    if (button != MouseButtonLeft || !m_Pressed || !m_RepeatWhileHeld)
        return false;
    m_HasRepeated = true;
    Click();
    return true;
}

bool CJButton::OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor)
{
    const bool taken = CJWindow::OnMouseMove(point, delta, cursor);
    CPoint hoverPoint = point;
    // Only a button already hovered gets this treatment, so entering needs the true rectangle
    // while leaving needs more distance. A zoom of 1 is left out because the factor would be 0 and
    // any point would land on the centre.
    if (m_Hovered && m_HoverZoom != 1.0f) {
        // A zoomed button looks larger than it is: the point is pulled toward the centre by the zoom.
        const CRect& screen = GetScreenRect();
        const float keep = 1.0f - m_HoverZoom;
        const int32_t centreX = static_cast<int32_t>(std::lrintf((screen.m_Left + screen.m_Right) * 0.5f));
        const int32_t centreY = static_cast<int32_t>(std::lrintf((screen.m_Top + screen.m_Bottom) * 0.5f));
        // With zoom 0.25 and the centre at 100, a mouse at 160 is tested as 145, still inside a
        // button that ends at 150.
        hoverPoint.m_X = centreX + static_cast<int32_t>(static_cast<float>(point.m_X - centreX) * keep);
        hoverPoint.m_Y = centreY + static_cast<int32_t>(static_cast<float>(point.m_Y - centreY) * keep);
    }
    const bool wasHovered = m_Hovered;
    m_Hovered = GetScreenRect().Contains(hoverPoint) && HitTest(hoverPoint);
    // Commands and sounds follow changes of the hover state only; a disabled button still tracks
    // the state but stays silent.
    if (IsEnabled() && wasHovered != m_Hovered) {
        if (!m_Hovered) {
            if (m_LeaveCommand)
                m_LeaveCommand->Execute();
            PlayLeaveSound();
        } else {
            if (m_HoverCommand)
                m_HoverCommand->Execute();
            PlayHoverSound();
        }
    }
    if (m_DragStartEnabled && GetCapturedButtons() == 0 && m_Pressed) {
        const int32_t dx = point.m_X - GetScreenRect().m_Left - m_DownPoint.m_X;
        const int32_t dy = point.m_Y - GetScreenRect().m_Top - m_DownPoint.m_Y;
        // A move of (4, 0) gives 16 and is still a click; (4, 1) gives 17 and starts a drag.
        if (dx * dx + dy * dy > kDragStartDistanceSquared) {
            SetPressPoint(point);
            // The press is offered again as a drag. If it is taken, the left button is marked as
            // captured and the press is dropped, so the release does not click as well.
            if (OnMouse(point, CPoint{}, MouseBitLeft, cursor)) {
                SetCapturedButtons(static_cast<uint8_t>(GetCapturedButtons() | MouseBitLeft));
                m_Pressed = false;
            }
        }
    }
    return taken;
}

void CJButton::BringForwardAndClick(CJButton* member)
{
    // The arrow keys click the neighbour, running its command, rather than just moving to it.
    if (CJWindow* const parent = member->GetParent())
        parent->BringChildToFront(member);
    member->Click();
}

bool CJButton::OnKey(int32_t key)
{
    // Space and the arrows work as button keys only while the level editor window is open;
    // otherwise the base class gets the key.
    if (!GetLevelEditorWindowService().Get().IsOpen())
        return CJWindow::OnKey(key);
    if (key == TypedSpace) {
        Click();
        return true;
    }
    if (m_NextInGroup && key == TypedArrowRight) {
        BringForwardAndClick(m_NextInGroup);
        return true;
    }
    if (m_NextInGroup && key == TypedArrowLeft) {
        BringForwardAndClick(GetPreviousInGroup());
        return true;
    }
    return CJWindow::OnKey(key);
}

bool CJButton::OnHotKey()
{
    // Click and Execute do not look at the enabled state, so it has to be tested here.
    if (!IsEnabled())
        return false;
    Click();
    return true;
}

void CJButton::SetActive(bool active)
{
    CJWindow::SetActive(active);
}

void CJButton::UpdateCommandState()
{
    // A command without a can-execute test leaves the enabled state as it was last set.
    if (m_Command && m_Command->HasCanExecute())
        SetEnabled(m_Command->CanExecute());
    CJWindow::UpdateCommandState();
}

bool CJButton::WantsAutoHotKey() const
{
    return true;
}

bool CJButton::OnHover(const CPoint& point)
{
    if (!HitTest(point))
        return GetParent() && GetParent()->OnHover(point);
    // Without a tip of its own the button leaves the hover to the base class.
    if (m_ToolTip.IsEmpty())
        return CJWindow::OnHover(point);
    ShowToolTipWithRun(m_ToolTipKind, m_ToolTipHighlightStart, m_ToolTip, -1, -1, m_ToolTipHighlightLength);
    return true;
}

bool CJButton::NotifySkin(const CProperty& changed)
{
    return m_Skin && m_Skin->OnNotify(changed);
}

void CJButton::SizeToContent()
{
    if (m_Skin)
        m_Skin->FitSize();
}

void CJButton::SetTextAlignment(int32_t alignment)
{
    m_TextAlignment = alignment;
}

void CJButton::SetChecked(int32_t checked)
{
    m_Checked = checked;
    if (!m_NextInGroup)
        return;
    // Only 1 claims the group. Other values give up the tab stop and leave the other members
    // alone, so a group may have no checked member.
    if (checked != 1) {
        SetTabStop(false);
        return;
    }
    SetTabStop(true);
    // Clearing a member takes the early return above, so this call never goes round the ring a
    // second time.
    for (CJButton* member = m_NextInGroup; member != this; member = member->m_NextInGroup)
        if (member->IsChecked())
            member->SetChecked(0);
}

int32_t CJButton::IsChecked()
{
    return m_Checked;
}

bool CJButton::TakeClicked()
{
    // Reading clears the flag, so several executions between two calls are reported as one.
    const bool clicked = m_Clicked;
    m_Clicked = false;
    return clicked;
}

void CJButton::Click()
{
    // The sound belongs to Click; calling Execute directly runs the button silently.
    PlayClickSound();
    Execute();
}

void CJButton::Execute()
{
    m_Clicked = true;
    // Draw is what clears the flash, so a hidden button would keep it and flash late, when next
    // shown.
    if (IsShownInParents())
        m_ClickFlash = true;
    // A command takes the place of the notification: the parent is told only when there is none.
    if (m_Command)
        m_Command->Execute();
    else
        NotifyParent(ChildActivated);
}

void CJButton::PlayClickSound()
{
    PlayToolkitSound(kButtonActionSound);
}

void CJButton::PlayHoverSound()
{
    if (const CAlphaSkinData* const options = GetThemeOptions(*this))
        PlaySoundEntry(options->m_EnterHoverSound);
}

void CJButton::PlayLeaveSound()
{
    if (const CAlphaSkinData* const options = GetThemeOptions(*this))
        PlaySoundEntry(options->m_ExitHoverSound);
}

void CJButton::SetCommand(CCommand* command)
{
    // The earlier command is deleted at once, so it must not be the one still running.
    m_Command.reset(command);
}

void CJButton::SetHoverCommand(CCommand* command)
{
    m_HoverCommand.reset(command);
}

void CJButton::SetLeaveCommand(CCommand* command)
{
    m_LeaveCommand.reset(command);
}

void CJButton::TakePressedImage(CFrame* pressed)
{
    m_PressedImage = pressed;
    if (!pressed)
        return;
    // Callers size the button from the bevel width, so this must run before they read it.
    SetBevelWidth(0);
    SetOutlined(false);
}

void CJButton::CopyCaptionToToolTip()
{
    // A tip already set is kept, so text given through SetToolTip is not overwritten when an image
    // arrives later.
    if (!m_ToolTip.IsEmpty() || GetText().IsEmpty())
        return;
    m_ToolTip = GetText();
    m_ToolTipKind = 1;
    // The caption's hot-key character is highlighted in the tip; without a hot key the start is
    // -1.
    m_ToolTipHighlightStart = GetHotKeyIndex() == kNoHotKeyIndex ? -1 : GetHotKeyIndex();
    m_ToolTipHighlightLength = 1;
}

void CJButton::SetImage(CFrame* frame, bool pressedVariant, bool centred)
{
    if (pressedVariant)
        TakePressedImage(frame);
    else
        m_Image = frame;
    m_ImageCentred = centred;
    CopyCaptionToToolTip();
    // Passing null removes the image but keeps the button's present size.
    if (!frame)
        return;
    const int32_t bevel = GetBevelWidth();
    // A 32 by 16 image with a bevel of 2 makes a button of 36 by 20.
    SetSize(frame->GetWidth() + 2 * bevel, frame->GetHeight() + 2 * bevel);
    if (CJWindow* const parent = GetParent())
        parent->GrowToFit(this, kDefaultOffset);
}

void CJButton::SetImages(CFrame* normal, CFrame* pressed, CFrame* overlay, bool place, int32_t x, int32_t y)
{
    m_Image = normal;
    m_OverlayImage = overlay;
    TakePressedImage(pressed);
    CRect bounds;
    bool any = false;
    for (const CFrame* frame : {normal, pressed, overlay}) {
        if (!frame)
            continue;
        CRect rect;
        frame->GetRect(rect);
        // The first rectangle is copied rather than merged, since merging with the initial bounds
        // could stretch the union to a corner that no image covers.
        if (any) {
            bounds.m_Left = std::min(bounds.m_Left, rect.m_Left);
            bounds.m_Top = std::min(bounds.m_Top, rect.m_Top);
            bounds.m_Right = std::max(bounds.m_Right, rect.m_Right);
            bounds.m_Bottom = std::max(bounds.m_Bottom, rect.m_Bottom);
        } else {
            bounds = rect;
            any = true;
        }
    }
    // Any bevel would add to the size below, so a placed button drops it and matches the union
    // exactly.
    if (place)
        SetBevelWidth(0);
    const int32_t bevel = GetBevelWidth();
    const int32_t width = bounds.GetWidth() + 2 * bevel;
    const int32_t height = bounds.GetHeight() + 2 * bevel;
    if (place) {
        // The content is scrolled to the union's corner, so the images draw with their hot spots at (x, y).
        GetScrollRecord().m_ScrollOffset = CPoint{bounds.m_Left, bounds.m_Top};
        // A union starting at (-8, -4) placed at (50, 40) puts the button at (42, 36); with the
        // content scrolled by the same amounts, image point (0, 0) lands on (50, 40).
        SetRectXYWH(x + bounds.m_Left, y + bounds.m_Top, width, height);
    } else {
        SetSize(width, height);
    }
    CopyCaptionToToolTip();
    if (CJWindow* const parent = GetParent())
        parent->GrowToFit(this, kDefaultOffset);
}

void CJButton::SetToolTip(const CJString& text, int32_t kind)
{
    SetToolTip(text, -1, kind, 0);
}

void CJButton::SetToolTip(const CJString& text, int32_t highlightStart, int32_t kind, int32_t highlightLength)
{
    m_ToolTip = text;
    m_ToolTipKind = kind;
    m_ToolTipHighlightStart = highlightStart;
    m_ToolTipHighlightLength = highlightStart != -1 && highlightLength == 0 ? 1 : highlightLength;
}

void CJButton::SetCaptionOverImage(bool over)
{
    m_CaptionOverImage = over;
    // A later SetImage or SetImages fills the emptied tip from the caption again.
    SetToolTip(CJString(), 1);
}

void CJButton::SetHoverZoom(float amount, float time)
{
    m_HoverZoom = std::clamp(amount, 0.0f, 1.0f);
    // A zero or negative time is stored as 0, which GetHoverScale treats as an instant zoom and so
    // never divides by.
    m_HoverZoomTime = time > 0.0f ? time : 0.0f;
}
