#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

class CSprite;

// The name by which a script finds the sprites it acts on. Other classes embed it ("Sprite To Send To", the
// variables' "Sprite"); the playfield's lookups walk their sprites and ask Matches.
class CScriptReferenceToTarget : public CObject {
    TATTERLY_DECLARE_CLASS(CScriptReferenceToTarget)

public:
    CScriptReferenceToTarget() { ConstructMembers(); }
    explicit CScriptReferenceToTarget(const char* name) : CScriptReferenceToTarget() { m_Name = name; }
    ~CScriptReferenceToTarget() override { DestroyMembers(); }

    // The sprite's "Scripting Name" equals "Name" without regard to case. An empty name matches nothing, not even a
    // sprite without a name.
    bool Matches(const CSprite* sprite) const;

    const CJString& GetName() const { return m_Name; }
    void SetName(const CJString& name) { m_Name = name; }
    bool IsEmpty() const { return m_Name.IsEmpty(); }
    // Exactly "this", as written: the actions that single out the acting sprite compare with case.
    bool IsExactlyThis() const;
    // "this" in any case: the position lookups fall back to the asking sprite under it.
    bool IsThisInAnyCase() const;

    CJString m_Name;
};
