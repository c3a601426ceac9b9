#pragma once

class CJString;

// Text on the clipboard for the toolkit's edit boxes: wide texts travel as "UnicodeText" (UTF-16 units), others as
// plain "Text".
class CTextClipboard {
public:
    void SetText(const CJString& text);
    // "UnicodeText" when the clipboard holds it, else "Text"; false when it holds neither.
    bool GetText(CJString& out) const;
};

CTextClipboard& GetTextClipboard();
