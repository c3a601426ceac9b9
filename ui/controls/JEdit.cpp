/*
 * Edits text held by the window base class, on one line or wrapped over several. Three indices
 * into the stored text describe the caret and the selection: m_Caret, m_SelectionEnd and the fixed
 * end m_Anchor. Typed and pasted characters go through OnKey to TypeCharacter, which stores the
 * text and lets ApplyValidity either notify the parent or put the former text back. Drawing and
 * mouse input work on the display text instead, which may be masked or wrapped, and GetCaretPoint
 * and GetIndexAtPoint translate between the two. Draw settles m_Scroll first, and the mouse
 * handlers add it back to their points.
 */
#include "ui/controls/JEdit.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/TextClipboard.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/controls/TextEditZoomWindow.h"
#include "ui/DimmedDrawingScope.h"
#include "ui/services/MenusService.h"
#include "ui/themes/Bevel.h"
#include "ui/WindowDrawingTarget.h"
#include "ui/ModifierKeys.h"
#include "ui/ToolkitSounds.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int32_t kTextCursor = 1;
// Page Up and Page Down move by this many characters, not by lines.
constexpr int32_t kCaretPageSteps = 20;

// Looks at one character by itself; the value of the whole text is checked in IsValid.
bool IsNumberCharacter(int32_t c)
{
    return c == '-' || c == '.' || (c >= '0' && c <= '9');
}

} // namespace

CJEdit::CJEdit(CJWindow* parent) : CJWindow(parent)
{
    Initialize();
}

CJEdit::CJEdit(CJWindow* parent, const CJString& text) : CJWindow(parent)
{
    // Comes before the text is stored, because Initialize turns the parsing off only afterwards.
    SetParseAmpersands(false);
    CJWindow::SetText(text);
    Initialize();
}

CJEdit::~CJEdit() = default;

// One flag is shared by all edits, so pressing Insert in one of them switches the others too. It
// starts in insert mode.
uint8_t& CJEdit::InsertMode()
{
    static uint8_t insertMode = 1;
    return insertMode;
}

void CJEdit::Initialize()
{
    // What is typed is text, not a caption: an ampersand stays an ampersand.
    SetParseAmpersands(false);
    SetTabStop(true);
    SetOutlined(true);
    m_Anchor = 0;
    // With the anchor at 0 this spans the whole text, just as SelectAll does.
    m_Caret = m_SelectionEnd = GetText().GetLength();
    CFont* const font = GetFont();
    if (!font)
        return;
    const int32_t bevel = GetBevelWidth();
    // A width that is already set is kept. Otherwise there is room for the text and about four
    // more characters, or for twelve when it is empty.
    if (GetWidth() == 0) {
        const int32_t room = GetText().IsEmpty() ? font->GetStringWidth(CJString("XXXXXXXXXXXX"))
                                                 : font->GetStringWidth(GetText()) + bevel + 1 +
                                                       font->GetStringWidth(CJString("XXXX"));
        SetWidth(room + 2 * bevel);
    }
    SetHeight(font->GetLineHeight() + 2 + 2 * bevel);
}

void CJEdit::SetHeightInLines(int32_t lines)
{
    m_MultiLine = true;
    const int32_t lineHeight = GetFont() ? GetFont()->GetLineHeight() : 0;
    // Each line takes its height plus 2, the same step the caret and mouse calculations use: 3
    // lines of 10 with a bevel of 2 give 3 * 12 + 4 = 40.
    SetHeight(lines * (lineHeight + 2) + 2 * GetBevelWidth());
}

void CJEdit::OpenZoomWindow()
{
    auto* const zoom = new CTextEditZoomWindow(this, *this);
    GetTopParent()->AddModalWindow(zoom, PlaceCentred);
    zoom->GetEdit()->SetActive(true);
}

// Replaces the text but keeps scroll and selection as far as they still fit, and tells the parent
// nothing. The editing methods use it, whereas SetText also resets the view.
void CJEdit::StoreText(const CJString& text)
{
    CJWindow::SetText(text);
    ClampSelection();
}

void CJEdit::ClampSelection()
{
    const int32_t length = GetText().GetLength();
    m_Caret = std::clamp(m_Caret, 0, length);
    m_Anchor = std::clamp(m_Anchor, 0, length);
    m_SelectionEnd = std::clamp(m_SelectionEnd, 0, length);
}

// A selection made leftwards has its anchor behind its end, so the two are put in order here:
// anchor 7 and end 3 give 3 to 7.
void CJEdit::SelectionBounds(int32_t& start, int32_t& end) const
{
    start = std::min(m_Anchor, m_SelectionEnd);
    end = std::max(m_Anchor, m_SelectionEnd);
}

void CJEdit::SetText(const CJString& text)
{
    StoreText(text);
    m_Scroll = 0;
    if (m_SelectAllOnFocus)
        SelectAll();
}

// Mode 1 moves the anchor along and so drops the selection, mode 2 leaves the anchor and extends
// it, and mode 0 lets the Shift key choose between them.
void CJEdit::SetCaret(int32_t index, int32_t mode)
{
    if (mode == 0)
        mode = IsShiftHeld() ? 2 : 1;
    m_Caret = m_SelectionEnd = std::clamp(index, 0, GetText().GetLength());
    if (mode == 1)
        m_Anchor = m_Caret;
}

void CJEdit::SelectAll()
{
    m_Anchor = 0;
    m_Caret = m_SelectionEnd = GetText().GetLength();
}

// Sets the text first and checks it afterwards. A refused text is replaced by the former one, and
// the parent hears nothing of it.
void CJEdit::SetTextValidated(const CJString& text)
{
    const CJString before = GetText();
    SetText(text);
    if (IsValid(GetText()))
        NotifyParent(ChildChanged);
    else
        SetText(before);
}

bool CJEdit::IsValid(const CJString& text)
{
    // Two limits of 0 mean that no range is set. Empty text passes whatever the range, so the
    // field can be cleared. With limits 1 and 50, "50" passes, while "51" plays the error sound
    // and fails.
    if ((m_Minimum == 0.0f && m_Maximum == 0.0f) || text.IsEmpty())
        return true;
    const float value = text.ToFloat();
    if (value >= m_Minimum && value <= m_Maximum)
        return true;
    PlayToolkitSound(kPlayerErrorSound);
    return false;
}

// Expects the text as it was before the edit. Putting it back through StoreText also clamps the
// caret: with a maximum of 100, a 1 typed after "50" gives "501" with the caret at 3, then "50"
// again with the caret at 2.
void CJEdit::ApplyValidity(const CJString& before)
{
    if (IsValid(GetText()))
        NotifyParent(ChildChanged);
    else
        StoreText(before);
}

CJString CJEdit::GetDisplayText()
{
    CJString display;
    // One asterisk for each character keeps the length, so caret indices fit the masked text as
    // well.
    if (m_Password)
        display.AssignRepeated('*', GetText().GetLength());
    else
        display = GetText();
    if (!m_MultiLine || !GetFont())
        return display;
    CJString wrapped;
    GetFont()->WrapText(wrapped, display, GetWidth() - 2 * GetBevelWidth(), true);
    return wrapped;
}

CJEdit::CPoint CJEdit::GetCaretPoint(int32_t index)
{
    CFont* const font = GetFont();
    const int32_t bevel = GetBevelWidth();
    if (!font)
        return CPoint{bevel, bevel};
    const CJString display = GetDisplayText();
    const int32_t length = display.GetLength();
    const int32_t lineStep = font->GetLineHeight() + 2;
    // Each line break the wrapping added pushes the text index one further along the display text.
    int32_t end = std::clamp(index, 0, length);
    int32_t lineStart = 0;
    int32_t y = 0;
    // Suppose "abcdef" is displayed with an added break after "abc". Index 4 meets the break at 3,
    // which moves the end to 5 and the line start to 4, so the caret stands after "d" on the
    // second line.
    for (int32_t i = 0; i < end; ++i) {
        if (display.GetAt(i) != '\n')
            continue;
        y += lineStep;
        lineStart = i + 1;
        end = std::min(end + 1, length);
    }
    return CPoint{bevel + font->GetStringWidth(display.Mid(lineStart, end - lineStart)), y + bevel};
}

// The reverse of GetCaretPoint. The point must be in content coordinates with the scroll already
// added. A point below the last line is taken as being on that line, and one past the end of a
// line gives the line's end.
int32_t CJEdit::GetIndexAtPoint(const CPoint& point)
{
    CFont* const font = GetFont();
    if (!font)
        return 0;
    const CJString display = GetDisplayText();
    const int32_t length = display.GetLength();
    const int32_t bevel = GetBevelWidth();
    const int32_t lineStep = font->GetLineHeight() + 2;
    int32_t lineStart = 0;
    int32_t breaks = 0;
    for (int32_t bottom = bevel + lineStep; point.m_Y >= bottom; bottom += lineStep) {
        const int32_t lineBreak = display.Find('\n', lineStart);
        if (lineBreak < 0)
            break;
        lineStart = lineBreak + 1;
        ++breaks;
    }
    int32_t index = lineStart;
    for (int32_t x = bevel; index < length && display.GetAt(index) != '\n'; ++index) {
        const int32_t advance = font->GetCharAdvance(static_cast<uint32_t>(display.GetAt(index)));
        // The nearer side of a character wins: with a bevel of 2 and an advance of 8, x = 5 gives
        // the index before the first character and x = 7 the one after it.
        if (x + advance / 2 >= point.m_X)
            break;
        x += advance;
    }
    // Display breaks passed on the way down are taken off again to get back to an index into the
    // stored text.
    return index - breaks;
}

// At the end of the text there is nothing to overwrite, so this is false there. The drawing code
// relies on that when it reads the character at the caret.
bool CJEdit::IsOverwriting()
{
    return !InsertMode() && m_Caret < GetText().GetLength();
}

void CJEdit::MoveCaretVertically(int32_t dy)
{
    const CPoint caret = GetCaretPoint(m_Caret);
    SetCaret(GetIndexAtPoint(CPoint{caret.m_X, caret.m_Y + dy}), 0);
}

bool CJEdit::OnKey(int32_t key)
{
    // Kept so that ApplyValidity can undo an edit that leaves the allowed range.
    const CJString before = GetText();
    if (key == TypedReturn && m_EnterInsertsLineBreak)
        return TypeCharacter('\n', before);
    // Codes from the space upwards are text and never reach the switch below.
    if (key >= TypedSpace)
        return TypeCharacter(key, before);
    const int32_t length = GetText().GetLength();
    const int32_t lineStep = GetFont() ? GetFont()->GetLineHeight() + 2 : 0;
    switch (key) {
    case TypedCtrlA:
        SelectAll();
        return true;
    case TypedHome:
        SetCaret(0, 0);
        return true;
    case TypedArrowUp:
        if (!m_MultiLine)
            return false;
        if (GetCaretPoint(m_Caret).m_Y > GetBevelWidth())
            MoveCaretVertically(-lineStep / 2);
        return true;
    case TypedArrowDown:
        if (!m_MultiLine)
            return false;
        // A caret point lies at the top of its line, so one and a half steps down land in the
        // middle of the next line. With a step of 12 that is 18, inside the next line's 12 to 24.
        // Going up, half a step back is enough.
        MoveCaretVertically(lineStep / 2 + lineStep);
        return true;
    case TypedPageUp:
    case TypedPageDown:
        // Going through the arrow keys gives paging their stop at both ends and their handling of
        // Shift.
        for (int32_t i = 0; i < kCaretPageSteps; ++i)
            OnKey(key == TypedPageUp ? TypedArrowLeft : TypedArrowRight);
        return true;
    case TypedBackspace:
        // A selection that ends at the start is still deleted; only an empty caret there has nothing before it.
        if (m_Caret == 0 && !HasSelection())
            return true;
        if (!HasSelection())
            SetCaret(m_Caret - 1, 0);
        // The caret has already stepped back, so the character in front of it goes: in "abc" with
        // the caret at 3 it moves to 2 and "c" is deleted. With Shift held the step selects that
        // character instead, and the selection is deleted, with the same result.
        Delete(true);
        ApplyValidity(before);
        return true;
    case TypedArrowLeft:
        SetCaret(std::max(m_Caret - 1, 0), 0);
        return true;
    case TypedArrowRight:
        SetCaret(std::min(m_Caret + 1, length), 0);
        return true;
    case TypedEnd:
        SetCaret(length, 0);
        return true;
    case TypedInsert:
        if (IsCtrlHeld())
            return false;
        // Shift+Insert is left to the window that pastes.
        if (IsShiftHeld())
            return !m_Editable;
        InsertMode() = InsertMode() ? 0 : 1;
        return true;
    case TypedDelete:
        Delete(true);
        ApplyValidity(before);
        return true;
    case TypedCtrlZ: // F11 types the same code
        Undo(true);
        return true;
    case TypedF2: // opens the zoom editor
        if (!m_ZoomAllowed)
            return false;
        OpenZoomWindow();
        return true;
    default:
        return false;
    }
}

bool CJEdit::TypeCharacter(int32_t character, const CJString& before)
{
    // A read-only edit takes the key without acting on it.
    if (!m_Editable)
        return true;
    // Capitals are made before the filters run, so the forbidden characters are compared with the
    // capital letter. Only a to z are changed.
    if (m_UpperCase && character >= 'a' && character <= 'z')
        character += 'A' - 'a';
    if ((m_NumbersOnly && !IsNumberCharacter(character)) || m_ForbiddenCharacters.Find(character) >= 0) {
        PlayToolkitSound(kPlayerErrorSound);
        return false;
    }
    // The change is made on a copy, so a result that is too long or too wide leaves text and
    // selection untouched.
    CJString text = GetText();
    int32_t at = m_Caret;
    if (HasSelection()) {
        int32_t end = 0;
        SelectionBounds(at, end);
        text.Delete(at, end - at);
        text.InsertChar(at, character);
    } else if (InsertMode() || m_Caret >= text.GetLength()) {
        text.InsertChar(at, character);
    } else {
        text.SetAt(at, character);
    }
    // The limit applies to the result, not to the text before it: with a maximum of 5, typing over
    // "ell" in "hello" is accepted, and so is overwriting a character in a full field. A maximum
    // of 0 means no limit.
    const bool fitsLength = m_MaximumLength == 0 || text.GetLength() <= m_MaximumLength;
    const bool fitsWidth = !m_FitWidth || !GetFont() || GetFont()->GetStringWidth(text) <= GetWidth() - 2;
    if (fitsLength && fitsWidth) {
        StoreText(text);
        m_Caret = m_SelectionEnd = m_Anchor = at + 1;
    } else {
        PlayToolkitSound(kPlayerErrorSound);
    }
    ApplyValidity(before);
    return true;
}

// The result says whether there is a selection to delete, and with doIt false nothing is changed.
// Deleting the single character at a bare caret therefore still returns false.
bool CJEdit::Delete(bool doIt)
{
    if (!m_Editable)
        return false;
    if (!HasSelection()) {
        if (doIt && m_Caret < GetText().GetLength()) {
            CJString text = GetText();
            text.Delete(m_Caret, 1);
            StoreText(text);
            NotifyParent(ChildChanged);
        }
        return false;
    }
    if (doIt) {
        int32_t start = 0;
        int32_t end = 0;
        SelectionBounds(start, end);
        CJString text = GetText();
        text.Delete(start, end - start);
        m_Caret = m_SelectionEnd = m_Anchor = start;
        StoreText(text);
        NotifyParent(ChildChanged);
    }
    return true;
}

// With doIt false this only answers whether copying is possible, which is how Cut asks before it
// changes anything.
bool CJEdit::Copy(bool doIt)
{
    // A password is never handed to the clipboard in clear (and so cannot be cut either).
    if (!m_Selectable || m_Password || !HasSelection())
        return false;
    if (doIt) {
        int32_t start = 0;
        int32_t end = 0;
        SelectionBounds(start, end);
        GetTextClipboard().SetText(GetText().Mid(start, end - start));
    }
    return true;
}

bool CJEdit::Cut(bool doIt)
{
    if (!m_Editable || !m_Selectable || !Copy(false))
        return false;
    if (doIt) {
        // The copy has to come first, since Delete removes the selection it reads.
        Copy(true);
        Delete(true);
    }
    return true;
}

bool CJEdit::Paste(bool doIt)
{
    CJString pasted;
    if (!m_Editable || !m_Selectable || !GetTextClipboard().GetText(pasted))
        return false;
    if (doIt) {
        if (HasSelection())
            Delete(true);
        // Pasted text goes through the same filters, limits and validity as typed text.
        for (int32_t i = 0; i < pasted.GetLength(); ++i)
            OnKey(pasted.GetAt(i));
    }
    return true;
}

// There is a single step of undo, and it swaps the two texts, so a second call brings the undone
// text back. It returns false when both are equal.
bool CJEdit::Undo(bool doIt)
{
    if (m_UndoText.Compare(GetText()) == 0)
        return false;
    if (doIt) {
        CJString current = GetText();
        StoreText(m_UndoText);
        m_UndoText = std::move(current);
        SelectAll();
        NotifyParent(ChildChanged);
    }
    return true;
}

void CJEdit::SetActive(bool active)
{
    CJWindow::SetActive(active);
    // The context menu takes the activation while it is open; the selection and the undo text stay as they were.
    if (!active || m_ContextMenu)
        return;
    if (m_SelectAllOnFocus)
        SelectAll();
    // Undo goes back to the text the edit held when it last became active, not to the previous
    // keystroke.
    m_UndoText = GetText();
}

bool CJEdit::OnMouseDown(int32_t button, const CPoint& point)
{
    if (button == MouseButtonRight) {
        m_ContextMenu.Set(GetMenusService().Get().OpenEditContextMenu(*this, point));
        return true;
    }
    if (button != MouseButtonLeft)
        return false;
    CPoint local = ToContentPoint(point);
    // The text is drawn shifted left by m_Scroll, so the shift is added to find the character
    // under the pointer.
    local.m_X += m_Scroll;
    SetCaret(GetIndexAtPoint(local), 0);
    // The base offers the press to the edit's own handler, which takes it: the edit then holds the button, and
    // the drag that follows selects.
    CJWindow::OnMouseDown(button, point);
    return true;
}

bool CJEdit::OnMouse(const CPoint& point, const CPoint&, uint32_t buttons, int32_t&)
{
    if (!(buttons & MouseBitLeft))
        return false;
    CPoint local = ToContentPoint(point);
    local.m_X += m_Scroll;
    // Mode 2 leaves the anchor where the press put it, so the selection stretches from there to
    // the pointer.
    SetCaret(GetIndexAtPoint(local), 2);
    return true;
}

bool CJEdit::OnDoubleClick(int32_t button, const CPoint& point, bool& handled)
{
    if (button != MouseButtonLeft)
        return false;
    // The press places the caret, and the word is then sought around it. In "one two three" with
    // the caret at 5, the spaces at 3 and 7 select 4 to 7, "two". Between two spaces start and end
    // meet, and no word is selected.
    OnMouseDown(MouseButtonLeft, point);
    const CJString& text = GetText();
    const int32_t space = m_Caret > 0 ? text.Find(' ', m_Caret - 1, false) : -1;
    const int32_t start = space + 1;
    int32_t end = text.Find(' ', m_Caret);
    if (end < 0)
        end = text.GetLength();
    if (end > start) {
        m_Anchor = start;
        m_Caret = m_SelectionEnd = end;
    }
    handled = true;
    return true;
}

int32_t CJEdit::GetCursor(const CPoint& point) const
{
    return IsEnabled() ? kTextCursor : CJWindow::GetCursor(point);
}

void CJEdit::UpdateScroll(const CJString& display)
{
    CFont* const font = GetFont();
    if (!font)
        return;
    // Measured from the text's start, not the control's edge, so the caret at the start never scrolls under the
    // bevel.
    const int32_t x = GetCaretPoint(m_Caret).m_X - GetBevelWidth();
    const int32_t clientWidth = GetWidth() - 2 * GetBevelWidth();
    const int32_t textWidth = font->GetStringWidth(display);
    const int32_t caretWidth =
        IsOverwriting() ? font->GetCharAdvance(static_cast<uint32_t>(GetText().GetAt(m_Caret))) : 1;
    int32_t& s = m_Scroll;
    const int32_t widest = std::max(textWidth, x + caretWidth);
    // When the text has become shorter, the scroll is pulled back so that no needless gap stays at
    // the right: a width of 110 in a client width of 100 turns a scroll of 60 into 10.
    if (s != 0 && widest - s < clientWidth)
        s = widest - clientWidth;
    if (x < s)
        s = x;
    // Keeps the whole caret inside with a pixel to spare: at x = 120, one pixel wide, in a client
    // width of 100, the scroll becomes 22 and the caret ends at 99.
    if (x + caretWidth - s >= clientWidth)
        s = x + caretWidth + 1 - clientWidth;
    if (textWidth < clientWidth)
        s = 0;
}

void CJEdit::Draw(CFrameInterface* frame)
{
    const CDimmedDrawingScope dimming(!IsEnabled());
    if (m_DrawBackground)
        DrawBevel(GetFont(), *frame, CRect{0, 0, GetWidth(), GetHeight()}, false, BevelAllSides, true);
    CRect area;
    if (!GetChildArea(1, 1, area))
        return;
    // Drawing is narrowed to the area inside the bevel, and the former clip is put back at the
    // end. The early returns come before the clip is changed, so they have nothing to restore.
    COffsetClippedProxyFrame* const clip = FindOffsetClip(frame);
    const CRect savedClip = clip ? clip->GetClipRect() : CRect{};
    if (clip) {
        CRect clipped;
        if (!clipped.Intersect(area, savedClip))
            return;
        clip->SetClipRect(clipped);
    }
    const CJString display = GetDisplayText();
    const bool drawsCaret = IsActive() && IsEnabled() && m_ShowCaret;
    // The scroll follows the caret before anything is drawn, so text, selection and caret agree in every frame.
    // Without the keyboard (and its context menu) the edit shows its text from the start, not from wherever the
    // caret last took it.
    if (drawsCaret)
        UpdateScroll(display);
    else if (!m_ContextMenu)
        m_Scroll = 0;
    // The selection goes under the text and the caret over it, so this order matters.
    if (IsEnabled() && (IsActive() || m_ContextMenu) && HasSelection())
        DrawSelection(frame, display);
    DrawContent(frame, display);
    if (drawsCaret)
        DrawCaret(frame, display);
    CJWindow::Draw(frame);
    if (clip)
        clip->SetClipRect(savedClip);
}

void CJEdit::DrawSelection(CFrameInterface* frame, const CJString&)
{
    CFont* const font = GetFont();
    if (!font)
        return;
    int32_t start = 0;
    int32_t end = 0;
    SelectionBounds(start, end);
    const CPoint from = GetCaretPoint(start);
    const CPoint to = GetCaretPoint(end);
    const int32_t bevel = GetBevelWidth();
    const int32_t lineStep = font->GetLineHeight() + 2;
    const int32_t s = m_Scroll;
    int32_t left = from.m_X - s;
    // Fills one rectangle per displayed line. The first starts at the selection's start and later
    // ones at the bevel, and the last one stops at the selection's end. From y = 2 to y = 26 with
    // a step of 12 there are three.
    for (int32_t y = from.m_Y; y <= to.m_Y; y += lineStep) {
        const int32_t right = y == to.m_Y ? to.m_X - s + 1 : GetWidth() - bevel - s + 1;
        frame->FillRect(CRect{left, y, right, y + font->GetLineHeight() + 3}, GetSelectColor());
        left = bevel;
    }
}

void CJEdit::DrawContent(CFrameInterface* frame, const CJString& display)
{
    if (CFont* const font = GetFont())
        font->DrawLines(*frame, GetBevelWidth() - m_Scroll, GetBevelWidth(), display, 2);
}

void CJEdit::DrawCaret(CFrameInterface* frame, const CJString&)
{
    CFont* const font = GetFont();
    // 256 ms on, 256 ms off.
    if (!font || !(GetTickCount24() & 0x100))
        return;
    const CPoint caret = GetCaretPoint(m_Caret);
    const int32_t x = caret.m_X - m_Scroll;
    const int32_t bottom = caret.m_Y + font->GetLineHeight() + 2;
    // Overwrite mode shows a slanted line across the character that will be replaced, insert mode
    // an upright one in front of it.
    if (IsOverwriting()) {
        const int32_t advance = font->GetCharAdvance(static_cast<uint32_t>(GetText().GetAt(m_Caret)));
        frame->DrawLine(x, caret.m_Y, x + advance, bottom, GetHighlightColor());
    } else {
        frame->DrawLine(x, caret.m_Y, x, bottom, GetHighlightColor());
    }
}
