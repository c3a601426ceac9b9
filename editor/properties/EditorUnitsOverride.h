#pragma once

#include "core/strings/JString.h"

// The units that number rows show in place of their property's own while the rows nested under an owned object are
// built: an expression declared in "Seconds" shows its number's row in seconds. Empty when nothing overrides.
const CJString& GetEditorUnitsOverride();

// Sets the override for the scope of the rows built under it and puts the previous one back; empty units leave the
// override as it is.
class CEditorUnitsOverrideScope {
public:
    explicit CEditorUnitsOverrideScope(const CJString& units);
    ~CEditorUnitsOverrideScope();
    CEditorUnitsOverrideScope(const CEditorUnitsOverrideScope&) = delete;
    CEditorUnitsOverrideScope& operator=(const CEditorUnitsOverrideScope&) = delete;

private:
    bool m_Set;
    CJString m_Previous;
};
