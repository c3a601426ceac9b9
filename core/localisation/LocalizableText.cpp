/*
 * Fills a translatable text from its literal and registers the string for translation.
 */
#include "core/localisation/LocalizableText.h"

#include "core/localisation/StringAnnotationPair.h"

CLocalizableText::CLocalizableText(const char* text, const char* annotation, int noSimulation)
{
    MakeLocalizedString(*this, text, annotation, noSimulation);
}

void MakeLocalizedString(CLocalizableText& out, const char* text, const char* annotation, int noSimulation)
{
    // Only the pointer is kept, so the literal must outlive the object.
    out.m_Source = text;
    out.m_Text = text;
    RegisterLocalizedString(out.m_Text, annotation, noSimulation);
}
