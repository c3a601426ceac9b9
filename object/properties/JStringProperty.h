#pragma once

#include "core/strings/JString.h"
#include "object/properties/PlainValueProperty.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// A text member: a CJString (names, file names, comments), or a CLocalizedString for texts that reach the screen,
// whose source text is saved and translated each time it is set. A text with line breaks is written as a block:
// "Name=multi-line", then "{", the text at the left margin and "}". Lines that the reader would take for something
// else (a brace line, an encoded section, a carriage return, a leading empty line) and a one-line value that reads
// as the block marker are written in the "UNICODE-HEX<" form, so every text reads back as it was.
class CJStringProperty : public CPlainValueProperty {
public:
    using ChangeCallback = void (CObject::*)(CJString text);

    // `defaultText` and `callback` may be null; `maximumLines` above 1 makes the editor's field multi-line. A
    // localized property's member is a CLocalizedString.
    CJStringProperty(const char* displayName, int32_t memberOffset, int32_t valueSize, int32_t kind,
                     const char* defaultText, ChangeCallback callback, int32_t maximumLines, bool localized = false);

    void SetDefault(const char* text) { m_Default = text ? text : ""; }
    void SetDefault(const CJString& text) { m_Default = text; }
    const CJString& GetDefault() const { return m_Default; }
    // A value read from a stream that takes more than this many characters in the text (a block's lines with their
    // line feeds, as written) fails the read, and is not gathered past the limit. 0, the default, sets no limit.
    void SetLongestRead(int32_t characters) { m_LongestRead = characters; }
    int32_t GetMaximumLines() const { return m_MaximumLines; }
    bool IsMultiLine() const { return m_MultiLine; }
    bool IsLocalized() const { return m_Localized; }
    // Through the change callback (with a copy of the text) when there is one; a localized member is translated
    // afterwards.
    void SetValue(void* object, const CJString& text) const;
    // The member's text (a localized member's source text).
    const CJString& GetText(const void* object) const;
    // The object's dynamic value of this property, or the default text when it holds none.
    CJString GetStringValue(const CObject* object) const;

    CProperty* Clone() const override;
    bool IsText() const override { return true; }
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override;
    bool Compare(const void* a, const void* b, const CProperty& propertyOfB) const override;
    void Construct(void* object) const override;
    void Destroy(void* object) const override;
    void Reset(void* object) const override;
    void ToText(const void* object, CJString& out) const override;
    void FromText(void* object, const CJString& text, CObjectStream* stream) const override;
    void ReadLine(void* object, const std::string_view* lineName, const CLineValue& value, CObjectStream* stream,
                  int32_t position) const override;
    bool ShouldWrite(const void* object) const override;
    bool IsDefault(const void* object) const override;
    void WriteText(const void* object, CFile& file) const override;
    void WriteBin(const void* object, CObjectStream& stream) const override;
    [[nodiscard]] bool ReadBin(void* object, CObjectStream& stream) const override;
    void WriteDelta(const void* object, CMessageBuffer& buffer, const void* reference) const override;
    void ReadDelta(void* object, CMessageBuffer& buffer) const override;

private:
    // Stores the text without the change callback; a localized member is translated.
    void Store(void* object, const CJString& text) const;
    // Store for the text reader: a quiet stream takes a translation error as its own error, without a box.
    void StoreRead(void* object, const CJString& text, CObjectStream* stream) const;
    void Translate(void* object) const;
    bool IsPastLongestRead(size_t characters) const;
    // Fails the read with a report that names the property and the limit; a stream that reads what it can notes the
    // text as left out instead and, for a text `inBlock`, passes over the rest of its block.
    void RefuseLongValue(CObjectStream& stream, bool inBlock) const;
    // Notes a text read that holds a character no font of the game draws.
    void NoteCharacterNotDrawn(CObjectStream& stream, const CJString& value) const;

    bool m_Localized;
    CJString m_Default;
    int32_t m_MaximumLines;
    int32_t m_LongestRead = 0;
    bool m_MultiLine;
    ChangeCallback m_Callback;
};

// The one-line comment that every object may carry, as a dynamic value. Registered on first call.
const CJStringProperty& GetCommentProperty();
