#pragma once

#include "ui/controls/JButton.h"

#include <cstdint>

// A box with a caption beside it that toggles on every click. Check boxes built into a group behave like radio
// buttons: a click never unchecks the checked one. A click plays no sound of its own.
class CJCheckBox : public CJButton {
public:
    CJCheckBox(CJWindow* parent, const char* caption, CJButton* previousInGroup = nullptr);
    CJCheckBox(CJWindow* parent, const CJString& caption, CJButton* previousInGroup = nullptr);

    void Draw(CFrameInterface* frame) override;
    // Sizes the control to the new caption.
    void SetText(const CJString& text) override;
    void Click() override;
    void PlayClickSound() override;

    virtual void DrawPressedBox(CFrameInterface& frame, int32_t x, int32_t y);
    virtual void DrawHoverBox(CFrameInterface& frame, int32_t x, int32_t y);
    virtual void DrawNormalBox(CFrameInterface& frame, int32_t x, int32_t y);
    virtual void DrawCheckMark(CFrameInterface& frame, int32_t x, int32_t y);
    virtual void DrawLabel(CFrameInterface& frame);

    // Every click stores the new state there as well; null for none.
    void SetExternalState(bool* state) { m_ExternalState = state; }
    void SetBoxOnRight(bool onRight) { m_BoxOnRight = onRight; }
    int32_t GetBoxSize() const { return m_BoxSize; }

protected:
    // The caption's width, or that of "XXX" for an empty caption.
    int32_t GetCaptionWidth();
    void SetBoxSize(int32_t size) { m_BoxSize = size; }
    bool IsBoxOnRight() const { return m_BoxOnRight; }

private:
    void Initialize();
    void FitToCaption();

    bool* m_ExternalState = nullptr;
    bool m_BoxOnRight = false;
    int32_t m_BoxSize = 0;
};
