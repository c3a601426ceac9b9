#pragma once

class CJString;

// The program's command line as one text, and the switches found in it. Switches are compared without case and may
// stand anywhere on the line ("/NoJPEG", "/ScreenBitDepth 16").

// Stored once at start; empty until then.
void SetCommandLineText(const char* text);
const char* GetCommandLineText();

// Whether the switch stands on the line as a word of its own: followed by white space or the end of the line, so
// "/NoJPEGx" is not "/NoJPEG".
bool HasCommandLineSwitch(const char* name);

// The text after the first occurrence of the switch, past white space: up to the next white space, or, when it
// begins with a double quote, up to the closing quote (the quotes left out). False when nothing follows.
bool GetCommandLineValue(const char* name, CJString& value);

// The decimal value of the switch (saturating at the 32-bit limits), or the default when it has no value.
int GetCommandLineInt(const char* name, int defaultValue);
