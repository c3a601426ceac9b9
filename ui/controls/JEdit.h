#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>

// The toolkit's text entry: one line, or several lines wrapped to its width; caret and selection, insert and
// overwrite typing, input filters, one level of undo (which also redoes) and the clipboard. Every change that leaves
// a valid text tells the parent code 1; refused input plays the error sound.
class CJEdit : public CJWindow {
public:
    explicit CJEdit(CJWindow* parent);
    CJEdit(CJWindow* parent, const CJString& text);
    ~CJEdit() override;

    void Draw(CFrameInterface* frame) override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnKey(int32_t key) override;
    void SetActive(bool active) override;
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;
    // Scrolls back to the start; keeps the caret and selection inside the new text.
    void SetText(const CJString& text) override;
    int32_t GetCursor(const CPoint& point) const override;

    // Operations edits add, in their fixed order. `display` is GetDisplayText's answer.
    virtual void DrawSelection(CFrameInterface* frame, const CJString& display);
    virtual void DrawContent(CFrameInterface* frame, const CJString& display);
    virtual void DrawCaret(CFrameInterface* frame, const CJString& display);
    // Inside the range, when one is set; refusing plays the error sound.
    virtual bool IsValid(const CJString& text);

    // Mode 0: 2 while Shift is held, else 1. Mode 1 drops the selection; mode 2 extends it from the anchor.
    void SetCaret(int32_t index, int32_t mode);
    void SelectAll();
    // The parent hears code 1 when the new text is valid; otherwise the old text comes back.
    void SetTextValidated(const CJString& text);
    bool Undo(bool doIt);
    void SetForbiddenCharacters(const CJString& characters) { m_ForbiddenCharacters = characters; }
    void SetEnterInsertsLineBreak(bool inserts) { m_EnterInsertsLineBreak = inserts; }
    bool EntersLineBreaks() const { return m_EnterInsertsLineBreak; }
    void SetZoomAllowed(bool allowed) { m_ZoomAllowed = allowed; }
    bool IsZoomAllowed() const { return m_ZoomAllowed; }
    // Makes the edit multi-line and n lines high.
    void SetHeightInLines(int32_t lines);
    // A modal larger editor over the edit's root window.
    void OpenZoomWindow();

    // The text as drawn: starred for a password, wrapped (one added character per break) when multi-line.
    CJString GetDisplayText();
    // The caret's top-left for a text index, in the edit's unscrolled content coordinates.
    CPoint GetCaretPoint(int32_t index);
    // The text index nearest a point of the unscrolled content coordinates.
    int32_t GetIndexAtPoint(const CPoint& point);

    int32_t GetCaret() const { return m_Caret; }
    int32_t GetAnchor() const { return m_Anchor; }
    int32_t GetSelectionEnd() const { return m_SelectionEnd; }
    bool HasSelection() const { return m_Anchor != m_SelectionEnd; }
    int32_t GetScroll() const { return m_Scroll; }
    const CJString& GetUndoText() const { return m_UndoText; }
    CJWindow* GetContextMenu() const { return m_ContextMenu.Get(); }

    // Insert (1) or overwrite (0), shared by every edit for the life of the process; Insert toggles it.
    static uint8_t& InsertMode();

    // Filters and behaviour that the code creating the edit sets directly.
    bool m_NumbersOnly = false;
    uint8_t m_MaximumLength = 0; // 0: none
    bool m_FitWidth = false;
    float m_Minimum = 0.0f; // both 0: no range
    float m_Maximum = 0.0f;
    bool m_MultiLine = false;
    bool m_UpperCase = false;
    bool m_Selectable = true;
    bool m_Editable = true;
    bool m_ShowCaret = true;
    bool m_DrawBackground = true;
    bool m_SelectAllOnFocus = true;
    bool m_Password = false;
    // An index into the skin-theme list for the context menu; -1: the edit's own theme.
    int32_t m_ContextMenuTheme = -1;

private:
    void Initialize();
    // Types one character through the filters; answers whether the key was taken.
    bool TypeCharacter(int32_t character, const CJString& before);
    // Tells the parent code 1 for a valid text, otherwise puts the text before the edit back.
    void ApplyValidity(const CJString& before);
    // Replaces the text without the effects of SetText, keeping caret and selection inside it.
    void StoreText(const CJString& text);
    void ClampSelection();
    void SelectionBounds(int32_t& start, int32_t& end) const;
    void UpdateScroll(const CJString& display);
    // Whether the caret overwrites a character: overwrite mode with the caret inside the text.
    bool IsOverwriting();
    // Moves the caret half a line above (negative) or one and a half lines below the caret point.
    void MoveCaretVertically(int32_t dy);

    int32_t m_Caret = 0;
    int32_t m_Anchor = 0;
    int32_t m_SelectionEnd = 0;
    int32_t m_Scroll = 0;
    CJString m_ForbiddenCharacters;
    bool m_ZoomAllowed = false;
    bool m_EnterInsertsLineBreak = false;
    CJWindowPointer m_ContextMenu;
    CJString m_UndoText;
};
