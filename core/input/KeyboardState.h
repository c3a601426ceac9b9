#pragma once

#include <cstdint>
#include <vector>

// What the keyboard did since the readers last looked: a down bit and a pressed bit per key, and the typed codes
// that no character handler consumed. The message pump is the only writer; the toolkit, the game and modal loops
// poll it. Main thread only.
//
// Keys are set-1 scan codes with 0x100 added for the extended keys (29 left Ctrl, 285 right Ctrl). Typed codes are
// the low byte of typed characters and the control codes the pump makes of navigation and function keys (ETypedKey,
// core/input/TypedKey.h).
class CKeyboardState {
public:
    static constexpr int32_t kKeyCount = 512;
    static constexpr int32_t kKeyDownBit = 1;
    // Set by every press and kept after the release until a reader takes or clears it, so a tap shorter than
    // one update is still seen.
    static constexpr int32_t kKeyPressedBit = 2;
    // The ring keeps one slot free: at most kRingSlots - 1 codes wait, the newest ones.
    static constexpr int32_t kRingSlots = 10;

    // Answers true when it consumed the code, which then reaches neither later handlers nor the ring.
    using CharacterHandler = bool (*)(void* data, int32_t code);

    CKeyboardState() = default;
    CKeyboardState(const CKeyboardState&) = delete;
    CKeyboardState& operator=(const CKeyboardState&) = delete;

    // Codes above 511 are ignored. A held key repeats its down: both bits stay set.
    void KeyDown(unsigned code);
    // Clears the down bit only.
    void KeyUp(unsigned code);
    // Code 0 counts as held; codes outside 0..511 are not down.
    bool IsKeyDown(int32_t code) const;

    // Offers a typed code to the handlers in the order they were added, then keeps it in the ring. Code 0 is
    // ignored.
    void AddTypedCode(int32_t code);
    // The oldest waiting code, or 0 when none waits.
    int32_t GetTypedCode();
    // True when the next code would push the oldest waiting one out.
    bool IsTypedRingFull() const { return m_RingCount >= kRingSlots - 1; }
    // Counts the reads and clears of the ring, so that the pump can tell whether anyone reads it.
    uint32_t GetTypedReads() const { return m_TypedReads; }

    // Each clears one kind of state, pumping the window's messages first unless told not to, so that input
    // already queued is cleared too.
    void ClearTypedCodes(bool noPump);
    void ClearPressed(bool noPump);
    void ClearDown(bool noPump);

    // The lowest key that is down or was pressed, with its pressed bit taken; 0 when there is none.
    int32_t TakeAnyKey();
    // The lowest key that was pressed, with its pressed bit taken; 0 when there is none.
    int32_t TakePressedKey();

    void AddCharacterHandler(CharacterHandler function, void* data);

private:
    struct SCharacterHandler {
        CharacterHandler m_Function;
        void* m_Data;
    };

    int32_t TakeFirstKeyWith(int32_t bits);

    // Entry 0 is not consulted: IsKeyDown (0) answers true, and the clears and scans cover 1..511.
    int32_t m_KeyFlags[kKeyCount] = {};
    int32_t m_Ring[kRingSlots] = {};
    int32_t m_RingCount = 0;
    int32_t m_RingWrite = 0;
    int32_t m_RingRead = 0;
    uint32_t m_TypedReads = 0;
    std::vector<SCharacterHandler> m_CharacterHandlers;
};

// The keyboard of the process, built on first use.
CKeyboardState& GetKeyboardInput();

// The down bit of a key of the process keyboard (code 0 counts as held).
bool IsKeyDown(int32_t code);

// Clears the pressed bits, then the down bits, then the typed codes, pumping the window's messages before each
// step unless noPump is set.
void ClearKeyboardState(bool noPump);

// The key auto-repeat timing of the desktop, in seconds: the delay before the first repeat (0.25 to 1.0) and the
// interval between repeats (about 1/30 to 0.4).
float GetKeyRepeatDelay();
float GetKeyRepeatInterval();
// The same from a delay setting of 0..3 and a speed setting of 0..31 (slowest to fastest); settings outside those
// ranges count as the nearest end.
float KeyRepeatDelayFromSetting(int32_t delaySetting);
float KeyRepeatIntervalFromSetting(int32_t speedSetting);
