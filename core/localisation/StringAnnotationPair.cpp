#include "core/localisation/StringAnnotationPair.h"

#include "core/strings/JString.h"

CList<CStringAnnotationPair>& GetLocalizedStringList()
{
    // Built on first use: registrations come from static initialisers of any file, in any order.
    static CList<CStringAnnotationPair> list;
    return list;
}

void RegisterLocalizedString(CJString& string, const char* annotation, int noSimulation)
{
    if (string.IsEmpty())
        return;
    GetLocalizedStringList().Add(CStringAnnotationPair{&string, annotation, noSimulation});
}
