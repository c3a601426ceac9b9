/*
 * Keeps per-key flags and a small ring of typed codes between the writers that report input and
 * the readers that poll for it. Presses set two bits, a release drops one, and the other waits for
 * a reader to take or clear it. Typed codes pass the handlers first and reach the ring only when
 * none consumes them. The free functions at the end work on one shared keyboard and turn the
 * desktop's repeat settings into seconds.
 */
#include "core/input/KeyboardState.h"

#include "core/localisation/LocalizableText.h"
#include "core/services/SystemEvents.h"

#include "platform/window/Window.h"

#include <algorithm>

namespace {

// A translatable text of the key-binding screens. Nothing shows it, but it belongs in the translation file.
CLocalizableText g_NoKeyMappingText("No Key Mapping");

bool IsKeyCode(int32_t code)
{
    return code >= 0 && code < CKeyboardState::kKeyCount;
}

} // namespace

void CKeyboardState::KeyDown(unsigned code)
{
    if (code < static_cast<unsigned>(kKeyCount))
        m_KeyFlags[code] |= kKeyDownBit | kKeyPressedBit;
}

void CKeyboardState::KeyUp(unsigned code)
{
    if (code < static_cast<unsigned>(kKeyCount))
        m_KeyFlags[code] &= ~kKeyDownBit;
}

bool CKeyboardState::IsKeyDown(int32_t code) const
{
    if (code == 0)
        return true;
    return IsKeyCode(code) && (m_KeyFlags[code] & kKeyDownBit) != 0;
}

// Handlers see the full code, while the ring keeps only its low byte: 0x141 is stored as 0x41, and
// 0x100 is dropped.
void CKeyboardState::AddTypedCode(int32_t code)
{
    if (code == 0)
        return;
    // By index, and with the pair copied out, because a handler may add another handler.
    for (size_t i = 0; i < m_CharacterHandlers.size(); ++i) {
        const SCharacterHandler handler = m_CharacterHandlers[i];
        if (handler.m_Function(handler.m_Data, code))
            return;
    }
    // A code whose low byte is 0 would read back as "empty" and hide the codes queued behind it.
    const int32_t typed = code & 0xFF;
    if (typed == 0)
        return;
    // With nine codes waiting from slot 0, a tenth goes into slot 9, the write index wraps to 0
    // and the read index moves to 1, so the count stays nine.
    m_Ring[m_RingWrite] = typed;
    m_RingWrite = (m_RingWrite + 1) % kRingSlots;
    if (m_RingCount < kRingSlots - 1) {
        ++m_RingCount;
    } else {
        // Full: the oldest code makes room.
        m_RingRead = (m_RingRead + 1) % kRingSlots;
    }
}

int32_t CKeyboardState::GetTypedCode()
{
    if (m_RingCount == 0)
        return 0;
    // Only a read that finds a code counts; polling an empty ring leaves the counter alone,
    // whereas ClearTypedCodes counts even then.
    ++m_TypedReads;
    const int32_t code = m_Ring[m_RingRead];
    m_RingRead = (m_RingRead + 1) % kRingSlots;
    --m_RingCount;
    return code;
}

void CKeyboardState::ClearTypedCodes(bool noPump)
{
    if (!noPump)
        ProcessSystemEvents();
    ++m_TypedReads;
    m_RingCount = 0;
    m_RingWrite = 0;
    m_RingRead = 0;
}

void CKeyboardState::ClearPressed(bool noPump)
{
    if (!noPump)
        ProcessSystemEvents();
    for (int32_t code = 1; code < kKeyCount; ++code)
        m_KeyFlags[code] &= ~kKeyPressedBit;
}

void CKeyboardState::ClearDown(bool noPump)
{
    if (!noPump)
        ProcessSystemEvents();
    for (int32_t code = 1; code < kKeyCount; ++code)
        m_KeyFlags[code] &= ~kKeyDownBit;
}

// The down bit is left alone, so a key still held is found again by the next TakeAnyKey, while
// TakePressedKey answers it once per press. With key 30 at flags 3, TakePressedKey gives 30 and
// leaves 1.
int32_t CKeyboardState::TakeFirstKeyWith(int32_t bits)
{
    for (int32_t code = 1; code < kKeyCount; ++code) {
        if (m_KeyFlags[code] & bits) {
            m_KeyFlags[code] &= ~kKeyPressedBit;
            return code;
        }
    }
    return 0;
}

int32_t CKeyboardState::TakeAnyKey()
{
    return TakeFirstKeyWith(kKeyDownBit | kKeyPressedBit);
}

int32_t CKeyboardState::TakePressedKey()
{
    return TakeFirstKeyWith(kKeyPressedBit);
}

void CKeyboardState::AddCharacterHandler(CharacterHandler function, void* data)
{
    if (function)
        m_CharacterHandlers.push_back({function, data});
}

CKeyboardState& GetKeyboardInput()
{
    static CKeyboardState keyboard;
    return keyboard;
}

bool IsKeyDown(int32_t code)
{
    return GetKeyboardInput().IsKeyDown(code);
}

void ClearKeyboardState(bool noPump)
{
    CKeyboardState& keyboard = GetKeyboardInput();
    keyboard.ClearPressed(noPump);
    keyboard.ClearDown(noPump);
    keyboard.ClearTypedCodes(noPump);
}

float KeyRepeatDelayFromSetting(int32_t delaySetting)
{
    const int32_t setting = std::clamp(delaySetting, 0, 3);
    // Settings 0, 1, 2 and 3 give 0.25, 0.5, 0.75 and 1.0 seconds.
    return static_cast<float>(setting) / 3.0f * 0.75f + 0.25f;
}

float KeyRepeatIntervalFromSetting(int32_t speedSetting)
{
    const int32_t setting = std::clamp(speedSetting, 0, 31);
    // The setting is a speed, so it is inverted to get a time: 31 gives about 0.033 seconds and 0
    // gives 0.4.
    return static_cast<float>(31 - setting) / 31.0f * 0.36666667f + 0.033333335f;
}

float GetKeyRepeatDelay()
{
    return KeyRepeatDelayFromSetting(platform::kKeyRepeatDelaySetting);
}

float GetKeyRepeatInterval()
{
    return KeyRepeatIntervalFromSetting(platform::kKeyRepeatSpeedSetting);
}
