#pragma once

#include <cstdint>
#include <vector>

class CFrame;
class CFrameInterface;
class CSequence;
struct CCursorDrawing;
struct CRect;

// What every mouse listener receives: one change and the state after it.
struct CMouseEvent {
    enum EKind : int32_t { kMove = 0, kPress = 1, kRelease = 2, kDoubleClick = 3, kWheel = 4 };

    int32_t m_Kind = kMove;
    int32_t m_X = 0;             // game pixels
    int32_t m_Y = 0;
    float m_Wheel = 0.0f;        // the wheel notches not yet taken
    int32_t m_Buttons = 0;
    // What changed: the buttons for a press, release or double click (none for a move); the notches turned for a
    // wheel event, in m_WheelDelta. Two fields rather than one shared slot, so that each is read as what it is.
    int32_t m_ChangedButtons = 0;
    float m_WheelDelta = 0.0f;
};

// Base of every mouse listener: joins the mouse state's listeners when built and leaves them when destroyed.
// Listeners are called in the order they joined, on the main thread, from inside the message pump. A listener may
// destroy itself or another listener, or make new ones, while it is being called.
class CMouseEventListenerMixin {
public:
    CMouseEventListenerMixin();
    // A copy is a listener of its own.
    CMouseEventListenerMixin(const CMouseEventListenerMixin& other);
    CMouseEventListenerMixin& operator=(const CMouseEventListenerMixin&) = default;
    virtual ~CMouseEventListenerMixin();

    virtual void OnMouseEvent(const CMouseEvent& event) = 0;
    // A listener that keeps events for later drops them (see CMouseState::ForgetPendingEvents).
    virtual void ForgetPendingEvents() {}
};

// The mouse of the process: position in game pixels, buttons, double clicks and wheel notches, fed by the message
// pump and read by polling or through listeners; and the software cursor the game draws, which decides when the
// system cursor shows. Main thread only.
class CMouseState {
public:
    CMouseState();
    ~CMouseState();
    CMouseState(const CMouseState&) = delete;
    CMouseState& operator=(const CMouseState&) = delete;

    // A point of the window's client area, in display pixels; a move event follows only when the game position
    // changes.
    void MoveTo(int32_t windowX, int32_t windowY);
    // Places the position in game pixels and moves the system pointer there, without an event.
    void SetPosition(int32_t x, int32_t y);
    void GetPosition(int32_t& x, int32_t& y) const;
    // Either pointer may be null.
    void GetPosition(int32_t* x, int32_t* y) const;
    void GetPositionF(float& x, float& y) const;

    // Button bits (EMouseButtonBit, core/input/MouseButton.h). One press event when any bit is gained (listing every
    // bit that changed), else one release event.
    void SetButtons(int32_t bits);
    int32_t GetButtons() const { return m_Buttons; }
    // What the window's messages tell of the buttons: a button's own press or release, and the buttons a move finds
    // held (the three main ones; the extra buttons keep their bits). A button let go below stays up, whatever the
    // moves find, until the player releases it or presses it again.
    void PressButton(int32_t bit);
    void ReleaseButton(int32_t bit);
    void ReportHeldButtons(int32_t held);
    // The buttons held now go up (one release event) and stay up until the player lets go of them: a press begun
    // for a screen that has gone (the splash, a video) is not a press on the screen that follows.
    void LetGoOfHeldButtons();

    void AddDoubleClick(int32_t bits);
    // True when any of the bits was double-clicked; those bits are then taken.
    bool TakeDoubleClick(int32_t bits);

    // Input that a wait took for itself (the click that ends the splash) is meant for nobody else: every listener
    // drops the events it keeps for later.
    void ForgetPendingEvents();

    // Notches, positive away from the user; fractions add up.
    void AddWheel(float notches);
    // The whole notches turned, toward zero; the fraction stays for later.
    int32_t TakeWheelNotches();

    // Answers the previous sequence. The option byte is kept for the cursor's users. With startAtLastFrame the
    // animation starts at the sequence's last frame; otherwise it keeps its frame when the new sequence has it.
    CSequence* SetCursorImage(CSequence* sequence, uint8_t option, bool startAtLastFrame, bool animateByTime);
    CSequence* GetCursorImage() const { return m_CursorImage; }
    float GetCursorFrameIndex() const { return m_CursorFrameIndex; }
    void DrawCursor(CFrameInterface& target) const;
    // The drawn cursor frame's rectangle at the mouse; false when no cursor image shows.
    bool GetCursorBounds(CRect& bounds) const;

    // Each answers the previous flag.
    bool EnableCursorImage();
    bool DisableCursorImage();
    bool SetCursorImageEnabled(bool enabled);
    bool IsCursorImageEnabled() const { return m_CursorImageEnabled; }

    // Shows or hides the system cursor by the rule: shown while forced (the pointer outside the client area or the
    // window inactive) or while the cursor image is on but there is none to draw.
    void UpdateCursorVisibility();
    // The pointer left the client area or the window went inactive: the system cursor shows and is let go.
    void OnCursorOutside();
    // The pointer is back in an active window: the game draws the cursor again.
    void HideSystemCursor();
    void ReleaseCursorClip();

private:
    friend class CMouseEventListenerMixin;

    void AddListener(CMouseEventListenerMixin* listener);
    void RemoveListener(CMouseEventListenerMixin* listener);
    void Notify(int32_t kind, int32_t changedButtons, float wheelDelta);
    bool ShouldShowSystemCursor() const;
    // Fills the drawing record; false when no cursor image shows.
    bool DescribeCursor(CCursorDrawing& cursor) const;

    CSequence* m_CursorImage = nullptr;
    CFrame* m_CursorShadow = nullptr;
    float m_ShadowOpacity = 1.0f;
    float m_CursorFrameIndex = 0.0f;
    bool m_SystemCursorForced = false;
    bool m_CursorImageEnabled = false;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Buttons = 0;
    // Buttons the player may still hold that LetGoOfHeldButtons let go.
    int32_t m_LetGo = 0;
    int32_t m_DoubleClicks = 0;
    float m_WheelNotches = 0.0f;
    uint8_t m_CursorOption = 1;
    bool m_StartAtLastFrame = false;
    bool m_AnimateByTime = false;
    // In joining order. While events go out, a listener that leaves only empties its slot, and the slots are
    // closed up when the outermost notification ends, so a walk never skips or revisits anyone.
    std::vector<CMouseEventListenerMixin*> m_Listeners;
    int32_t m_NotifyDepth = 0;
    bool m_HasEmptySlots = false;
};

// The mouse of the process, built on first use; it hides the system cursor when built.
CMouseState& GetMouseState();
