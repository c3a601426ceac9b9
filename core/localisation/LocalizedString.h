#pragma once

#include "core/strings/JString.h"

// A text of an object file that reaches the screen: the text as read or set, which files hold and the editor shows,
// and its translation, which is what is drawn. Unlike the program's fixed texts it is not kept in the registration
// list: it is translated each time its source is set.
class CLocalizedString {
public:
    const CJString& GetSource() const { return m_Source; }
    const CJString& GetTranslated() const { return m_Translated; }
    // Sets the source only; Register makes the translation.
    void SetSource(const CJString& text) { m_Source = text; }

    // The translated text becomes the source text and goes through the process-wide localisation table at once
    // (no annotation, simulated translation allowed), which may replace it and adds an unknown text to the
    // translation file.
    void Register();

private:
    CJString m_Source;
    CJString m_Translated;
};
