#pragma once

#include "core/strings/JString.h"

// A fixed text of the program that the player can see: built from its English literal by a static initializer and
// registered for translation, then translated in place when the translation file is loaded at start-up. Its address
// is registered, so it is neither copied nor moved, and it lives as long as the process (a static object).
//
//     CLocalizableText g_PauseTitle("Pause");
class CLocalizableText {
public:
    // Empty and unregistered, for MakeLocalizedString.
    CLocalizableText() = default;
    // The text from the literal, registered at once (see MakeLocalizedString).
    explicit CLocalizableText(const char* text, const char* annotation = nullptr, int noSimulation = 0);
    CLocalizableText(const CLocalizableText&) = delete;
    CLocalizableText& operator=(const CLocalizableText&) = delete;

    // What every user shows: the English literal until the translation is loaded, the translation after.
    const CJString& GetString() const { return m_Text; }
    operator const CJString&() const { return m_Text; }
    // The English literal.
    const char* GetSource() const { return m_Source; }

private:
    friend void MakeLocalizedString(CLocalizableText& out, const char* text, const char* annotation,
                                    int noSimulation);

    CJString m_Text;
    const char* m_Source = nullptr;
};

// Text and source take the literal, and the text is registered with its translators' note (may be null); a
// non-zero `noSimulation` keeps the simulated translation off it. An empty text is not registered.
void MakeLocalizedString(CLocalizableText& out, const char* text, const char* annotation = nullptr,
                         int noSimulation = 0);
