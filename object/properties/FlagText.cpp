/*
 * Turns text into a flag, first as a number and then, for a lenient stream only, as a word.
 */
#include "object/properties/FlagText.h"

#include "core/strings/JString.h"
#include "object/forms/NumberText.h"
#include "object/properties/Property.h"
#include "object/streams/CurrentObjectFileNameScope.h"
#include "object/streams/ObjectStream.h"

bool ReadFlagText(const CJString& text, bool defaultValue, const CProperty& property, CObjectStream* stream)
{
    const CJString eightBit = text.GetEightBitForm();
    const char* end = nullptr;
    const bool set = ParseInt32(eightBit.GetText(), &end, 10) != 0;
    // Without a lenient stream the parsed number stands, whatever text follows it.
    if (!stream || !stream->ReadsWhatItCan() || IsWholeNumber(eightBit.GetText(), end))
        return set;
    CJString word(eightBit);
    word.TrimLeft();
    word.TrimRight();
    using ELeftOut = CObjectStream::ELeftOut;
    // Text that matches neither word list keeps this default and is noted as a failed number.
    bool value = defaultValue;
    ELeftOut kind = ELeftOut::Number;
    for (const char* const setWord : {"true", "yes", "on"})
        if (word.CompareNoCase(setWord) == 0) {
            value = true;
            kind = ELeftOut::FlagWord;
        }
    for (const char* const clearWord : {"false", "no", "off"})
        if (word.CompareNoCase(clearWord) == 0) {
            value = false;
            kind = ELeftOut::FlagWord;
        }
    // The scope must outlive the note below, so that the property's name is part of the place
    // reported.
    const auto scope = CCurrentObjectFileNameScope::Extending(property.GetNameString());
    stream->NoteValueChanged(text, CJString(value ? "1" : "0"), kind);
    return value;
}
