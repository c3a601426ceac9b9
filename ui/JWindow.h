#pragma once

#include "core/memory/SmallBlockPool.h"
#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Justification.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFont;
class CFrame;
class CFrameInterface;
class CMenuWindow;
class CPointerToBeNulledArray;
class CSkinTheme;
template <class T>
class CNonCObjectPointerToBeNulledArrayAccessor;

// The base of every window of the toolkit: frame windows, dialogs, controls, menus and the editor's panes form one
// tree whose root is the screen window. A window owns its children and deletes them with itself.
//
// Sizes are measured in units of the window font's capital height / 5 (integer division); margins and spacings
// default to 4 units, bevels to 2. The virtual operations keep a fixed order that the controls override.
class CJWindow : public CPooledClassBase {
public:
    using CPoint = CRect::CPoint;

    // Layout flags: ORed into every placement of a window and into every child added to it.
    enum : uint32_t {
        LayoutNoGrowParent = 1,      // the parent does not grow to fit
        LayoutPixelOffsets = 2,      // placement offsets are pixels, not units
        LayoutGrowWithoutMargin = 4, // the parent grows to fit without a margin
        LayoutKeepInsideParent = 8,  // PlaceAtOffsets keeps the window inside its parent
    };
    // Placement kinds: where Place puts a window in its parent. The offsets x and y (units, or pixels with
    // LayoutPixelOffsets) push away from what the kind measures from; kDefaultOffset takes the parent's margin for
    // the corner kinds and its spacing for the others (x 0 for the right-aligned kinds, PlaceBesideParent and
    // PlaceAtMouse). A kind that measures from a reference window (the anchor, or
    // for the ...Previous twins the previous sibling) places as PlaceTopLeft when that window is missing. The numbers
    // are the toolkit's own: callers may hold them as plain integers, and an unknown kind keeps the rectangle.
    enum EPlacement : int32_t {
        PlaceKeepRect = 0,
        PlaceTopLeft = 1,            // inside the top-left corner, past the parent's insets
        PlaceTopRight = 2,           // inside the top-right corner, below the top inset
        PlaceTopRightCorner = 3,     // the top-right corner over the top inset, where the title buttons sit
        PlaceBottomRight = 4,
        PlaceAtOffsets = 5,          // past the insets by the offsets; LayoutKeepInsideParent clamps it
        PlaceCentred = 6,            // centred in the parent's visible area; a taller window ends at its bottom
        PlaceBelow = 7,              // below the reference, left edges aligned
        PlaceBelowPrevious = 8,
        PlaceBelowRightAligned = 9,  // below the reference, right edges aligned
        PlaceBelowRightAlignedPrevious = 10,
        PlaceBelowCentred = 11,      // below the reference, centred across the parent's visible width
        PlaceBelowCentredPrevious = 12,
        PlaceRightOf = 13,           // right of the reference, tops aligned
        PlaceRightOfPrevious = 14,
        PlaceRightOfCentred = 15,    // right of the reference, centred on it from top to bottom
        PlaceRightOfCentredPrevious = 16,
        PlaceRightOfBottomAligned = 17,
        PlaceRightOfBottomAlignedPrevious = 18,
        PlaceBesideParent = 19,      // at the parent's right edge, as tall as the parent; the offsets are not used
        PlaceLeftOf = 20,            // left of the reference, tops aligned
        PlaceLeftOfPrevious = 21,
        PlaceAtMouse = 22,           // at the pointer, flipped and clamped to stay inside; the pointer follows a clamp
        PlaceBottomLeft = 23,
        PlaceAbove = 24,             // above the reference, centred on it from left to right
        PlaceAbovePrevious = 25,
        PlaceCentredOn = 26,         // centred on the reference
        PlaceCentredOnPrevious = 27,
    };
    // A placement offset or GrowToFit margin that means "the parent's default margin or spacing".
    static constexpr int32_t kDefaultOffset = -1000;
    // A LayoutRow spacing that means "the horizontal spacing".
    static constexpr int32_t kDefaultRowSpacing = -999;
    static constexpr int32_t kScrollBarThickness = 15;
    static constexpr uint8_t kNoHotKeyIndex = 255;
    // The codes a control hands its parent through NotifyParent, which reach the parent's OnChildCommand.
    enum EChildCommand : int32_t {
        ChildActivated = 0, // a button pressed, a box ticked, an entry chosen
        ChildChanged = 1,   // a value or a selection changed, a text committed
    };
    // The code a window sends itself through OnChildCommand when it is first drawn; it never travels up the tree.
    static constexpr int32_t kFirstDrawCode = 2;

    // The clipboard commands' parameter: perform the command, or only ask whether it is possible.
    enum CClipboardQueryType : int32_t {
        ClipboardQueryOnly = 0,
        ClipboardDoIt = 1,
    };

    // The window's scrolling; created on first use and dropped again when all of it is zero.
    struct CScrollRecord {
        CPoint m_ScrollOffset; // the content point shown at the window's top-left
        int32_t m_ContentWidth = 0; // 0: the window's own size
        int32_t m_ContentHeight = 0;
        bool m_ScrollingEnabled = false;
        // Scroll-bar children, owned by the window.
        CJWindow* m_VerticalBar = nullptr;
        CJWindow* m_HorizontalBar = nullptr;

        bool IsAllZero() const;
    };

    // The parent only lends its theme and transparent flag: the window joins the tree through AddChild.
    explicit CJWindow(CJWindow* parent);
    CJWindow(CJWindow* parent, const CJString& text);
    CJWindow(const CJWindow&) = delete;
    CJWindow& operator=(const CJWindow&) = delete;

    // Virtual operations, in their fixed order.

    // Saves a loaded placement, destroys the children front first, leaves the parent and nulls weak pointers.
    virtual ~CJWindow();
    virtual void SetTheme(CSkinTheme* theme);
    virtual CSkinTheme* GetTheme() const;
    // dt in seconds. Updates the children front to back, then the scroll bars, then runs a requested close and
    // answers its result.
    virtual bool Update(float dt);
    virtual int32_t ReservedQueryA(int32_t value) const;
    // Draws the children of pass 0, then of pass 1, then the corner between two scroll bars. The frame maps this
    // window's content coordinates to the screen.
    virtual void Draw(CFrameInterface* frame);
    virtual void ReservedHookA(CFrameInterface* frame);
    virtual bool IsDimmed() const;
    // The close runs at the next Update, so a window may ask to close from its own input handlers.
    virtual void RequestClose();
    virtual bool Close();
    virtual void Destroy();
    // False as soon as a child refuses to close.
    virtual bool CloseAllChildren();
    virtual void DrawFocusFrame(CFrameInterface* frame, const CColor& color);
    // Input. The base behaviours of dispatch belong to the input code; the base here takes nothing. A `button` is an
    // index (EMouseButton), `buttons` a set of bits (EMouseButtonBit), both of core/input/MouseButton.h.
    virtual bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled);
    virtual bool OnMouseDown(int32_t button, const CPoint& point);
    virtual bool OnMouseUp(int32_t button, const CPoint& point);
    virtual bool OnMouseRepeat(int32_t button, const CPoint& point);
    virtual bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor);
    // The window's own handler of presses and captured moves: true takes the input.
    virtual bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor);
    virtual void OnMouseRelease(const CPoint& point, uint32_t buttons);
    virtual void OnMouseCancel(uint32_t buttons);
    // A request code and its argument offered to the children; nothing in the toolkit, the editors or the game sends
    // one, so no window answers and the base says false.
    virtual bool BroadcastToChildren(int32_t request, int32_t argument);
    virtual bool OnMouseWheel(int32_t notches, const CPoint& point);
    // Whether a wheel turned at the point is meant for this value control (a combo box's list, a spin, a slider, a
    // one-row list): the player chose the control (see NoteFocusChosenByPress) and the focus is still in it, the
    // pointer is on it, and the wheel is not still scrolling a window from where the pointer rests. A control that
    // says no leaves the wheel to the window that scrolls, if any: a wheel meant for a page must not change the values
    // the page shows, nor those it brings under the pointer.
    bool IsAimedAtByWheel(const CPoint& point) const;
    // Tells IsAimedAtByWheel that the wheel turned at the point scrolled a window.
    static void NoteWheelScrolled(const CPoint& point);
    // The player's choices of a control, the one way a value control comes to take the wheel. After a press at the
    // point has been handed on from this root: the control the press left the keyboard's focus in was chosen if the
    // press was on it, and none was otherwise. The control of a window is the nearest tab stop from it up (a combo
    // box for its list and its drop button), or the window itself when none is.
    void NoteFocusChosenByPress(const CPoint& point);
    // After the player moved the focus under this window by the keyboard (Tab, a hot key, a menu window's arrows) or
    // chose in a control's pop-up: the control the focus is in was chosen.
    void NoteFocusChosenByPlayer();
    virtual bool OnKey(int32_t key);
    virtual bool OnHotKeyChar(int32_t key);
    virtual bool OnHotKey();
    // Activation follows the path of front children.
    virtual void SetActive(bool active);
    virtual void OnShowChanged(bool visible);
    // A child reports a command code. The base hands it up the tree unchanged and answers the parent's answer;
    // code 2 (a child's first draw) and the root answer the code itself.
    virtual int32_t OnChildCommand(CJWindow* child, int32_t code);
    virtual bool ShowsCursor() const;
    // Clipboard commands, offered to the visible children front to back; doIt false only asks.
    virtual bool Cut(bool doIt);
    virtual bool Copy(bool doIt);
    virtual bool Paste(bool doIt);
    virtual bool Delete(bool doIt);
    // notify: a shown window comes to the front; a hidden one hands the front to its next sibling.
    virtual void Show(bool visible, bool notify);
    virtual bool IsVisible() const;
    // Adds the rectangles of the screen where the window shows its panels, which what floats over the screen
    // stands clear of: its whole rectangle here. A window that shades the screen around its panel names the panel.
    virtual void AddPanelRects(std::vector<CRect>& rects) const;
    // Adds the rectangles of the screen where the window shows words or pictures of its own beside its children (a
    // screen's title and lines drawn from its layout), which a tool tip leaves readable: none here.
    virtual void AddReadableRects(std::vector<CRect>& rects) const;
    virtual bool IsShownInParents() const;
    virtual void UpdateCommandState();
    // Chooses between the active and inactive textures.
    virtual bool IsOwnerActive() const;
    // Links the child at the back and places it with a placement kind (EPlacement).
    virtual void AddChild(CJWindow* child, EPlacement kind = PlaceKeepRect, CJWindow* anchor = nullptr,
                          int32_t x = kDefaultOffset, int32_t y = kDefaultOffset, uint32_t flags = 0);
    // Links the child at the front and places it, without growing this window.
    virtual void AddChildOnTop(CJWindow* child, EPlacement kind = PlaceKeepRect, CJWindow* anchor = nullptr,
                               int32_t x = kDefaultOffset, int32_t y = kDefaultOffset, uint32_t flags = 0);
    virtual void RemoveChild(CJWindow* child);
    virtual bool RaisesChildOnClick() const;
    virtual void BringChildToFront(CJWindow* child);
    virtual void SendChildToBack(CJWindow* child);
    virtual CJWindow* NextTabStop() const;
    virtual CJWindow* PreviousTabStop() const;
    virtual int32_t NotifyParent(int32_t code);
    virtual bool IsScreenWindow() const;
    virtual void SetHotKeyChar(int32_t c);
    // Answers the position of the marked letter, or -1.
    virtual int32_t SetHotKeyFromChar(int32_t c);
    virtual void AddHotKeyToText(int32_t key);
    virtual int32_t GetHotKeyChar() const;
    virtual bool ClearHotKey();
    virtual int32_t ReservedQueryB(int32_t value) const;
    virtual void SetText(const CJString& text);
    virtual const char* GetTextCStr() const;
    virtual const CJString& GetText() const;
    virtual CFont* GetFont() const;
    virtual void SetFont(CFont* font);
    virtual int32_t GetTextAsInt() const;
    virtual float GetTextAsFloat() const;
    virtual void SetTextInt(int32_t n);
    virtual void SetTextFloat(float x);
    virtual void SetBackgroundColor(const CColor& color);
    virtual void SetBackgroundRGB(int32_t r, int32_t g, int32_t b);
    virtual const CColor& GetBackgroundColor() const;
    virtual void SetFaceRGB(int32_t r, int32_t g, int32_t b);
    virtual void SetHighlightColor(const CColor& color);
    virtual const CColor& GetHighlightColor() const;
    virtual void SetFocusFrameRGB(int32_t r, int32_t g, int32_t b);
    virtual void SetSelectRGB(int32_t r, int32_t g, int32_t b);
    virtual void SetOutlineRGB(int32_t r, int32_t g, int32_t b);
    // Also lays out the screen rectangles of every descendant.
    virtual void SetRect(const CRect& rect);
    virtual const CRect& GetRect() const;
    virtual void SetSize(int32_t w, int32_t h);
    virtual int32_t GetTopInset() const;
    virtual int32_t GetLeftInset() const;
    virtual void Place(EPlacement kind, CJWindow* anchor, int32_t x, int32_t y, uint32_t flags);
    // Enlarges (never shrinks) this window to hold the child with a margin (kDefaultOffset: this window's margin).
    virtual void GrowToFit(CJWindow* child, int32_t margin);
    virtual bool IsPlaceTaken(const CRect& screenRect, CJWindow* window) const;
    virtual bool HasChildren() const;
    virtual void DiscardReplacedWindow();
    virtual void VisitVisible();
    // section null: the window's text.
    virtual void LoadPlacement(const char* section, bool withSize);
    virtual void SavePlacement(const char* section, bool withSize);
    // An index of the cursor table for a point in content coordinates.
    virtual int32_t GetCursor(const CPoint& point) const;
    virtual bool OnHover(const CPoint& point);
    virtual CFrame* GetBackgroundTexture() const;
    virtual bool WantsAutoHotKey() const;
    virtual bool IsMenuWindow() const;
    // The text at (x, y) in the font, dimmed for a disabled or dimmed window, its hot-key run underlined, lined up
    // on x as the justification says. The texts "/\\", "\\/" and "><" draw small arrow and cross glyphs.
    virtual void DrawCaption(CFrameInterface* frame, int32_t x, int32_t y, EJustification align);
    virtual void UpdateScrollBars();
    virtual int32_t ReservedQueryC() const;

    // Adds a window on top of this window's parent (of this window when it has none) at the default offsets.
    // The visible children of the pass, back to front, each with its own offset, clip and opacity, then the focus
    // frames and outlines around them.
    void DrawChildren(CFrameInterface* frame, uint8_t pass);

    // Input, focus and capture.

    // Puts the pointer back where the captured press began (the root takes that move), then cancels the capture.
    void CancelCapture();
    // Asks the root to repeat the held button's press on this window while the pointer stays over it; 0 takes the
    // desktop's key repeat delay and interval (milliseconds otherwise).
    void RequestMouseRepeat(int32_t delayMs, int32_t intervalMs);
    // Whether the button being handled repeated while it was held.
    bool HasRepeated();
    // Tracks the largest squared distance of the pointer from the press point. Until it reaches the threshold `out`
    // is zero and the answer false; the move that reaches it gives the whole way from the press point, later moves
    // their own movement (true when not zero).
    bool DragDeltaPastThreshold(const CPoint& point, const CPoint& delta, CPoint& out, uint32_t threshold);
    // Each brings the tab stop after (before) the front child to the front and shows the focus frames; false when
    // there is none.
    bool FocusNext();
    bool FocusPrevious();
    // Brings the first tab stop to the front when the front child is not a visible tab stop.
    void FocusFirstTabStop();
    // The one tool tip of the system, at a screen point; x = y = -1 puts it at the mouse. The run from `start`
    // (-1: none) of `length` characters is underlined.
    void ShowToolTip(int32_t kind, const CJString& text, int32_t x, int32_t y);
    void ShowToolTipWithRun(int32_t kind, int32_t start, const CJString& text, int32_t x, int32_t y, int32_t length);

    // AddChildOnTop for a window its maker held: this window owns it from here on.
    void AdoptChildOnTop(std::unique_ptr<CJWindow> child, EPlacement kind = PlaceKeepRect);
    void AddWindow(CJWindow* window, EPlacement kind);
    // The menu window takes this window's place in its parent (centred, or at its own rectangle) and holds this
    // window until it goes; nothing happens without a parent.
    void ReplaceWith(CMenuWindow* menuWindow, bool centred);
    void AddModalWindow(CJWindow* window, EPlacement kind);
    void ShowMessageBox(const CJString& title, const CJString& text);

    void SetPosition(int32_t x, int32_t y);
    void SetX(int32_t x);
    void SetY(int32_t y);
    void SetWidth(int32_t w);
    void SetHeight(int32_t h);
    void SetRectXYWH(int32_t x, int32_t y, int32_t w, int32_t h);
    int32_t GetWidth() const { return m_Rect.GetWidth(); }
    int32_t GetHeight() const { return m_Rect.GetHeight(); }
    const CRect& GetScreenRect() const { return m_ScreenRect; }
    const CRect& GetScreenClipRect() const { return m_ScreenClipRect; }
    const CRect& GetContentClipRect() const { return m_ContentClipRect; }
    int32_t GetContentWidth() const { return m_ContentWidth; }
    int32_t GetContentHeight() const { return m_ContentHeight; }

    void SetEnabled(bool enabled);
    // The own flag and the direct parent's; one level only.
    bool IsEnabled() const;
    bool IsActive() const { return m_Active; }
    void SetModal(bool modal) { m_Modal = modal; }
    bool IsModal() const { return m_Modal; }
    bool IsTransparent() const { return m_Transparent; }
    void SetTransparentRecursive(bool transparent);
    void SetDrawPass(uint8_t pass) { m_DrawPass = pass; }
    uint8_t GetDrawPass() const { return m_DrawPass; }
    // n units; also becomes the default of windows built afterwards.
    void SetBevelWidth(int32_t units);
    // This window's own bevel in pixels, leaving the default of later windows as it is.
    void SetBevelPixels(int8_t pixels) { m_BevelWidth = pixels; }
    int8_t GetBevelWidth() const { return m_BevelWidth; }
    void SetTabStop(bool tabStop) { m_TabStop = tabStop; }
    bool IsTabStop() const { return m_TabStop; }
    void SetTakesOwnHotKey(bool takes) { m_TakesOwnHotKey = takes; }
    bool TakesOwnHotKey() const { return m_TakesOwnHotKey; }
    void SetHoversItself(bool hovers) { m_HoversItself = hovers; }
    bool HoversItself() const { return m_HoversItself; }
    void SetMovesWhenDisabled(bool moves) { m_MovesWhenDisabled = moves; }
    bool MovesWhenDisabled() const { return m_MovesWhenDisabled; }
    void SetOutlined(bool outlined) { m_Outlined = outlined; }
    bool IsOutlined() const { return m_Outlined; }
    void SetParseAmpersands(bool parse) { m_ParseAmpersands = parse; }
    void SetLayoutFlags(uint32_t flags) { m_LayoutFlags = flags; }
    uint32_t GetLayoutFlags() const { return m_LayoutFlags; }
    void SetOpacity(float opacity) { m_Opacity = opacity; }
    float GetOpacity() const { return m_Opacity; }
    bool IsShownOnce() const { return m_ShownOnce; }
    void SetShownOnce() { m_ShownOnce = true; }
    uint8_t GetCapturedButtons() const { return m_CapturedButtons; }
    void SetCapturedButtons(uint8_t buttons) { m_CapturedButtons = buttons; }
    bool IsCloseRequested() const { return m_CloseRequested; }
    const CPoint& GetPressPoint() const { return m_PressPoint; }
    // The settings section the window's placement was loaded from; empty when it was never loaded.
    const CJString& GetPlacementSection() const { return m_PlacementSection; }
    // Whether the placement the window saves as it goes holds its size too.
    void SetPlacementWithSize(bool withSize) { m_PlacementWithSize = withSize; }
    void SetPressPoint(const CPoint& point) { m_PressPoint = point; }

    // The toolkit unit: the font's capital height / 5; 0 without a font.
    int32_t GetUnit() const;
    uint8_t GetMargin() const { return m_Margin; }
    int32_t GetHorizontalSpacing() const { return m_HorizontalSpacing; }
    int32_t GetVerticalSpacing() const { return m_VerticalSpacing; }
    // Pixels; a theme may set them while it applies itself to a new window.
    void SetMargin(uint8_t margin) { m_Margin = margin; }
    void SetHorizontalSpacing(int32_t spacing) { m_HorizontalSpacing = spacing; }
    void SetVerticalSpacing(int32_t spacing) { m_VerticalSpacing = spacing; }

    const CColor& GetFaceColor() const { return m_FaceColor; }
    const CColor& GetFocusFrameColor() const { return m_FocusFrameColor; }
    const CColor& GetSelectColor() const { return m_SelectColor; }
    const CColor& GetOutlineColor() const { return m_OutlineColor; }
    void SetFaceColor(const CColor& color) { m_FaceColor = color; }
    void SetSelectColor(const CColor& color) { m_SelectColor = color; }

    uint8_t GetHotKeyIndex() const { return m_HotKeyIndex; }
    uint8_t GetHotKeyLength() const { return m_HotKeyLength; }
    // Gives every child that wants one and has none a hot key from its text, no two alike.
    void AssignHotKeys();

    CJWindow* GetParent() const { return m_Parent; }
    CJWindow* GetFrontChild() const { return m_FrontChild; }
    CJWindow* GetBackChild() const { return m_BackChild; }
    CJWindow* GetNextSibling() const { return m_NextSibling; }
    CJWindow* GetPreviousSibling() const { return m_PreviousSibling; }
    CJWindow* GetTopParent();
    // The top parent when it is the screen window, else null.
    CJWindow* GetScreenWindowOf();
    // The first visible child, front to back, holding a point of this window's content coordinates.
    CJWindow* ChildAtPoint(const CPoint& point) const;
    CJWindow* DeepestChildAtPoint(const CPoint& point) const;

    int32_t GetClientWidth() const;
    int32_t GetClientHeight() const;
    CPoint ToContentPoint(const CPoint& screenPoint) const;
    int32_t GetScrollX() const;
    int32_t GetScrollY() const;
    // A shared (0, 0) without a scroll record; never creates one.
    const CPoint& GetScrollOffset() const;
    // The part of the screen the child may draw on and take the mouse in: the window's clip, less the window's own
    // scroll bars for every child but those bars.
    CRect GetClipForChild(const CJWindow& child) const;
    CScrollRecord& GetScrollRecord();
    bool HasScrollRecord() const { return m_Scroll != nullptr; }
    CJWindow* GetVerticalScrollBar() const;
    CJWindow* GetHorizontalScrollBar() const;
    void SetContentSize(int32_t w, int32_t h);
    void SetScrollPosition(int32_t x, int32_t y);
    void SetScrollX(int32_t x);
    void SetScrollY(int32_t y);
    void EnableScrollBars(bool on);

    // The run of siblings from first to last takes its widest width; left edges stay.
    void EqualizeWidths(CJWindow* first, CJWindow* last);
    void LayoutRow(CJWindow* first, CJWindow* last, int32_t x, bool alignBottom, bool equalize, int32_t spacing,
                   bool growParent);
    void FitWidthToText(const CJString& text);
    // The picture drawn under the children, centred in the area below the title and inside the insets, at its own
    // size: the first frame of the default frame list's entry of that name. A name the list lacks (or null) leaves
    // the window without one.
    void SetBackgroundFrame(const char* name);
    // An index of the default frame list; -1 for none.
    int32_t GetBackgroundFrame() const { return m_BackgroundFrame; }
    // The child area inset and clipped to what is visible, in content coordinates; false when nothing is.
    bool GetChildArea(int32_t insetX, int32_t insetY, CRect& out) const;

private:
    friend class CNonCObjectPointerToBeNulledArrayAccessor<CJWindow>;

    void Construct(CJWindow* parent);
    void LinkAtBack(CJWindow* child);
    void LinkAtFront(CJWindow* child);
    void PrepareChild(CJWindow* child);
    int32_t ToPixels(int32_t value, int32_t defaultValue, uint32_t flags) const;
    void GrowParentToFit(uint32_t flags);
    void DropEmptyScrollRecord();
    void DeleteScrollBar(CJWindow*& bar);
    void KeepPlacementReachable(int32_t& x, int32_t& y) const;
    bool OfferToChildren(bool (CJWindow::*command)(bool), bool doIt);
    void DrawBackgroundFrame(CFrameInterface& frame);

    CRect m_Rect;
    CRect m_ScreenClipRect;
    CRect m_ScreenRect;
    int32_t m_ContentWidth = 0;
    int32_t m_ContentHeight = 0;
    CRect m_ContentClipRect;
    uint32_t m_LayoutFlags = 0;
    CSkinTheme* m_Theme = nullptr;
    CJString m_Text;
    // The section the placement was loaded from, kept as a copy so that a caller's temporary text may go.
    CJString m_PlacementSection;
    bool m_PlacementLoaded = false;
    bool m_PlacementWithSize = false;
    uint8_t m_HotKeyIndex = kNoHotKeyIndex;
    uint8_t m_HotKeyLength = 0;
    uint8_t m_HotKeyChar = 0;
    bool m_Active = false;
    bool m_TabStop = false;
    bool m_HoversItself = false;
    bool m_TakesOwnHotKey = false;
    bool m_Visible = true;
    bool m_Enabled = true;
    bool m_MovesWhenDisabled = false;
    bool m_Outlined = false;
    bool m_Modal = false;
    bool m_Transparent = false;
    uint8_t m_DrawPass = 0;
    bool m_ShownOnce = false;
    uint8_t m_CapturedButtons = 0;
    float m_Opacity = 1.0f;
    CPoint m_PressPoint;
    uint32_t m_DragDistance = 0;
    // 255 and -1 mean "the default" until the construction ends.
    uint8_t m_Margin = 255;
    int32_t m_HorizontalSpacing = -1;
    int32_t m_VerticalSpacing = -1;
    int8_t m_BevelWidth = 0;
    bool m_ParseAmpersands = true;
    CFont* m_Font = nullptr;
    CColor m_BackgroundColor;
    CColor m_FaceColor;
    CColor m_HighlightColor;
    CColor m_FocusFrameColor;
    CColor m_SelectColor;
    CColor m_OutlineColor;
    int32_t m_BackgroundFrame = -1;
    CJWindow* m_Parent = nullptr;
    CJWindow* m_FrontChild = nullptr;
    CJWindow* m_BackChild = nullptr;
    CJWindow* m_NextSibling = nullptr;     // toward the back
    CJWindow* m_PreviousSibling = nullptr; // toward the front
    bool m_CloseRequested = false;
    std::unique_ptr<CScrollRecord> m_Scroll;
    // Created by the first weak pointer to the window; deleting it nulls them all.
    CPointerToBeNulledArray* m_PointerToBeNulledArray = nullptr;
};
