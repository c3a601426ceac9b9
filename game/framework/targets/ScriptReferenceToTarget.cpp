#include "game/framework/targets/ScriptReferenceToTarget.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

// The name of a reference is a text property of its own kind, so that the editor can tell a sprite name from any
// other text; it reads, writes and copies like any one-line text.
class CScriptReferenceNameProperty : public CJStringProperty {
public:
    using CJStringProperty::CJStringProperty;

    CProperty* Clone() const override { return new CScriptReferenceNameProperty(*this); }
    void Copy(void* destination, const void* source, const CProperty& sourceProperty) const override
    {
        CJStringProperty::Copy(destination, source, sourceProperty);
    }
};

void RegisterScriptReferenceToTarget(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CScriptReferenceNameProperty(
        "Name", TATTERLY_MEMBER(CScriptReferenceToTarget, m_Name), kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CScriptReferenceToTarget, CObject, 1.0f, &RegisterScriptReferenceToTarget)

bool CScriptReferenceToTarget::Matches(const CSprite* sprite) const
{
    return sprite && m_Name.IsNotEmpty() && sprite->GetScriptingName().CompareNoCase(m_Name) == 0;
}

bool CScriptReferenceToTarget::IsExactlyThis() const
{
    return m_Name.Compare("this") == 0;
}

bool CScriptReferenceToTarget::IsThisInAnyCase() const
{
    return m_Name.CompareNoCase("this") == 0;
}
