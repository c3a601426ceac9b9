#pragma once

#include "object/properties/PlainValueProperty.h"

#include <cstdint>

// A member that is a CColor. Without its alpha option the colour travels as red, green and blue ("%d,%d,%d"; three
// bytes blue, green, red in binary) and reads back opaque; with it, alpha follows ("%d,%d,%d,%d"; four bytes).
// Colours that differ only in alpha are equal on a property without alpha, which neither writes nor reads it.
class CColorProperty : public CPlainValueProperty {
public:
    using ChangeCallback = void (CObject::*)(const class CColor& color);

    CColorProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind, int32_t red,
                   int32_t green, int32_t blue, int32_t alpha, ChangeCallback callback = nullptr);

    // Registrars call it on the property they added last.
    void SetHasAlpha(uint8_t on) { m_HasAlpha = on; }
    bool HasAlpha() const { return m_HasAlpha != 0; }

    CProperty* Clone() const override;
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    // Channels are clamped into 0..255; alpha left out reads as 255; a text with fewer than three numbers, or with
    // anything but a number where one belongs, leaves the colour alone.
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    bool IsDefault(const void* object) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    // Red, green, blue (and alpha when the property has it), a byte each.
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

    // The whole record, through the change callback when there is one: the editor's way to set the member.
    void StoreColor(void* object, const CColor& color) const;
    uint8_t GetDefaultChannel(int32_t index) const { return m_Default[index]; }

private:
    void Store(void* object, int32_t red, int32_t green, int32_t blue, int32_t alpha) const;

    ChangeCallback m_Callback;
    uint8_t m_Default[4]; // red, green, blue, alpha
    uint8_t m_HasAlpha = 0;
};
