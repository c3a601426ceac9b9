#pragma once

#include "core/strings/JString.h"
#include "ui/JWindow.h"

#include <cstdint>
#include <memory>

class CButtonSkin;
class CCommand;
class CFrame;
class CProperty;

// The push button, and the base of every clickable two-state control. It clicks on the release of a left press
// made on it while the mouse is still over it; a click runs its command, or without one tells the parent code 0.
// Buttons built with a previous button join its radio group, a ring in which one member at a time is checked and
// is the tab stop. The theme's button skin draws it.
class CJButton : public CJWindow {
public:
    explicit CJButton(CJWindow* parent);
    CJButton(CJWindow* parent, const char* caption, CJButton* previousInGroup = nullptr);
    CJButton(CJWindow* parent, const CJString& caption, CJButton* previousInGroup = nullptr);
    // Leaves its group, so the others never reach a deleted member.
    ~CJButton() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    bool IsDimmed() const override;
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    bool OnMouseRepeat(int32_t button, const CPoint& point) override;
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    bool OnKey(int32_t key) override;
    bool OnHotKey() override;
    void SetActive(bool active) override;
    void UpdateCommandState() override;
    // The button's tip at the mouse while the point is on it; a point off it goes to the parent.
    bool OnHover(const CPoint& point) override;
    bool WantsAutoHotKey() const override;

    // Operations buttons add, in their fixed order.

    // Hands a changed skin property to the skin; true when the skin acted on it.
    virtual bool NotifySkin(const CProperty& changed);
    virtual void SizeToContent();
    // 0 left, 1 centred, 2 right.
    virtual void SetTextAlignment(int32_t alignment);
    virtual void SetChecked(int32_t checked);
    virtual int32_t IsChecked();
    // True once after each execution.
    virtual bool TakeClicked();
    virtual void Click();
    virtual void Execute();
    // The point relative to the button's screen origin.
    virtual bool HitTestImage(const CPoint& point, const CFrame& frame);
    virtual void PlayClickSound();
    virtual void PlayHoverSound();
    virtual void PlayLeaveSound();

    // Each replaces (and deletes) the command it had; null is allowed.
    void SetCommand(CCommand* command);
    void SetHoverCommand(CCommand* command);
    void SetLeaveCommand(CCommand* command);
    std::unique_ptr<CCommand> m_DoubleClickCommand;
    std::unique_ptr<CCommand> m_RightClickCommand;

    void SetImage(CFrame* frame, bool pressedVariant, bool centred);
    // Sizes the button to the three images' union (hot-spot coordinates); with `place` the images' hot spots land
    // at (x, y) of the parent.
    void SetImages(CFrame* normal, CFrame* pressed, CFrame* overlay, bool place, int32_t x, int32_t y);
    void SetRepeatWhileHeld(bool repeat) { m_RepeatWhileHeld = repeat; }
    void SetOverlayOnHover(bool onHover) { m_OverlayOnHover = onHover; }
    void SetDisabledImage(CFrame* frame) { m_DisabledImage = frame; }
    // Shown while the mouse rests on the button, with no run highlighted.
    void SetToolTip(const CJString& text, int32_t kind);
    // A highlight start other than -1 with a length of 0 highlights one character.
    void SetToolTip(const CJString& text, int32_t highlightStart, int32_t kind, int32_t highlightLength);
    // The skin draws the caption over the image as well; the tool tip is cleared.
    void SetCaptionOverImage(bool over);
    const CJString& GetToolTip() const { return m_ToolTip; }
    int32_t GetToolTipKind() const { return m_ToolTipKind; }
    int32_t GetToolTipHighlightStart() const { return m_ToolTipHighlightStart; }
    int32_t GetToolTipHighlightLength() const { return m_ToolTipHighlightLength; }
    void SetDragStartEnabled(bool enabled) { m_DragStartEnabled = enabled; }
    void SetDimmed(bool dimmed) { m_Dimmed = dimmed; }
    // An amount of 0..1 of extra scale while hovered, reached in `time` seconds.
    void SetHoverZoom(float amount, float time);

    bool IsHovered() const { return m_Hovered; }
    bool IsPressed() const { return m_Pressed; }
    bool HasClickFlash() const { return m_ClickFlash; }
    int32_t GetTextAlignment() const { return m_TextAlignment; }
    CJButton* GetNextInGroup() const { return m_NextInGroup; }
    CFrame* GetImage() const { return m_Image; }
    CFrame* GetPressedImage() const { return m_PressedImage; }
    CFrame* GetOverlayImage() const { return m_OverlayImage; }
    CFrame* GetDisabledImage() const { return m_DisabledImage; }
    bool IsImageCentred() const { return m_ImageCentred; }
    bool IsOverlayOnHover() const { return m_OverlayOnHover; }
    bool HasCaptionOverImage() const { return m_CaptionOverImage; }
    CButtonSkin* GetSkin() const { return m_Skin.get(); }
    float GetHoverZoomTimer() const { return m_HoverZoomTimer; }

protected:
    // Whether the screen point lies on the button: inside it and, for a button with a pressed and an overlay
    // image, on an opaque pixel of the pressed image.
    bool HitTest(const CPoint& screenPoint);
    // The ring member whose next member is this one.
    CJButton* GetPreviousInGroup() const;
    bool IsInGroup() const { return m_NextInGroup != nullptr; }

private:
    void Initialize(CJButton* previousInGroup);
    // 1 plus the part of the hover zoom reached so far.
    float GetHoverScale() const;
    void TakePressedImage(CFrame* pressed);
    // An image button shows its caption as its tool tip.
    void CopyCaptionToToolTip();
    void BringForwardAndClick(CJButton* member);

    CPoint m_DownPoint;
    bool m_DragStartEnabled = false;
    bool m_Dimmed = false;
    bool m_Pressed = false;
    bool m_Hovered = false;
    bool m_Clicked = false;
    bool m_ClickFlash = false;
    int32_t m_Checked = 0;
    int32_t m_TextAlignment = 1;
    CJButton* m_NextInGroup = nullptr;
    CFrame* m_Image = nullptr;
    CFrame* m_PressedImage = nullptr;
    CFrame* m_OverlayImage = nullptr;
    bool m_OverlayOnHover = false;
    CFrame* m_DisabledImage = nullptr;
    bool m_ImageCentred = false;
    CJString m_ToolTip;
    int32_t m_ToolTipKind = 1;
    int32_t m_ToolTipHighlightStart = -1;
    int32_t m_ToolTipHighlightLength = 0;
    bool m_RepeatWhileHeld = false;
    // Set by a repeat of the held press, so that its release does not click once more.
    bool m_HasRepeated = false;
    std::unique_ptr<CCommand> m_Command;
    std::unique_ptr<CCommand> m_HoverCommand;
    std::unique_ptr<CCommand> m_LeaveCommand;
    bool m_CaptionOverImage = false;
    bool m_PixelHitTest = true;
    std::unique_ptr<CButtonSkin> m_Skin;
    float m_HoverZoom = 0.0f;
    float m_HoverZoomTime = 0.1f;
    float m_HoverZoomTimer = 0.0f;
};
