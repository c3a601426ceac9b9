/*
 * Copies the source text into the translated text, then hands that copy to the localization table.
 */
#include "core/LocalizedString.h"

#include "core/LocalizationTable.h"
#include "core/StringAnnotationPair.h"

void CLocalizedString::Register()
{
    m_Translated = m_Source;
    GetLocalizationTable().LocalizeRegistered(CStringAnnotationPair{&m_Translated, nullptr, 0});
}
