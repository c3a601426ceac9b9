/*
 * Offers the editor's conversions between plug-in containers and the wrapping of a plug-in in a
 * new container. A wrapping translator is asked in two stages: CanTranslate decides whether the
 * offer applies and builds its menu text, and Translate makes the container and hands it the
 * plug-in. The registering function sets up four plain converters and two wrapping ones.
 */
#include "game/framework/plugins/SpritePlugInTranslators.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/plugins/SpritePlugInRandomOrderSequence.h"
#include "game/framework/plugins/SpritePlugInSequence.h"
#include "game/framework/plugins/SpritePlugInSimultaneous.h"

// The base gets no fixed name because CanTranslate builds the text for each object. The container
// class must derive from CSpritePlugInProxy, since Translate casts to it.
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
    // Compares exact classes, so a plug-in of a class derived from the container's can still be
    // wrapped.
    if (!m_WrapsItsOwnClass && object->GetClassInfo() == container)
        return nullptr;
    if (target)
        *target = container;
    // A CSpritePlugInIf gives "SpritePlugInIf", then "If", and the menu reads "Sequence(If, ...)".
    // Ignoring case matters because class names spell it "PlugIn".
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
    // The defaults are set before the child goes in, so the reset cannot disturb it.
    if (!static_cast<CSpritePlugInProxy*>(created)->Append(static_cast<CSpritePlugIn*>(object))) {
        delete created;
        return nullptr;
    }
    return created;
}

void RegisterSpritePlugInTranslators()
{
    // The converters between containers keep what the two classes share; where the children sit in differently
    // named arrays, the array is carried across by name.
    static CTranslator toRandomOrderSequence("Random Order Sequence", &CSpritePlugInSequence::SGetClassInfo,
                                             &CSpritePlugInRandomOrderSequence::SGetClassInfo);
    static CTranslator toPlainSequence("Sequence", &CSpritePlugInSequence::SGetClassInfo,
                                       &CSpritePlugInSequence::SGetClassInfo);
    // The last two arguments are property names and must match the registered ones exactly.
    static CTranslator simultaneousToSequence("Sequence", &CSpritePlugInSimultaneous::SGetClassInfo,
                                              &CSpritePlugInSequence::SGetClassInfo, "Simultaneous PlugIns", "Steps");
    static CTranslator sequenceToSimultaneous("Simultaneous", &CSpritePlugInSequence::SGetClassInfo,
                                              &CSpritePlugInSimultaneous::SGetClassInfo, "Steps",
                                              "Simultaneous PlugIns");
    static CWrapPlugInTranslator wrapInSequence("Sequence(%s, ...)", &CSpritePlugInSequence::SGetClassInfo, true);
    static CWrapPlugInTranslator wrapInSimultaneous("Simultaneous(%s, ...)",
                                                    &CSpritePlugInSimultaneous::SGetClassInfo, false);
    // The casts give the braced list a single element type, which the loop needs.
    for (CTranslator* const translator : {&toRandomOrderSequence, &toPlainSequence, &simultaneousToSequence,
                                          &sequenceToSimultaneous, static_cast<CTranslator*>(&wrapInSequence),
                                          static_cast<CTranslator*>(&wrapInSimultaneous)})
        RegisterTranslator(*translator);
}
