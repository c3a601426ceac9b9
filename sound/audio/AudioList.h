#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "sound/audio/Audio.h"

#include <cstdint>

class CListProperty;

// The library of audio objects: every "Audio.txt" file, and one CAudioSound for each sound of the sound list that
// has no audio object of its own, so every sound file plays as an audio object of the same name. Entry 0 stands
// for no audio.
class CAudioList : public CObjectArrayTemplate<CAudio> {
public:
    CAudioList() = default;

    // The name without its extension (from the last "." of its file-name part), then the library's find:
    // "Customer Moved In.Wav" finds "Customer Moved In".
    int32_t Find(const char* name, int32_t hint) const override;
    int32_t Find(const CJString& name, int32_t hint) const override;
    // Lists the folder, then adds the sounds that have no audio object; the sound list must be filled first.
    void Open(const char* displayName, const char* folder, int32_t flags) override;
    // An entry the list made for a sound has no file while it is as the list made it (it plays its sound and nothing
    // more): a look at it in the property window writes none. Changed, it is saved to its ".Audio.txt" file.
    bool GetPathOfObject(CObject* object, CJString& path) override;
    bool HasItemAction() const override { return true; }
    const char* GetItemActionName() const override { return "Play"; }
    // Plays at full volume and natural pitch.
    void PerformItemAction(int32_t index) override { Play(index); }

    // Entry 0, an index outside the list or a disabled list plays nothing and gives out = in.
    CAudioPlayInfo& Play(CAudioPlayInfo& out, int32_t index, const CAudioPlayInfo& in);
    // Answers the index found, or -1 (nothing plays, out = in).
    int32_t PlayByName(CAudioPlayInfo& out, const char* name, const CAudioPlayInfo& in);
    // With the default info: pitch 1, volume 1, pan 0. Answers the sound chosen, or null.
    CSound* Play(int32_t index);
    CSound* PlayByName(const char* name);

    bool IsEnabled() const { return m_Enabled; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }

    // A list property choosing an entry of this list, entry 0 meaning none.
    static CListProperty* NewAudioChoice(const char* displayName, int32_t memberOffset, int32_t valueSize);

private:
    // How many plays are under way inside one another; an object that refers to itself stops here.
    int32_t m_PlayDepth = 0;
    bool m_Enabled = true;
};

// The process's audio list, empty until the game opens it as "Audio" in "Resources".
CAudioList* GetAudioList();
