#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>

class CCommand;
class CJButton;
class CJEdit;

// A number edit with an up and a down button that step its value within a range. Every step runs the command and
// tells the parent code 1; a value outside the range is held at its end with the error sound.
class CJSpin : public CJWindow {
public:
    explicit CJSpin(CJWindow* parent);
    // The sizing text fixes the width of the number.
    CJSpin(CJWindow* parent, const CJString& name, const CJString& sizingText);
    ~CJSpin() override;

    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    // The edit is always the child that comes to the front.
    void BringChildToFront(CJWindow* child) override;
    // The text is the edit's.
    void SetText(const CJString& text) override;
    const char* GetTextCStr() const override;
    const CJString& GetText() const override;
    bool OnHover(const CPoint& point) override;

    void Step(float delta);
    // Replaces (and deletes) the command run after every change; null is allowed.
    void SetCommand(CCommand* command);
    void SetToolTip(const CJString& text, int32_t kind);

    CJEdit* GetEdit() const { return m_Edit; }
    CJButton* GetUpButton() const { return m_UpButton; }
    CJButton* GetDownButton() const { return m_DownButton; }

    // Both 0: no range.
    float m_Minimum = 0.0f;
    float m_Maximum = 0.0f;
    float m_Step = 1.0f;

private:
    void Build(const CJString& sizingText);

    CJEdit* m_Edit = nullptr;
    CJButton* m_UpButton = nullptr;
    CJButton* m_DownButton = nullptr;
    std::unique_ptr<CCommand> m_Command;
    CJString m_ToolTip;
    int32_t m_ToolTipKind = 1;
};
