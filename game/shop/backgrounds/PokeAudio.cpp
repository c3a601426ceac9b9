/*
 * Attaches a sound choice to sequences as a dynamic property and reads it back. GetPokeAudio
 * fetches the property through GetPokeAudioProperty, which makes sure it is registered before a
 * sequence is asked for its value.
 */
#include "game/shop/backgrounds/PokeAudio.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/Sequence.h"
#include "sound/audio/AudioList.h"

const CListPropertyABC& GetPokeAudioProperty()
{
    // The lambda runs on the first call only, so one property is registered and its address stays
    // the key for later look-ups.
    static const CListPropertyABC* const property = [] {
        CListProperty* const made = CAudioList::NewAudioChoice("Image/Poke Audio", 0, sizeof(int32_t));
        RegisterDynamicProperty(made, CSequence::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

int32_t GetPokeAudio(const CSequence& sequence)
{
    const CListPropertyABC& property = GetPokeAudioProperty();
    const void* const block = sequence.GetDynamicValueOffset(&property);
    if (!block)
        return 0;
    // A name the audio list did not know reads as -1: no sound either.
    const int32_t audio = property.GetIndex(block);
    return audio > 0 ? audio : 0;
}
