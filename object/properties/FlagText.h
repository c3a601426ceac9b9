#pragma once

class CJString;
class CObjectStream;
class CProperty;

// A flag's value from its text: any whole number but 0 is set. A stream that reads what it can (text a person may
// have written) also reads the words "true", "yes" and "on" as set and "false", "no" and "off" as clear, and any other
// text as the flag's default; it notes each such text for the property.
bool ReadFlagText(const CJString& text, bool defaultValue, const CProperty& property, CObjectStream* stream);
