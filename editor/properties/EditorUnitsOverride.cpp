/*
 * Keeps one units string for the whole program and lets scopes replace it for a while. Nested
 * scopes must end in reverse order, as each restores what it found.
 */
#include "editor/properties/EditorUnitsOverride.h"

#include "core/strings/JString.h"

namespace {

CJString& UnitsOverride()
{
    static CJString units;
    return units;
}

} // namespace

const CJString& GetEditorUnitsOverride()
{
    return UnitsOverride();
}

CEditorUnitsOverrideScope::CEditorUnitsOverrideScope(const CJString& units)
    : m_Set(units.IsNotEmpty()), m_Previous(UnitsOverride())
{
    if (m_Set)
        UnitsOverride() = units;
}

CEditorUnitsOverrideScope::~CEditorUnitsOverrideScope()
{
    if (m_Set)
        UnitsOverride() = m_Previous;
}
