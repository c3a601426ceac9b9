/*
 * Keeps a tree of heap-allocated windows in which a parent owns its children through a doubly
 * linked list ordered front to back. Focus is a chain: an active window's front child is active
 * too, so changes to the list also move the active flag. Each window stores its rectangle in its
 * parent's coordinates, and SetRect derives the screen and clip rectangles from it down the whole
 * subtree. Closing is normally deferred: RequestClose sets a flag, and the next Update closes and
 * deletes the window. Defaults such as the bevel width and the chosen control live in one shared
 * CJWindowDefaults.
 */
#include "ui/JWindow.h"

#include "core/input/TypedKey.h"
#include "core/strings/FloatText.h"
#include "core/strings/StringRoutines.h"
#include "object/pointers/PointerToBeNulledArray.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "ui/JWindowDefaults.h"
#include "ui/services/MessageBoxService.h"
#include "ui/themes/SkinTheme.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int32_t kDefaultUnits = 4;
constexpr int32_t kDefaultBevelUnits = 2;

// Hot-key characters are stored upper case; positions and lengths are bytes.
uint8_t ToHotKeyChar(int32_t c)
{
    // The mask comes first so that a character sign-extended to a negative number still folds as a
    // byte: -28 becomes 228.
    return static_cast<uint8_t>(FoldToUpper(static_cast<unsigned>(c) & 0xFFu));
}

// The name that AddHotKeyToText appends for keys that have no letter of their own.
CJString GetHotKeyName(int32_t key)
{
    switch (key) {
    case TypedHome: return "Home";
    case TypedPageUp: return "Page Up";
    case TypedReturn: return "Enter";
    case TypedEnd: return "End";
    case TypedPageDown: return "Page Down";
    case TypedDelete: return "Delete";
    case TypedF7: return "F7";
    case TypedF6: return "F6";
    // Other keys are named by their own character, so 'S' gives "S".
    default: {
        CJString name;
        name.AppendChar(static_cast<char>(key));
        return name;
    }
    }
}

} // namespace

CJWindow::CJWindow(CJWindow* parent)
{
    Construct(parent);
}

CJWindow::CJWindow(CJWindow* parent, const CJString& text)
{
    Construct(parent);
    SetText(text);
}

// The order matters: the font must be set before GetUnit can measure it, and the theme is applied
// before the fallbacks below, which fill in only what it left unset.
void CJWindow::Construct(CJWindow* parent)
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.PrepareTextures();
    ++defaults.m_WindowsMade;
    m_Font = defaults.m_DefaultFont;
    m_Theme = parent && parent->m_Theme ? parent->m_Theme : defaults.GetDefaultTheme();
    m_BackgroundColor.Set(0, 0, 0, 255);
    m_FaceColor.Set(186, 186, 186, 255);
    m_HighlightColor.Set(63, 154, 255, 255);
    m_FocusFrameColor.Set(96, 86, 79, 255);
    m_SelectColor.Set(101, 91, 85, 255);
    m_OutlineColor.Set(0, 0, 0, 255);
    if (m_Theme)
        m_Theme->ApplyToWindow(*this, parent);
    const int32_t unit = GetUnit();
    // 255 stands for an unset margin, so a computed one stops at 254. With capitals 10 pixels high
    // the unit is 2 and the margin becomes 8.
    if (m_Margin == 255)
        m_Margin = static_cast<uint8_t>(std::min(kDefaultUnits * unit, 254));
    if (m_HorizontalSpacing == -1)
        m_HorizontalSpacing = kDefaultUnits * unit;
    if (m_VerticalSpacing == -1)
        m_VerticalSpacing = kDefaultUnits * unit;
    // A negative shared width means none is set, and the window that finds it so works it out from
    // its own unit. Later windows take the stored value, whatever their font.
    if (defaults.m_BevelWidth < 0)
        defaults.m_BevelWidth = std::min(kDefaultBevelUnits * unit, 127);
    m_BevelWidth = static_cast<int8_t>(defaults.m_BevelWidth);
    // Copied once, at construction; later changes reach existing children only through
    // SetTransparentRecursive.
    m_Transparent = parent && parent->m_Transparent;
}

CJWindow::~CJWindow()
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    defaults.m_WindowsChanged = true;
    if (defaults.m_ChosenControl == this)
        defaults.m_ChosenControl = nullptr;
    if (m_PlacementLoaded)
        SavePlacement(m_PlacementSection.GetText(), m_PlacementWithSize);
    // The loop advances because each child's destructor unlinks it from this window through
    // RemoveChild, which moves m_FrontChild on to the next one.
    while (m_FrontChild)
        m_FrontChild->Destroy();
    if (m_Parent)
        m_Parent->RemoveChild(this);
    delete m_PointerToBeNulledArray;
    m_PointerToBeNulledArray = nullptr;
}

void CJWindow::SetTheme(CSkinTheme* theme)
{
    m_Theme = theme;
}

CSkinTheme* CJWindow::GetTheme() const
{
    return m_Theme;
}

bool CJWindow::Update(float dt)
{
    for (CJWindow* child = m_FrontChild; child;) {
        // The sibling is read before the update, since a child with a pending close deletes itself
        // inside it.
        CJWindow* const next = child->m_NextSibling;
        child->Update(dt);
        child = next;
    }
    if (m_Scroll && m_Scroll->m_ScrollingEnabled)
        UpdateScrollBars();
    // This has to stay the last step: Close may delete the window, so no member may be touched
    // after it. True tells the caller that the window closed.
    if (m_CloseRequested)
        return Close();
    return false;
}

int32_t CJWindow::ReservedQueryA(int32_t) const
{
    return 0;
}

void CJWindow::ReservedHookA(CFrameInterface*) {}

bool CJWindow::IsDimmed() const
{
    return false;
}

// Only marks the window, so that a handler still running inside it or one of its children can
// finish before Update deletes it.
void CJWindow::RequestClose()
{
    m_CloseRequested = true;
}

bool CJWindow::Close()
{
    Destroy();
    return true;
}

// The window must have been made with new. The cancel is sent here rather than from the
// destructor, where a virtual call would no longer reach a derived class's OnMouseCancel.
void CJWindow::Destroy()
{
    if (m_CapturedButtons) {
        OnMouseCancel(m_CapturedButtons);
        m_CapturedButtons = 0;
    }
    delete this;
}

// Works from the back child and stops at the first that refuses, leaving it and those in front of
// it open. A Close that answers true must also have unlinked the child, or the loop would meet it
// again.
bool CJWindow::CloseAllChildren()
{
    while (m_BackChild) {
        if (!m_BackChild->Close())
            return false;
    }
    return true;
}

void CJWindow::DrawFocusFrame(CFrameInterface* frame, const CColor& color)
{
    frame->DrawRectOutlineCoords(m_Rect.m_Left - 1, m_Rect.m_Top - 1, m_Rect.m_Right + 1, m_Rect.m_Bottom + 1, color);
}

bool CJWindow::OnMouseRepeat(int32_t button, const CPoint& point)
{
    return OnMouseDown(button, point);
}

bool CJWindow::OnMouse(const CPoint&, const CPoint&, uint32_t, int32_t&)
{
    return false;
}

void CJWindow::OnMouseRelease(const CPoint&, uint32_t) {}

void CJWindow::OnMouseCancel(uint32_t) {}

bool CJWindow::BroadcastToChildren(int32_t, int32_t)
{
    return false;
}

bool CJWindow::OnHotKey()
{
    return false;
}

// Passes the flag down the front children only, which keeps a single active path from the top
// window to the focused control. A window that loses the focus during a mouse capture gets a
// cancel and drops its captured buttons.
void CJWindow::SetActive(bool active)
{
    m_Active = active;
    // A choice lasts while the focus stays: focus that comes back later (a dialog closing) was not chosen again.
    if (!active && GetJWindowDefaults().m_ChosenControl == this)
        GetJWindowDefaults().m_ChosenControl = nullptr;
    if (!active && m_CapturedButtons) {
        OnMouseCancel(m_CapturedButtons);
        m_CapturedButtons = 0;
    }
    if (m_FrontChild)
        m_FrontChild->SetActive(active);
}

void CJWindow::OnShowChanged(bool) {}

int32_t CJWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    // An unhandled code climbs to the top window with the original sender still named, and comes
    // back unchanged if nobody takes it. kFirstDrawCode stops at the first parent.
    if (code == kFirstDrawCode || !m_Parent)
        return code;
    return m_Parent->OnChildCommand(child, code);
}

bool CJWindow::ShowsCursor() const
{
    return true;
}

// The first visible child that performs (or could perform) the command ends the offer; a modal child ends it too.
bool CJWindow::OfferToChildren(bool (CJWindow::*command)(bool), bool doIt)
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        // A call through a pointer to a virtual member still reaches the child's override, so an
        // ordinary child offers the command on to its own children, while a CJSolidWindow asks its
        // front child alone.
        if (child->m_Visible && (child->*command)(doIt))
            return true;
        if (child->m_Modal)
            break;
    }
    return false;
}

bool CJWindow::Cut(bool doIt)
{
    return OfferToChildren(&CJWindow::Cut, doIt);
}

bool CJWindow::Copy(bool doIt)
{
    return OfferToChildren(&CJWindow::Copy, doIt);
}

bool CJWindow::Paste(bool doIt)
{
    return OfferToChildren(&CJWindow::Paste, doIt);
}

bool CJWindow::Delete(bool doIt)
{
    return OfferToChildren(&CJWindow::Delete, doIt);
}

void CJWindow::Show(bool visible, bool notify)
{
    if (m_Visible == visible)
        return;
    m_Visible = visible;
    if (!visible)
        GetJWindowDefaults().m_WindowsChanged = true;
    OnShowChanged(visible);
    if (!notify || !m_Parent)
        return;
    // A shown window takes the front. A hidden one hands it to the sibling behind, and the
    // rotation in BringChildToFront puts a hidden front window at the very back.
    if (visible)
        m_Parent->BringChildToFront(this);
    else if (m_NextSibling)
        m_Parent->BringChildToFront(m_NextSibling);
}

bool CJWindow::IsVisible() const
{
    return m_Visible;
}

void CJWindow::AddPanelRects(std::vector<CRect>& rects) const
{
    if (!m_ScreenClipRect.IsEmpty())
        rects.push_back(m_ScreenClipRect);
}

void CJWindow::AddReadableRects(std::vector<CRect>&) const {}

bool CJWindow::IsShownInParents() const
{
    return m_Visible && (!m_Parent || m_Parent->IsShownInParents());
}

void CJWindow::UpdateCommandState()
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling)
        child->UpdateCommandState();
}

bool CJWindow::IsOwnerActive() const
{
    // The question climbs until a class that overrides this answers for itself, as CJFrameWindow
    // does, or the top window gives its own flag. Controls thus look active together with their
    // frame.
    return m_Parent ? m_Parent->IsOwnerActive() : m_Active;
}

// A window that joins a parent starts with its focus on a tab stop.
void CJWindow::PrepareChild(CJWindow* child)
{
    CJWindow* const front = child->m_FrontChild;
    // Nothing moves when the child has no children, or when its front one can already take the
    // focus.
    if (!front || (front->m_TabStop && front->m_Visible))
        return;
    CJWindow* const next = front->NextTabStop();
    if (!next)
        return;
    // The shared flag is held at true during the move and then put back, so that adding a window
    // leaves the setting as it was.
    bool& showFocusFrames = GetJWindowDefaults().m_ShowFocusFrames;
    const bool shown = showFocusFrames;
    showFocusFrames = true;
    child->BringChildToFront(next);
    showFocusFrames = shown;
}

// Only links: rectangles and focus are the caller's work. The child must not sit in another
// parent's list, because its old links are overwritten without being unhooked there.
void CJWindow::LinkAtBack(CJWindow* child)
{
    child->m_Parent = this;
    child->m_NextSibling = nullptr;
    child->m_PreviousSibling = m_BackChild;
    if (m_BackChild)
        m_BackChild->m_NextSibling = child;
    else
        m_FrontChild = child;
    m_BackChild = child;
}

void CJWindow::LinkAtFront(CJWindow* child)
{
    child->m_Parent = this;
    child->m_PreviousSibling = nullptr;
    child->m_NextSibling = m_FrontChild;
    if (m_FrontChild)
        m_FrontChild->m_PreviousSibling = child;
    else
        m_BackChild = child;
    m_FrontChild = child;
}

void CJWindow::AddChild(CJWindow* child, EPlacement kind, CJWindow* anchor, int32_t x, int32_t y, uint32_t flags)
{
    flags |= m_LayoutFlags;
    PrepareChild(child);
    // Read before linking: only the first child of an active window takes the focus at once, and
    // later ones join behind it.
    const bool wasEmpty = m_FrontChild == nullptr;
    LinkAtBack(child);
    if (kind != PlaceKeepRect)
        child->Place(kind, anchor, x, y, flags);
    else
        child->SetRect(child->m_Rect);
    // The parent grows after the placement, when the child's final rectangle is known.
    if (!(flags & LayoutNoGrowParent))
        GrowToFit(child, (flags & LayoutGrowWithoutMargin) ? 0 : kDefaultOffset);
    if (wasEmpty && m_Active)
        child->SetActive(true);
}

// Unlike AddChild, this moves the focus to the new child and never grows the parent for its
// placement.
void CJWindow::AddChildOnTop(CJWindow* child, EPlacement kind, CJWindow* anchor, int32_t x, int32_t y,
                             uint32_t flags)
{
    flags |= m_LayoutFlags;
    PrepareChild(child);
    // Must be read before LinkAtFront replaces it, because the former front loses the focus before
    // the new child gains it.
    CJWindow* const formerFront = m_FrontChild;
    LinkAtFront(child);
    if (kind != PlaceKeepRect)
        child->Place(kind, anchor, x, y, flags | LayoutNoGrowParent);
    else
        child->SetRect(child->m_Rect);
    if (m_Active) {
        if (formerFront)
            formerFront->SetActive(false);
        child->SetActive(true);
    }
}

void CJWindow::AdoptChildOnTop(std::unique_ptr<CJWindow> child, EPlacement kind)
{
    // The release hands ownership to this window, whose destructor destroys its children.
    AddChildOnTop(child.release(), kind);
}

// Unlinks without deleting, so a caller other than the child's own destructor still has the child
// to dispose of or add elsewhere. A null or foreign window is ignored.
void CJWindow::RemoveChild(CJWindow* child)
{
    if (!child || child->m_Parent != this)
        return;
    if (child->m_PreviousSibling)
        child->m_PreviousSibling->m_NextSibling = child->m_NextSibling;
    else
        m_FrontChild = child->m_NextSibling;
    if (child->m_NextSibling)
        child->m_NextSibling->m_PreviousSibling = child->m_PreviousSibling;
    else
        m_BackChild = child->m_PreviousSibling;
    child->m_Parent = nullptr;
    child->m_NextSibling = nullptr;
    child->m_PreviousSibling = nullptr;
    // A scroll bar that goes by another way than UpdateScrollBars must not be reached again through the record.
    if (m_Scroll) {
        if (m_Scroll->m_VerticalBar == child)
            m_Scroll->m_VerticalBar = nullptr;
        if (m_Scroll->m_HorizontalBar == child)
            m_Scroll->m_HorizontalBar = nullptr;
    }
    // The child is already unlinked here, so m_FrontChild is the sibling that inherits the focus.
    if (child->m_Active) {
        if (m_FrontChild)
            m_FrontChild->SetActive(true);
        child->SetActive(false);
    }
}

bool CJWindow::RaisesChildOnClick() const
{
    return true;
}

void CJWindow::BringChildToFront(CJWindow* child)
{
    if (!child || child->m_Parent != this || child->m_Active)
        return;
    // The ancestors are raised first, so that in an active tree this window is active by the time
    // its own child needs the focus.
    if (!m_Active && m_Parent)
        m_Parent->BringChildToFront(this);
    if (child == m_FrontChild)
        return;
    if (m_Active)
        m_FrontChild->SetActive(false);
    // Rotate the ring: the windows in front of the child move, in their order, behind the former back child.
    CJWindow* const newBack = child->m_PreviousSibling;
    // With A B C D and C raised, D is joined to A and the ring is cut before C, giving C D A B.
    // The child is not the front one here, so it has a previous sibling to become the new back.
    m_BackChild->m_NextSibling = m_FrontChild;
    m_FrontChild->m_PreviousSibling = m_BackChild;
    newBack->m_NextSibling = nullptr;
    child->m_PreviousSibling = nullptr;
    m_FrontChild = child;
    m_BackChild = newBack;
    if (m_Active)
        child->SetActive(true);
}

// The window must be a child of this one. Removing it passes any focus to the next front child,
// and since another child remains, AddChild does not give the focus back.
void CJWindow::SendChildToBack(CJWindow* child)
{
    if (m_FrontChild == m_BackChild)
        return;
    RemoveChild(child);
    AddChild(child, PlaceKeepRect, nullptr, kDefaultOffset, kDefaultOffset, LayoutNoGrowParent);
}

// Searches the siblings behind this one, then wraps to the front and stops before itself. From B
// in A B C it tries C, then A; null means that no other sibling qualifies.
CJWindow* CJWindow::NextTabStop() const
{
    if (!m_Parent)
        return nullptr;
    for (CJWindow* sibling = m_NextSibling; sibling; sibling = sibling->m_NextSibling) {
        if (sibling->m_TabStop && sibling->m_Visible)
            return sibling;
    }
    for (CJWindow* sibling = m_Parent->m_FrontChild; sibling && sibling != this; sibling = sibling->m_NextSibling) {
        if (sibling->m_TabStop && sibling->m_Visible)
            return sibling;
    }
    return nullptr;
}

// The mirror of NextTabStop: towards the front first, then from the back child up to this one.
CJWindow* CJWindow::PreviousTabStop() const
{
    if (!m_Parent)
        return nullptr;
    for (CJWindow* sibling = m_PreviousSibling; sibling; sibling = sibling->m_PreviousSibling) {
        if (sibling->m_TabStop && sibling->m_Visible)
            return sibling;
    }
    for (CJWindow* sibling = m_Parent->m_BackChild; sibling && sibling != this;
         sibling = sibling->m_PreviousSibling) {
        if (sibling->m_TabStop && sibling->m_Visible)
            return sibling;
    }
    return nullptr;
}

int32_t CJWindow::NotifyParent(int32_t code)
{
    return m_Parent ? m_Parent->OnChildCommand(this, code) : code;
}

bool CJWindow::IsScreenWindow() const
{
    return false;
}

void CJWindow::SetHotKeyChar(int32_t c)
{
    m_HotKeyChar = ToHotKeyChar(c);
}

// Answers the position of the marked letter, or -1 with nothing changed when a letter is already
// marked or none fits.
int32_t CJWindow::SetHotKeyFromChar(int32_t c)
{
    if (m_HotKeyIndex != kNoHotKeyIndex)
        return -1;
    const uint8_t upper = ToHotKeyChar(c);
    // An upper-case match wins even over an earlier lower-case one: 'a' in "save As" marks the A
    // at 5, not the a at 1.
    int32_t index = m_Text.Find(upper);
    if (index < 0)
        index = m_Text.Find(static_cast<int>(FoldToLower(upper)));
    if (index < 0 || index >= kNoHotKeyIndex)
        return -1;
    m_HotKeyIndex = static_cast<uint8_t>(index);
    m_HotKeyLength = 1;
    m_HotKeyChar = upper;
    return index;
}

// Marks the key in the text where it can. A mark already there keeps its place, a matching letter
// is marked next, and failing both the key's name is appended in brackets.
void CJWindow::AddHotKeyToText(int32_t key)
{
    int32_t index = m_HotKeyIndex;
    int32_t length = 1;
    if (m_HotKeyIndex == kNoHotKeyIndex) {
        const uint8_t upper = ToHotKeyChar(key);
        index = m_Text.Find(upper);
        if (index < 0)
            index = m_Text.Find(static_cast<int>(FoldToLower(upper)));
        if (index < 0) {
            const CJString name = GetHotKeyName(key);
            CJString text = m_Text;
            text.Append(" (");
            // Taken after the opening bracket, so it points at the name itself: "Open" with 'X'
            // becomes "Open (X)", marked at 6 with length 1.
            index = text.GetLength();
            text.Append(name);
            text.Append(")");
            length = name.GetLength();
            // The name must not be read as a marker of its own.
            const bool parse = m_ParseAmpersands;
            m_ParseAmpersands = false;
            SetText(text);
            m_ParseAmpersands = parse;
        }
    }
    // Set only now because SetText clears the hot key along with its mark.
    m_HotKeyChar = ToHotKeyChar(key);
    // A position that does not fit below the kNoHotKeyIndex marker loses the mark, yet the key
    // stays set.
    if (index >= kNoHotKeyIndex) {
        m_HotKeyIndex = kNoHotKeyIndex;
        m_HotKeyLength = 0;
        return;
    }
    m_HotKeyIndex = static_cast<uint8_t>(index);
    m_HotKeyLength = static_cast<uint8_t>(std::min(length, 255));
}

int32_t CJWindow::GetHotKeyChar() const
{
    return m_HotKeyChar;
}

bool CJWindow::ClearHotKey()
{
    m_HotKeyIndex = kNoHotKeyIndex;
    m_HotKeyLength = 0;
    m_HotKeyChar = 0;
    return false;
}

int32_t CJWindow::ReservedQueryB(int32_t) const
{
    return 0;
}

void CJWindow::SetText(const CJString& text)
{
    // The old mark points into the old text, so it goes even when the new text is not parsed.
    ClearHotKey();
    m_Text = text;
    if (!m_ParseAmpersands)
        return;
    const int32_t index = m_Text.Find('&');
    // An ampersand too far along for the index to hold stays in the text as an ordinary character.
    if (index < 0 || index >= kNoHotKeyIndex)
        return;
    m_Text.Delete(index, 1);
    m_HotKeyIndex = static_cast<uint8_t>(index);
    // A byte of value 1 straight after the marker is dropped as well, before the marked character
    // is read.
    if (m_Text.GetAt(index) == 1)
        m_Text.Delete(index, 1);
    // A second ampersand closes a marked range: "&Page Up&" becomes "Page Up" with index 0 and
    // length 7. No hot-key character is set in that case, whereas "Sa&ve" marks the v at 2 and
    // sets 'V'.
    const int32_t end = m_Text.Find('&', index);
    if (end >= 0) {
        m_Text.Delete(end, 1);
        m_HotKeyLength = static_cast<uint8_t>(std::min(end - index, 255));
        return;
    }
    m_HotKeyLength = 1;
    m_HotKeyChar = ToHotKeyChar(m_Text.GetAt(index));
}

const char* CJWindow::GetTextCStr() const
{
    return m_Text.GetText();
}

const CJString& CJWindow::GetText() const
{
    return m_Text;
}

CFont* CJWindow::GetFont() const
{
    return m_Font;
}

void CJWindow::SetFont(CFont* font)
{
    m_Font = font;
}

int32_t CJWindow::GetTextAsInt() const
{
    return m_Text.ToInt();
}

float CJWindow::GetTextAsFloat() const
{
    return m_Text.ToFloat();
}

void CJWindow::SetTextInt(int32_t n)
{
    CJString text;
    text.SetInt(n);
    SetText(text);
}

void CJWindow::SetTextFloat(float x)
{
    // A spin shows 12, not 12.000000, and 1.05, not 1.04999995.
    CJString text;
    FormatShortestFloat(text, x);
    SetText(text);
}

void CJWindow::SetBackgroundColor(const CColor& color)
{
    m_BackgroundColor = color;
}

void CJWindow::SetBackgroundRGB(int32_t r, int32_t g, int32_t b)
{
    m_BackgroundColor.SetRGBA(r, g, b, 255);
}

const CColor& CJWindow::GetBackgroundColor() const
{
    return m_BackgroundColor;
}

void CJWindow::SetFaceRGB(int32_t r, int32_t g, int32_t b)
{
    m_FaceColor.SetRGBA(r, g, b, 255);
}

void CJWindow::SetHighlightColor(const CColor& color)
{
    m_HighlightColor = color;
}

const CColor& CJWindow::GetHighlightColor() const
{
    return m_HighlightColor;
}

void CJWindow::SetFocusFrameRGB(int32_t r, int32_t g, int32_t b)
{
    m_FocusFrameColor.SetRGBA(r, g, b, 255);
}

void CJWindow::SetSelectRGB(int32_t r, int32_t g, int32_t b)
{
    m_SelectColor.SetRGBA(r, g, b, 255);
}

void CJWindow::SetOutlineRGB(int32_t r, int32_t g, int32_t b)
{
    m_OutlineColor.SetRGBA(r, g, b, 255);
}

CRect CJWindow::GetClipForChild(const CJWindow& child) const
{
    // Content scrolls under the window's own bars: what lies beneath them is neither drawn nor pressed.
    CRect clip = m_ScreenClipRect;
    // The bars themselves are exempt, as they lie in the very strip that the content is kept out
    // of.
    if (!m_Scroll || &child == m_Scroll->m_VerticalBar || &child == m_Scroll->m_HorizontalBar)
        return clip;
    // Taking the minimum keeps a tighter clip that an ancestor has already imposed.
    if (m_Scroll->m_VerticalBar)
        clip.m_Right = std::min(clip.m_Right, m_ScreenRect.m_Right - kScrollBarThickness);
    if (m_Scroll->m_HorizontalBar)
        clip.m_Bottom = std::min(clip.m_Bottom, m_ScreenRect.m_Bottom - kScrollBarThickness);
    return clip;
}

// The argument may be the window's own m_Rect, which is how parents and AddChild refresh a window
// whose surroundings changed.
void CJWindow::SetRect(const CRect& rect)
{
    m_Rect = rect;
    // A content size of 0 in the scroll record means none was given, and the window's own size
    // stands in.
    m_ContentWidth = m_Scroll && m_Scroll->m_ContentWidth ? m_Scroll->m_ContentWidth : rect.GetWidth();
    m_ContentHeight = m_Scroll && m_Scroll->m_ContentHeight ? m_Scroll->m_ContentHeight : rect.GetHeight();
    if (!m_Parent) {
        m_ScreenRect = rect;
        m_ScreenClipRect = rect;
    } else {
        const CPoint& parentScroll = m_Parent->GetScrollOffset();
        m_ScreenRect = rect;
        // A child at 10 in a parent at screen position 100 that is scrolled by 30 lands at 80.
        m_ScreenRect.Offset(m_Parent->m_ScreenRect.m_Left - parentScroll.m_X,
                            m_Parent->m_ScreenRect.m_Top - parentScroll.m_Y);
        // Without an overlap the clip is reset to a default rectangle, so no clip from an earlier
        // position survives.
        if (!m_ScreenClipRect.Intersect(m_ScreenRect, m_Parent->GetClipForChild(*this)))
            m_ScreenClipRect = CRect{};
    }
    const CPoint& scroll = GetScrollOffset();
    m_ContentClipRect = m_ScreenClipRect;
    // Moves the clip into content coordinates. For a window at screen position 80 clipped at 100
    // and not scrolled, it begins at 20: the first 20 pixels are cut off.
    m_ContentClipRect.Offset(scroll.m_X - m_ScreenRect.m_Left, scroll.m_Y - m_ScreenRect.m_Top);
    // The bars are settled before the children are placed, because GetClipForChild takes them into
    // account.
    if (m_Scroll && m_Scroll->m_ScrollingEnabled)
        UpdateScrollBars();
    // The children's own rectangles stay as they are, being relative to this window; only what
    // derives from them is worked out again, down the subtree.
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling)
        child->SetRect(child->m_Rect);
}

const CRect& CJWindow::GetRect() const
{
    return m_Rect;
}

void CJWindow::SetSize(int32_t w, int32_t h)
{
    SetRectXYWH(m_Rect.m_Left, m_Rect.m_Top, w, h);
}

int32_t CJWindow::GetTopInset() const
{
    return 0;
}

int32_t CJWindow::GetLeftInset() const
{
    return 0;
}

bool CJWindow::HasChildren() const
{
    return m_FrontChild != nullptr;
}

void CJWindow::DiscardReplacedWindow() {}

void CJWindow::VisitVisible()
{
    if (!m_Visible)
        return;
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling)
        child->VisitVisible();
}

int32_t CJWindow::GetCursor(const CPoint&) const
{
    return 0;
}

bool CJWindow::OnHover(const CPoint& point)
{
    // The hover climbs until some window takes it; a CJSolidWindow does, which ends the climb
    // there.
    return m_Parent ? m_Parent->OnHover(point) : false;
}

CFrame* CJWindow::GetBackgroundTexture() const
{
    CJWindowDefaults& defaults = GetJWindowDefaults();
    // The theme's texture for this window comes first; the shared ones, chosen by the owner's
    // active state, serve only when it has none.
    if (m_Theme) {
        if (CFrame* const texture = m_Theme->GetBackgroundTexture(*this))
            return texture;
    }
    return IsOwnerActive() ? defaults.m_WindowTexture : defaults.m_InactiveWindowTexture;
}

bool CJWindow::WantsAutoHotKey() const
{
    return false;
}

bool CJWindow::IsMenuWindow() const
{
    return false;
}

int32_t CJWindow::ReservedQueryC() const
{
    return 0;
}

void CJWindow::AddWindow(CJWindow* window, EPlacement kind)
{
    // The new window becomes a sibling in front of this one, so it is not confined to this
    // window's area. A top window has no parent and takes it as a child.
    CJWindow* const target = m_Parent ? m_Parent : this;
    target->AddChildOnTop(window, kind, nullptr, kDefaultOffset, kDefaultOffset, 0);
}

void CJWindow::AddModalWindow(CJWindow* window, EPlacement kind)
{
    window->SetModal(true);
    AddWindow(window, kind);
}

void CJWindow::ShowMessageBox(const CJString& title, const CJString& text)
{
    CJWindow* const target = m_Parent ? m_Parent : this;
    CJWindow* const box = GetMessageBoxService().Get().CreateMessageBox(target, title, text);
    // The service may give no box, and then nothing is shown. Otherwise the target owns it from
    // AddChildOnTop on.
    if (!box)
        return;
    box->SetModal(true);
    target->AddChildOnTop(box, PlaceCentred, nullptr, kDefaultOffset, kDefaultOffset, 0);
}

void CJWindow::SetPosition(int32_t x, int32_t y)
{
    SetRectXYWH(x, y, GetWidth(), GetHeight());
}

void CJWindow::SetX(int32_t x)
{
    SetRectXYWH(x, m_Rect.m_Top, GetWidth(), GetHeight());
}

void CJWindow::SetY(int32_t y)
{
    SetRectXYWH(m_Rect.m_Left, y, GetWidth(), GetHeight());
}

void CJWindow::SetWidth(int32_t w)
{
    SetRectXYWH(m_Rect.m_Left, m_Rect.m_Top, w, GetHeight());
}

void CJWindow::SetHeight(int32_t h)
{
    SetRectXYWH(m_Rect.m_Left, m_Rect.m_Top, GetWidth(), h);
}

// The position and size setters come through here to the virtual SetRect, so an override of that
// one method sees every such change.
void CJWindow::SetRectXYWH(int32_t x, int32_t y, int32_t w, int32_t h)
{
    SetRect(CRect::FromCorner(x, y, w, h));
}

void CJWindow::SetEnabled(bool enabled)
{
    m_Enabled = enabled;
}

bool CJWindow::IsEnabled() const
{
    // Looks one level up only: the parent's own flag counts, but not those of windows above it.
    return m_Enabled && (!m_Parent || m_Parent->m_Enabled);
}

void CJWindow::SetTransparentRecursive(bool transparent)
{
    m_Transparent = transparent;
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling)
        child->SetTransparentRecursive(transparent);
}

// Takes units but stores pixels, limited to what int8_t holds: 2 units at a unit of 2 give 4. The
// result also becomes the default for windows made afterwards.
void CJWindow::SetBevelWidth(int32_t units)
{
    const int32_t pixels = std::clamp(units * GetUnit(), -128, 127);
    m_BevelWidth = static_cast<int8_t>(pixels);
    GetJWindowDefaults().m_BevelWidth = pixels;
}

int32_t CJWindow::GetUnit() const
{
    // Integer division rounds down, so capitals of 14 pixels give 2, and those under 5, like a
    // missing font, give 0.
    return m_Font ? m_Font->GetCapitalHeight() / 5 : 0;
}

// Gives each child that wants one the first character of its text that no sibling uses. After
// "Save" takes S, "Select" gets E at position 1. A child whose characters are all taken stays
// without a hot key.
void CJWindow::AssignHotKeys()
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        if (child->m_HotKeyChar != 0 || !child->WantsAutoHotKey())
            continue;
        const CJString& text = child->m_Text;
        // The limit keeps every position below the kNoHotKeyIndex marker.
        const int32_t length = std::min(text.GetLength(), static_cast<int32_t>(kNoHotKeyIndex));
        for (int32_t i = 0; i < length; ++i) {
            const int32_t c = text.GetAt(i);
            if (c <= 32)
                continue;
            const uint8_t upper = ToHotKeyChar(c);
            bool used = false;
            // Checks all the siblings, including later ones, so a hot key set beforehand is never
            // given out twice.
            for (CJWindow* other = m_FrontChild; other && !used; other = other->m_NextSibling)
                used = other->m_HotKeyChar == upper;
            if (used)
                continue;
            child->m_HotKeyChar = upper;
            child->m_HotKeyIndex = static_cast<uint8_t>(i);
            child->m_HotKeyLength = 1;
            break;
        }
    }
}

CJWindow* CJWindow::GetTopParent()
{
    CJWindow* window = this;
    while (window->m_Parent)
        window = window->m_Parent;
    return window;
}

CJWindow* CJWindow::GetScreenWindowOf()
{
    CJWindow* const top = GetTopParent();
    // Null when the tree is not attached under a screen window.
    return top->IsScreenWindow() ? top : nullptr;
}

// The point is in this window's coordinates. The list runs front to back, so where children
// overlap the topmost visible one is found.
CJWindow* CJWindow::ChildAtPoint(const CPoint& point) const
{
    for (CJWindow* child = m_FrontChild; child; child = child->m_NextSibling) {
        if (child->m_Visible && child->m_Rect.Contains(point))
            return child;
    }
    return nullptr;
}

CJWindow* CJWindow::DeepestChildAtPoint(const CPoint& point) const
{
    CJWindow* deepest = nullptr;
    CPoint local = point;
    for (CJWindow* child = ChildAtPoint(local); child; child = child->ChildAtPoint(local)) {
        deepest = child;
        // Each step moves the point into the found child's coordinates: (50, 40) in a child at
        // (10, 10) becomes (40, 30) for the next search.
        local.m_X -= child->m_Rect.m_Left;
        local.m_Y -= child->m_Rect.m_Top;
    }
    return deepest;
}
