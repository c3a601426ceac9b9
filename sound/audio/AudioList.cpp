#include "sound/audio/AudioList.h"

#include "core/files/File.h"
#include "core/files/PathRoutines.h"
#include "core/strings/StringRoutines.h"
#include "object/properties/ListProperty.h"
#include "sound/audio/AudioAdjustFrequency.h"
#include "sound/audio/AudioAdjustVolume.h"
#include "sound/audio/AudioRandomFrequency.h"
#include "sound/audio/AudioRandomFromSet.h"
#include "sound/audio/AudioRandomVolume.h"
#include "sound/audio/AudioShuffledFromSet.h"
#include "sound/audio/AudioSound.h"
#include "sound/SoundList.h"

#include <memory>
#include <set>
#include <string>

namespace {

// Deeper than any chain content builds; a chain that comes back to itself plays nothing past it.
constexpr int32_t kMaxPlayDepth = 32;

// The name with the extension of its file-name part cut off.
CJString WithoutExtension(const char* name)
{
    CJString cut(name ? name : "");
    const char* const text = cut.GetText();
    const char* const dot = GetFileExtension(text);
    if (*dot == '.')
        cut = cut.Left(static_cast<int>(dot - text));
    return cut;
}

struct SNoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const
    {
        return CompareNoCaseForSort(a.c_str(), b.c_str()) < 0;
    }
};

// The classes audio files name. A static library keeps a class only when something refers to it, so the list
// refers to every one of them before it reads any file.
void KeepAudioClasses()
{
    for (CClassInfo* (*getter)() : {&CAudioSound::SGetClassInfo, &CAudioRandomFrequency::SGetClassInfo,
                                    &CAudioAdjustFrequency::SGetClassInfo, &CAudioAdjustVolume::SGetClassInfo,
                                    &CAudioRandomVolume::SGetClassInfo, &CAudioSeriesFromSet::SGetClassInfo,
                                    &CAudioShuffledFromSet::SGetClassInfo, &CAudioRandomFromSet::SGetClassInfo})
        getter();
}

// The name of the entry the list makes for the sound: the sound's without a trailing ".ogg", then ".wav".
CJString SoundEntryName(const CSoundList& sounds, int32_t sound)
{
    CJString name(sounds.GetItemName(sound));
    name.RemoveSuffix(".ogg");
    name.RemoveSuffix(".wav");
    return name;
}

// The entry the list makes for a sound that has no audio object of its own.
std::unique_ptr<CAudioSound> MakeSoundEntry(int32_t sound)
{
    auto audio = std::make_unique<CAudioSound>();
    audio->m_Sound = sound;
    return audio;
}

} // namespace

int32_t CAudioList::Find(const char* name, int32_t hint) const
{
    return CObjectArrayTemplate<CAudio>::Find(WithoutExtension(name).GetText(), hint);
}

int32_t CAudioList::Find(const CJString& name, int32_t hint) const
{
    return Find(name.GetEightBitForm().GetText(), hint);
}

void CAudioList::Open(const char* displayName, const char* folder, int32_t flags)
{
    KeepAudioClasses();
    CObjectArrayTemplate<CAudio>::Open(displayName, folder, flags);
    // Names are matched whole: a sound in one folder must not pass for its namesake in another, or one of them
    // could never be played.
    std::set<std::string, SNoCaseLess> names;
    for (uint32_t i = 0; i < GetCount(); ++i)
        names.insert(GetItemName(static_cast<int32_t>(i)));
    CSoundList& sounds = GetSoundList();
    for (uint32_t i = 0; i < sounds.GetCount(); ++i) {
        const CJString name = SoundEntryName(sounds, static_cast<int32_t>(i));
        if (!names.insert(name.GetText()).second)
            continue;
        AddEntry(MakeSoundEntry(static_cast<int32_t>(i)).release(), name.GetText());
    }
}

bool CAudioList::GetPathOfObject(CObject* object, CJString& path)
{
    if (!CObjectArrayTemplate<CAudio>::GetPathOfObject(object, path))
        return false;
    if (CanOpenFile(path.GetText(), 0))
        return true;
    // The first sound of the entry's name is the one Open made it for.
    const CSoundList& sounds = GetSoundList();
    const CJString name(GetItemName(IndexOf(object)));
    for (uint32_t i = 0; i < sounds.GetCount(); ++i)
        if (SoundEntryName(sounds, static_cast<int32_t>(i)).CompareNoCase(name) == 0)
            return !object->IsEqual(*MakeSoundEntry(static_cast<int32_t>(i)));
    return true;
}

CAudioPlayInfo& CAudioList::Play(CAudioPlayInfo& out, int32_t index, const CAudioPlayInfo& in)
{
    if (!m_Enabled || index <= 0 || static_cast<uint32_t>(index) >= GetCount() || m_PlayDepth >= kMaxPlayDepth) {
        out = in;
        return out;
    }
    ++m_PlayDepth;
    if (CAudio* const audio = GetAt(index))
        audio->Play(out, in);
    else
        out = in;
    --m_PlayDepth;
    return out;
}

int32_t CAudioList::PlayByName(CAudioPlayInfo& out, const char* name, const CAudioPlayInfo& in)
{
    const int32_t index = Find(name, -1);
    if (index == -1)
        out = in;
    else
        Play(out, index, in);
    return index;
}

CSound* CAudioList::Play(int32_t index)
{
    CAudioPlayInfo out;
    return Play(out, index, CAudioPlayInfo()).m_Sound;
}

CSound* CAudioList::PlayByName(const char* name)
{
    CAudioPlayInfo out;
    PlayByName(out, name, CAudioPlayInfo());
    return out.m_Sound;
}

CListProperty* CAudioList::NewAudioChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    auto* const choice =
        new CListProperty(displayName, memberOffset, valueSize, GetAudioList(), kPropertyListed, nullptr, nullptr);
    choice->SetZeroMeansNone(true);
    return choice;
}

CAudioList* GetAudioList()
{
    static CAudioList list;
    return &list;
}
