/*
 * Translates a copy in place, so the source stays as set.
 */
#include "core/localisation/LocalizedString.h"

#include "core/localisation/LocalizationTable.h"
#include "core/localisation/StringAnnotationPair.h"

void CLocalizedString::Register()
{
    // Copying afresh keeps a repeated call from translating a translation.
    m_Translated = m_Source;
    GetLocalizationTable().LocalizeRegistered(CStringAnnotationPair{&m_Translated, nullptr, 0});
}
