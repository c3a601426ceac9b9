#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>

class CStaticTextSkin;

// A text label that sizes itself to its text: one line, several lines, or a block wrapped to a width. A label cut
// shorter than its text offers the whole text as its tool tip, and it lends its hot key to the control after it.
class CJStatic : public CJWindow {
public:
    explicit CJStatic(CJWindow* parent);
    CJStatic(CJWindow* parent, const CJString& text);
    ~CJStatic() override;

    void Draw(CFrameInterface* frame) override;
    // Stores a changed text, then sizes the label when it sizes itself.
    void SetText(const CJString& text) override;
    // Sizes the label afresh for the new font.
    void SetFont(CFont* font) override;
    bool OnHover(const CPoint& point) override;
    bool WantsAutoHotKey() const override;

    // Operations labels add, in their fixed order.

    // 0 left, 1 centred, 2 right.
    virtual void SetJustification(EJustification justification);
    virtual void SetTextOnly(const CJString& text);
    virtual void SetFontOnly(CFont* font);

    // Appended to the tool tip after a line break; placement 1 puts the tip over the label's text.
    void SetToolTip(const CJString& text, int32_t kind, int32_t placement);
    // -1: no wrapping. Takes effect at the next SetText.
    void SetWrapWidth(int32_t width) { m_WrapWidth = width; }
    // -1: none. Takes effect at the next SetText.
    void SetMaxHeight(int32_t height) { m_MaxHeight = height; }
    void SetAutoSize(bool autoSize) { m_AutoSize = autoSize; }
    // Handed unchanged to the font's text-block functions: initial left and right margins, folded justification,
    // folded left and right margins.
    void SetTextBlockOptions(const int32_t (&options)[5]);

    const CJString& GetToolTipText() const { return m_ToolTip; }
    int32_t GetToolTipKind() const { return m_ToolTipKind; }
    int32_t GetToolTipPlacement() const { return m_ToolTipPlacement; }
    bool IsMultiLine() const { return m_MultiLine; }
    bool IsAutoSize() const { return m_AutoSize; }
    int32_t GetWrapWidth() const { return m_WrapWidth; }
    int32_t GetMaxHeight() const { return m_MaxHeight; }
    EJustification GetJustification() const { return m_Justification; }
    CStaticTextSkin* GetSkin() const { return m_Skin.get(); }

private:
    void Initialize();
    void SizeToText();
    // Whether the label, on one line and unwrapped, is too narrow for its text.
    bool IsCutShort();
    int32_t GetTextBlockWidth(int32_t width);
    int32_t GetTextBlockHeight(int32_t width);

    CJString m_ToolTip;
    int32_t m_ToolTipKind = 1;
    int32_t m_ToolTipPlacement = 0;
    bool m_MultiLine = false;
    bool m_AutoSize = true;
    int32_t m_WrapWidth = -1;
    int32_t m_MaxHeight = -1;
    EJustification m_Justification = JustifyLeft;
    int32_t m_TextBlockOptions[5] = {0, 0, 0, 0, 0};
    std::unique_ptr<CStaticTextSkin> m_Skin;
    // Answers false while the question is being asked, so two labels in a ring of siblings cannot recurse. A guard
    // of the asking alone, not of what the label is: the question stays a const query.
    mutable bool m_AskingAutoHotKey = false;
};
