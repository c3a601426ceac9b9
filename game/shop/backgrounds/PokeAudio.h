#pragma once

#include <cstdint>

class CListPropertyABC;
class CSequence;

// "Image/Poke Audio": the sound a decoration plays when the player pokes it, carried by its picture's sequence as a
// dynamic property (a choice from the audio list). A picture without one makes its decoration inert. Registered on
// first call.
const CListPropertyABC& GetPokeAudioProperty();

// The sequence's poke audio as an index in the audio list; 0 when it has none.
int32_t GetPokeAudio(const CSequence& sequence);
