/*
 * Checks a CSoundList over a small tree of generated files: which files it lists, how names are
 * looked up, when a sound is decoded, and how plays, copies and unloads show. The fixture writes
 * the files and enumerates them before each test body, so every test starts with four registered,
 * undecoded sounds. The tests address them by index or name and read the outcome back from the
 * list, the global sound device, the file list registry or the recording of the headless output.
 */
#include "sound/SoundList.h"

#include "core/files/FileListList.h"
#include "core/files/MemFileBuf.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class SoundListTest : public SoundOutputTest {
protected:
    SoundListTest()
    {
        // All six files hold the same wave bytes, whatever their extension. Four get listed:
        // notes.txt has neither wanted extension, and Stray.wav lies outside Resources.
        for (const char* name : {"Resources/Sounds/UI/Button Action.wav", "Resources/Sounds/Door.WAV",
                                 "Resources/Sounds/Player Error.ogg", "Resources/Music/Theme.ogg",
                                 "Resources/Sounds/notes.txt", "Elsewhere/Stray.wav"})
            Write(name, MakeWave(22050, 2205));
        m_List.Enumerate("Sounds", "Resources", ".wav", ".ogg");
    }

    std::string Names() const
    {
        std::string names;
        for (uint32_t i = 0; i < m_List.GetCount(); ++i)
            names += std::string(i ? "," : "") + m_List.GetItemName(static_cast<int32_t>(i));
        return names;
    }

    CSoundList m_List;
};

// The largest sample the headless output mixed from now until the clock has moved on by `ms`.
int Loudest(uint64_t ms)
{
    platform::AudioDevice& output = platform::GetAudioDevice();
    output.StartRecording();
    platform::AdvanceTestClock(ms);
    output.CatchUp();
    int loudest = 0;
    // Compared as int, since the magnitude of -32768 is 32768, which an int16_t cannot hold.
    for (int16_t sample : output.TakeRecording())
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    return loudest;
}

TEST_F(SoundListTest, ListsEverySoundFileBelowTheFolderSortedAndUndecoded)
{
    // Other tests rely on this order for their indices: 0 is the theme, 1 the door, 3 the button.
    EXPECT_EQ(Names(), "Music/Theme.ogg,Sounds/Door.WAV,Sounds/Player Error.ogg,Sounds/UI/Button Action.wav");
    EXPECT_STREQ(m_List.GetFolder(), "Resources");
    EXPECT_GE(GetFileListList().IndexOfObject(&m_List), 0);
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(m_List.IsItemLoaded(i)) << "registered, decoded on first use";
        EXPECT_NE(m_List.GetSound(i), nullptr);
    }
    // Four items end at index 3, so 4 is the first past the end; -1 is what a failed Find gives,
    // and it can be passed straight on.
    EXPECT_EQ(m_List.GetSound(4), nullptr);
    EXPECT_EQ(m_List.GetSound(-1), nullptr);

    Write("Resources/Sounds/Late.wav", MakeWave(22050, 10));
    // Four files plus the late one make 5; adding to the old entries instead of replacing them
    // would give 9.
    EXPECT_EQ(m_List.Enumerate("Sounds", "Resources", ".wav", ".ogg"), 5) << "a reload lists the folder again";
    const int32_t registered = GetFileListList().IndexOfObject(&m_List);
    EXPECT_EQ(GetFileListList().GetItem(static_cast<int32_t>(GetFileListList().GetCount()) - 1).m_List, &m_List);
    EXPECT_EQ(registered, static_cast<int32_t>(GetFileListList().GetCount()) - 1) << "registered once";
}

TEST_F(SoundListTest, FindsByNameInAnyCaseThenByTheOtherExtensionThenByFileName)
{
    // A null `found` stands for a miss. "Player Error.wav" needs both fallbacks at once, as its
    // folder is left out and the file is an .ogg. "Sounds/Door" misses because a name without an
    // extension is not completed.
    struct Case {
        const char* name;
        const char* found;
    } const cases[] = {
        {"sounds/door.wav", "Sounds/Door.WAV"},
        {"Sounds/Player Error.wav", "Sounds/Player Error.ogg"},
        {"Music/Theme.WAV", "Music/Theme.ogg"},
        {"UI/Button Action.wav", "Sounds/UI/Button Action.wav"},
        {"Player Error.wav", "Sounds/Player Error.ogg"},
        {"Door.wav", "Sounds/Door.WAV"},
        {"Stray.wav", nullptr},
        {"Sounds/Door", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        const int32_t index = m_List.Find(c.name, -1);
        if (c.found)
            EXPECT_STREQ(m_List.GetItemName(index), c.found) << c.name;
        else
            EXPECT_EQ(index, -1) << c.name;
        EXPECT_EQ(m_List.GetSoundByName(c.name) != nullptr, c.found != nullptr) << c.name;
    }
    CSoundList empty;
    EXPECT_EQ(empty.GetSoundByName("Door.wav"), nullptr);
    EXPECT_FALSE(empty.PlayByName("Door.wav"));
}

TEST_F(SoundListTest, GetSoundCountsTheUseAndTellsTheSoundItsIndex)
{
    // A fixed clock makes the stamp of the last use predictable.
    platform::SetTestClock(5000);
    CSound* const sound = m_List.GetSound(1);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetListIndex(), 1);
    // Called only for its side effect: it raises the use count from 1 to 2.
    m_List.GetSound(1);
    const CObjectFileArrayItem& usage = *m_List.GetItemUsage(1);
    EXPECT_EQ(usage.m_LastUse, 5000u);
    EXPECT_EQ(usage.m_TotalUses, 2u);
}

TEST_F(SoundListTest, PlaysByNameThroughTheDevice)
{
    // Silence first, so that the level measured after the play can be put down to it.
    EXPECT_EQ(Loudest(50), 0);
    EXPECT_TRUE(m_List.PlayByName("UI/Button Action.wav"));
    CSound* const sound = m_List.GetSound(m_List.Find("Sounds/UI/Button Action.wav", -1));
    EXPECT_TRUE(sound->IsLoaded()) << "decoded at its first play";
    EXPECT_TRUE(sound->IsPlaying());
    EXPECT_EQ(GetSoundDevice().GetFirstPlaying(), sound);
    EXPECT_GT(Loudest(50), 1000) << "heard on the output";

    EXPECT_FALSE(m_List.PlayByName("Missing.wav"));
    EXPECT_TRUE(m_List.Play(0));
    EXPECT_FALSE(m_List.Play(4));
}

TEST_F(SoundListTest, PlayingASoundTwiceInOneTickStartsItAndOneCopy)
{
    const int32_t door = m_List.Find("Door.wav", -1);
    ASSERT_TRUE(m_List.Play(door));
    ASSERT_TRUE(m_List.Play(door));
    // The clock has not moved, so this is still the same tick. A refused play returns true as
    // well; only the count below shows that nothing new started.
    EXPECT_TRUE(m_List.Play(door));
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 2) << "the sound and one copy; the third play is refused this tick";
    CSound* const sound = m_List.GetSound(door);
    ASSERT_NE(sound->GetNextCopy(), nullptr);
    EXPECT_TRUE(sound->GetNextCopy()->IsPlaying());
}

TEST_F(SoundListTest, UnloadingReplacesADecodedSoundAndLeavesAnUndecodedOneAlone)
{
    const int32_t door = m_List.Find("Door.wav", -1);
    // Kept to compare identity: unloading must leave this very object in place. The pointer is
    // dead once the decoded sound is unloaded further down, since that deletes it.
    CSound* const undecoded = m_List.GetSound(door);
    m_List.UnloadItem(door);
    EXPECT_EQ(m_List.GetSound(door), undecoded);
    EXPECT_EQ(m_List.GetItemUsage(door)->m_Unloads, 0u);

    m_List.Play(door);
    ASSERT_TRUE(m_List.IsItemLoaded(door));
    EXPECT_EQ(m_List.GetItemDataSize(door), 2u * 2205u);
    m_List.UnloadItem(door);
    EXPECT_FALSE(m_List.IsItemLoaded(door));
    EXPECT_EQ(m_List.GetItemUsage(door)->m_Unloads, 1u);
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 0) << "the old sound stopped with its deletion";
    EXPECT_TRUE(m_List.Play(door)) << "the new registration decodes at its first play";
    EXPECT_TRUE(m_List.IsItemLoaded(door));
}

TEST_F(SoundListTest, ReadingAllKeepsTheFilesInMemoryUndecoded)
{
    m_List.ReadAll();
    for (int32_t i = 0; i < static_cast<int32_t>(m_List.GetCount()); ++i) {
        CSound* const sound = m_List.GetSound(i);
        EXPECT_FALSE(sound->IsLoaded());
        EXPECT_TRUE(sound->IsDecodePending());
        // The deferred name now stands for a memory buffer, which is what the later play has to
        // decode.
        EXPECT_TRUE(IsMemoryFileBufName(sound->GetDeferredName().GetText())) << m_List.GetItemName(i);
    }
    EXPECT_TRUE(m_List.PlayByName("Door.wav"));
    EXPECT_TRUE(m_List.GetSoundByName("Door.wav")->IsPlaying());
}

TEST_F(SoundListTest, CopiesShareTheSamplesAndAreCountedUntilReleased)
{
    const int32_t door = m_List.Find("Door.wav", -1);
    CSound* const copy = m_List.NewCopy(door);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(m_List.GetCopyCount(door), 1);
    copy->Play(0);
    EXPECT_TRUE(copy->IsPlaying()) << "the copy decodes its source at its first play";
    EXPECT_FALSE(m_List.GetSound(door)->IsPlaying());
    m_List.ReleaseCopy(door);
    // One release too many: the count stays at 0 instead of going negative. Releasing only counts;
    // the copy itself lives on until DeleteSound.
    m_List.ReleaseCopy(door);
    EXPECT_EQ(m_List.GetCopyCount(door), 0);
    GetSoundDevice().DeleteSound(copy);
    EXPECT_EQ(m_List.NewCopy(9), nullptr);
}

TEST_F(SoundListTest, OffersPlayAsTheBrowsersItemAction)
{
    EXPECT_TRUE(m_List.HasItemAction());
    EXPECT_STREQ(m_List.GetItemActionName(), "Play");
    m_List.PerformItemAction(1);
    EXPECT_TRUE(m_List.GetSound(1)->IsPlaying());
}

} // namespace
