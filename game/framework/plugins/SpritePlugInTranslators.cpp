#include "game/framework/plugins/SpritePlugInTranslators.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"

CWrapPlugInTranslator::CWrapPlugInTranslator(const char* menuFormat, ClassGetter containerClass,
                                             bool wrapsItsOwnClass)
    : CTranslator(nullptr, &CSpritePlugIn::SGetClassInfo, containerClass), m_MenuFormat(menuFormat),
      m_WrapsItsOwnClass(wrapsItsOwnClass)
{
}

const char* CWrapPlugInTranslator::CanTranslate(CObject* object, CClassInfo** target)
{
    CClassInfo* const container = GetTargetClass();
    if (!object || !object->IsKindOf(GetSourceBaseClass()))
        return nullptr;
    if (!m_WrapsItsOwnClass && object->GetClassInfo() == container)
        return nullptr;
    if (target)
        *target = container;
    CJString name(object->GetClassInfo()->GetNameWithoutC());
    name.ReplaceNoCase("SpritePlugin", CJString());
    m_MenuText = m_MenuFormat;
    m_MenuText.Replace("%s", name);
    return m_MenuText.GetText();
}

CObject* CWrapPlugInTranslator::Translate(CObject* object)
{
    if (!object || !object->IsKindOf(GetSourceBaseClass()))
        return nullptr;
    CObject* const created = GetTargetClass()->Create(0, -1);
    if (!created)
        return nullptr;
    created->ResetToDefaults();
    if (!static_cast<CSpritePlugInProxy*>(created)->Append(static_cast<CSpritePlugIn*>(object))) {
        delete created;
        return nullptr;
    }
    return created;
}

namespace {

// The converters between containers keep what the two classes share; where the children sit in differently named
// arrays, the array is carried across by name.
CTranslator g_ToRandomOrderSequence("Random Order Sequence", &CSpritePlugInSequence::SGetClassInfo,
                                    &CSpritePlugInRandomOrderSequence::SGetClassInfo);
CTranslator g_ToPlainSequence("Sequence", &CSpritePlugInSequence::SGetClassInfo,
                              &CSpritePlugInSequence::SGetClassInfo);
CTranslator g_SimultaneousToSequence("Sequence", &CSpritePlugInSimultaneous::SGetClassInfo,
                                     &CSpritePlugInSequence::SGetClassInfo, "Simultaneous PlugIns", "Steps");
CTranslator g_SequenceToSimultaneous("Simultaneous", &CSpritePlugInSequence::SGetClassInfo,
                                     &CSpritePlugInSimultaneous::SGetClassInfo, "Steps", "Simultaneous PlugIns");
CWrapPlugInTranslator g_WrapInSequence("Sequence(%s, ...)", &CSpritePlugInSequence::SGetClassInfo, true);
CWrapPlugInTranslator g_WrapInSimultaneous("Simultaneous(%s, ...)", &CSpritePlugInSimultaneous::SGetClassInfo,
                                           false);

} // namespace

void LinkSpritePlugInTranslators() {}
