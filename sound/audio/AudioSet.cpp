/*
 * Registers the set of audio indices that the classes choosing from a set inherit; the class is
 * abstract and leaves Play to them.
 */
#include "sound/audio/AudioSet.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterAudioSet(CClassInfo* classInfo)
{
    classInfo->SetCategory("Set");
    // The inner choice describes one array element, not a class member, hence offset 0 and the
    // size of one index.
    auto* const set = new CPropertyArrayProperty("Audio Set", TATTERLY_MEMBER(CAudioSet, m_AudioIndexSet),
                                                 "m_AudioIndexSet", true,
                                                 CAudioList::NewAudioChoice("Audio", 0, sizeof(int32_t)),
                                                 kPropertyListed);
    // The name older files give the set.
    set->SetAlternateName("Random List");
    classInfo->AddProperty(set);
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CAudioSet, CAudio, 1.0f, &RegisterAudioSet)
