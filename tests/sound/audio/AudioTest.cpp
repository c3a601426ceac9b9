/*
 * Runs the audio list over small object files and sounds written to the test's own data root. The
 * fixture writes the files, lists the sounds and then opens the audio list, which adds entries for
 * sounds that have no object file; its destructor empties both lists again. Tests ask by name or
 * index and look at the sound that comes back, at what is playing and at the CAudioPlayInfo passed
 * in and out. Time moves by GetSoundDevice().Tick(), and the random draws are seeded so that runs
 * repeat.
 */
#include "sound/audio/AudioList.h"

#include "core/math/Random.h"
#include "object/libraries/ObjectFileHooks.h"
#include "sound/audio/AudioSeriesFromSet.h"
#include "sound/audio/AudioShuffledFromSet.h"
#include "sound/audio/AudioSound.h"
#include "sound/Sound.h"
#include "sound/SoundDevice.h"
#include "sound/SoundList.h"

#include "sound/ListTestSupport.h"

#include "support/TestClasses.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

// An object of a class the audio list does not hold.
class CTestNotAudio : public CObject {
    TATTERLY_DECLARE_CLASS(CTestNotAudio)

public:
    CTestNotAudio() { ConstructMembers(); }
    ~CTestNotAudio() override { DestroyMembers(); }
};

TATTERLY_IMPLEMENT_CLASS(CTestNotAudio, CObject, 1.0f, nullptr)

namespace {

// Runs at program start. The class has to be known, so that the last test sees it refused for not
// being audio rather than for being unknown.
const bool g_TestClassesRegistered = RegisterTestClasses({&CTestNotAudio::SGetClassInfo});

// An audio object file: the class line and the property lines.
std::string AudioFile(const char* className, const std::string& lines)
{
    // The closing brace follows the lines directly, so each property line has to bring its own tab
    // and newline.
    return std::string(className) + "\n{\n" + lines + "}\n";
}

std::string SetOf(const char* key, const std::vector<std::string>& entries)
{
    // The entries keep their order, which the series test relies on. The key differs by class:
    // "Audio Set" for the series and random sets, "Random List" for the shuffled one.
    std::string lines = std::string("\t") + key + "=Array\n\t{\n";
    for (const std::string& entry : entries)
        lines += "\t\tAudio=" + entry + "\n";
    return lines + "\t}\n";
}

// The sound list and the audio list filled from the test's own data root, both emptied afterwards.
class AudioTest : public SoundOutputTest {
protected:
    AudioTest()
    {
        for (const char* name : {"Sounds/A.wav", "Sounds/B.wav", "Sounds/C.wav", "Sounds/Own.wav", "Music/Theme.ogg"})
            Write(std::string("Resources/") + name, MakeWave(22050, 2205));
        // Entry 0 stands for no audio: content keeps a placeholder that sorts first.
        Write("Resources/!None.Audio.txt", AudioFile("CAudioRandomFromSet", ""));
        Write("Resources/Sounds/Own.Audio.txt", AudioFile("CAudioAdjustVolume", "\tAudio=Sounds/A\n\tVolume=0.5\n"));
        Write("Resources/Series.Audio.txt",
              AudioFile("CAudioSeriesFromSet", SetOf("Audio Set", {"Sounds/A", "Sounds/B", "Sounds/C"})));
        Write("Resources/Shuffled.Audio.txt",
              AudioFile("CAudioShuffledFromSet", SetOf("Random List", {"Sounds/A", "Sounds/B", "Sounds/C"})));
        Write("Resources/Random.Audio.txt",
              AudioFile("CAudioRandomFromSet", SetOf("Audio Set", {"Sounds/A", "Sounds/B"})));
        Write("Resources/Empty Series.Audio.txt", AudioFile("CAudioSeriesFromSet", ""));
        Write("Resources/Pitch.Audio.txt", AudioFile("CAudioAdjustFrequency", "\tAudio=Sounds/A\n\tPitch Ratio=0.5\n"));
        // The lower limit is above the higher one here, and the pitch test still expects draws
        // between 0.8 and 1.2.
        Write("Resources/Random Pitch.Audio.txt",
              AudioFile("CAudioRandomFrequency",
                        "\tAudio=Sounds/A\n\tLower Pitch Ratio Limit=1.2\n\tHigher Pitch Ratio Limit=0.8\n"));
        Write("Resources/Random Volume.Audio.txt",
              AudioFile("CAudioRandomVolume",
                        "\tAudio=Sounds/B\n\tLower Volume Ratio Limit=0.2\n\tHigher Volume Ratio Limit=0.4\n"));
        Write("Resources/Loud.Audio.txt", AudioFile("CAudioAdjustVolume", "\tAudio=Sounds/Own\n\tVolume=3\n"));
        Write("Resources/Loop.Audio.txt", AudioFile("CAudioAdjustVolume", "\tAudio=Loop\n"));
        // The sounds have to be listed first: opening the audio list makes entries for those
        // without a file, and such an entry keeps an index into the sound list.
        GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
        GetAudioList()->Open("Audio", "Resources", 0);
    }
    ~AudioTest() override
    {
        GetAudioList()->ClearEntries();
        GetSoundList().Clear();
    }

    CSound* Sound(const char* name) { return GetSoundList().GetSoundByName(name); }

    // The sound the named audio object would play now, found without playing it.
    CSound* Resolve(const char* name)
    {
        CAudioPlayInfo in;
        // The object picks its sound but starts nothing and, in a series, does not move on. The
        // answer is null where nothing can be picked, as for an empty set.
        in.m_ResolveOnly = true;
        CAudioPlayInfo out;
        GetAudioList()->PlayByName(out, name, in);
        return out.m_Sound;
    }

    // Plays the named audio object, each play in a tick of its own, and answers the sounds played.
    std::vector<CSound*> PlayTimes(const char* name, int times)
    {
        std::vector<CSound*> played;
        for (int i = 0; i < times; ++i) {
            // A sound starts at most once in a tick, so without this a repeated sound would start
            // nothing after its first play.
            GetSoundDevice().Tick();
            played.push_back(GetAudioList()->PlayByName(name));
        }
        return played;
    }
};

TEST_F(AudioTest, OpeningAddsAnAudioObjectForEverySoundWithoutOneOfItsOwn)
{
    CAudioList& list = *GetAudioList();
    for (const char* name : {"Sounds/A", "Sounds/B", "Sounds/C", "Music/Theme"}) {
        const int32_t index = list.Find(name, -1);
        ASSERT_GT(index, 0) << name;
        auto* const audio = dynamic_cast<CAudioSound*>(list.GetAt(index));
        ASSERT_NE(audio, nullptr) << name;
        EXPECT_EQ(GetSoundList().GetSound(audio->m_Sound), Sound((std::string(name) + ".wav").c_str())) << name;
    }
    const int32_t own = list.Find("Sounds/Own", -1);
    EXPECT_STREQ(list.GetAt(own)->GetClassInfo()->GetName(), "CAudioAdjustVolume") << "its own file, not a sound";
    int32_t entries = 0;
    // Compared without case over the whole list, so a second entry made for Own.wav would raise
    // the count to 2.
    for (uint32_t i = 0; i < list.GetCount(); ++i)
        entries += CJString(list.GetItemName(static_cast<int32_t>(i))).CompareNoCase("Sounds/Own") == 0;
    EXPECT_EQ(entries, 1);

    list.Open("Audio", "Resources", 0);
    // Eleven object files and four sounds without one make 15.
    EXPECT_EQ(list.GetCount(), 15u) << "opening again lists the same entries once";
}

// The property window saves the entry it shows as it closes: an entry made for a sound writes no file while it is as
// made, and is saved to its own file once changed; an entry read from a file is saved to that file.
TEST_F(AudioTest, ASoundsEntryIsSavedToAFileOnlyOnceItIsChanged)
{
    CAudioList& list = *GetAudioList();
    auto* const made = dynamic_cast<CAudioSound*>(list.GetAt(list.Find("Sounds/A", -1)));
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(SaveObjectFile(made));
    EXPECT_FALSE(std::filesystem::exists(m_Folder.Path() / "Resources/Sounds/A.Audio.txt"));

    // m_Sound is an index into the sound list; pointing it at B is the change that earns the entry
    // a file.
    made->m_Sound = GetSoundList().Find("Sounds/B.wav", -1);
    EXPECT_TRUE(SaveObjectFile(made));
    EXPECT_TRUE(std::filesystem::exists(m_Folder.Path() / "Resources/Sounds/A.Audio.txt"));
    EXPECT_TRUE(SaveObjectFile(list.GetAt(list.Find("Sounds/Own", -1))));
}

TEST_F(AudioTest, ASoundEntryIsNamedWithoutATrailingOggAndThenATrailingWav)
{
    // The .ogg goes first and uncovers .wav, which goes next; in the other order
    // "Sounds/Twice.wav" would be left. Both lists are filled again because the fixture read the
    // folder before this file was there.
    Write("Resources/Sounds/Twice.wav.ogg", MakeWave(22050, 2205));
    GetSoundList().Enumerate("Sounds", "Resources", ".wav", ".ogg");
    GetAudioList()->Open("Audio", "Resources", 0);
    const int32_t index = GetAudioList()->Find("Sounds/Twice", -1);
    ASSERT_GT(index, 0);
    EXPECT_STREQ(GetAudioList()->GetItemName(index), "Sounds/Twice");
}

TEST_F(AudioTest, FindsNamesWithoutTheirExtension)
{
    // Case does not matter, .wav and .ogg are dropped, and "C.wav" is found in its folder without
    // naming it. "Pitch.Audio.txt" finds nothing although the entry Pitch exists, as that ending
    // is not dropped. A null entry stands for no match.
    struct Case {
        const char* name;
        const char* entry;
    } const cases[] = {
        {"Sounds/A.wav", "Sounds/A"}, {"sounds/b.OGG", "Sounds/B"}, {"Pitch.Audio.txt", nullptr},
        {"Loud.Wav", "Loud"},         {"C.wav", "Sounds/C"},        {"Nowhere.wav", nullptr},
    };
    for (const Case& c : cases) {
        const int32_t index = GetAudioList()->Find(c.name, -1);
        if (c.entry)
            EXPECT_STREQ(GetAudioList()->GetItemName(index), c.entry) << c.name;
        else
            EXPECT_EQ(index, -1) << c.name;
    }
    CAudioPlayInfo out;
    CAudioPlayInfo in;
    // The pan comes back in the result even though nothing was found; the sound stays null.
    in.m_Pan = 0.25f;
    EXPECT_EQ(GetAudioList()->PlayByName(out, "Nowhere.wav", in), -1);
    EXPECT_EQ(out.m_Sound, nullptr);
    EXPECT_EQ(out.m_Pan, 0.25f);
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 0);
}

TEST_F(AudioTest, ASoundObjectPlaysItsSoundOncePerTick)
{
    CSound* const a = Sound("Sounds/A.wav");
    EXPECT_EQ(GetAudioList()->PlayByName("Sounds/A.wav"), a);
    EXPECT_TRUE(a->IsPlaying());
    EXPECT_EQ(a->GetVolume(), 0);
    EXPECT_EQ(a->GetCurrentFrequency(), 22050);
    GetAudioList()->PlayByName("Sounds/A.wav");
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 1) << "the second play in the tick starts nothing";
    GetSoundDevice().Tick();
    GetAudioList()->PlayByName("Sounds/A.wav");
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 2) << "the next tick overlaps it with a copy";
}

TEST_F(AudioTest, PitchVolumeAndPanReachTheSound)
{
    GetRandom().Seed(11);
    // Equal limits stand for an exact result. Pitch 0.5 x 22050 is 11025; 0.8 to 1.2 gives 17640
    // up to just under 26460. The levels fit (ratio - 1) x 3333 cut toward zero: 0.2 gives -2666
    // and 0.4 gives -1999. Pan is scaled by 10000 and held at the limit, so -2 becomes -10000.
    struct Case {
        const char* name;
        float pan;
        int32_t lowestHz, highestHz;
        int32_t lowestLevel, highestLevel;
        int32_t pan10000;
    } const cases[] = {
        {"Pitch", 0.0f, 11025, 11025, 0, 0, 0},
        {"Random Pitch", 0.0f, 17640, 26459, 0, 0, 0},
        // Volume ratio 0.5 plays at -1666; 3 x 0.5 is above 1 and plays at the recorded level.
        {"Sounds/Own", 0.0f, 22050, 22050, -1666, -1666, 0},
        {"Loud", 0.0f, 22050, 22050, 0, 0, 0},
        {"Random Volume", 0.0f, 22050, 22050, -2666, -1999, 0},
        {"Sounds/C", -2.0f, 22050, 22050, 0, 0, -10000},
        {"Sounds/C", 0.5f, 22050, 22050, 0, 0, 5000},
    };
    for (const Case& c : cases) {
        for (int draw = 0; draw < 20; ++draw) {
            // The tick lets the same sound start again, and stopping the draw before leaves
            // nothing for it to overlap.
            GetSoundDevice().Tick();
            GetSoundDevice().StopAllSounds();
            CAudioPlayInfo in;
            in.m_Pan = c.pan;
            CAudioPlayInfo out;
            GetAudioList()->PlayByName(out, c.name, in);
            ASSERT_NE(out.m_Sound, nullptr) << c.name;
            CSound* const played = out.m_Sound;
            EXPECT_TRUE(played->IsPlaying()) << c.name;
            EXPECT_GE(played->GetCurrentFrequency(), c.lowestHz) << c.name;
            EXPECT_LE(played->GetCurrentFrequency(), c.highestHz) << c.name;
            EXPECT_GE(played->GetVolume(), c.lowestLevel) << c.name;
            EXPECT_LE(played->GetVolume(), c.highestLevel) << c.name;
            EXPECT_EQ(played->GetPan(), c.pan10000) << c.name;
        }
    }
}

TEST_F(AudioTest, ASeriesPlaysItsEntriesInTurnAndAResolveOnlyPlayMovesNothingOn)
{
    CSound* const a = Sound("Sounds/A.wav");
    CSound* const b = Sound("Sounds/B.wav");
    CSound* const c = Sound("Sounds/C.wav");
    // The series stands at A and stays there; the two plays take A and B, so both resolves after
    // them answer C.
    EXPECT_EQ(Resolve("Series"), a);
    EXPECT_EQ(PlayTimes("Series", 2), (std::vector<CSound*>{a, b}));
    EXPECT_EQ(Resolve("Series"), c);
    EXPECT_EQ(Resolve("Series"), c);
    EXPECT_EQ(PlayTimes("Series", 1), (std::vector<CSound*>{c}));
    EXPECT_EQ(Resolve("Series"), a) << "at the end, the next play starts again";
    EXPECT_EQ(PlayTimes("Series", 2), (std::vector<CSound*>{a, b}));

    auto* const series = dynamic_cast<CAudioSeriesFromSet*>(GetAudioList()->GetAt(GetAudioList()->Find("Series", -1)));
    ASSERT_NE(series, nullptr);
    // Far beyond the three entries, and above 2147483647, so it would turn negative if taken as a
    // signed 32-bit number. It counts as the end, and the play starts again at A.
    series->m_NextSetIndex = 4000000000u;
    EXPECT_EQ(Resolve("Series"), a) << "a stored place past the end";
    EXPECT_EQ(PlayTimes("Series", 1), (std::vector<CSound*>{a}));

    EXPECT_EQ(Resolve("Empty Series"), nullptr);
    EXPECT_EQ(PlayTimes("Empty Series", 2), (std::vector<CSound*>{nullptr, nullptr}));
}

TEST_F(AudioTest, AShuffledSeriesPlaysEveryEntryOncePerPass)
{
    const std::set<CSound*> all{Sound("Sounds/A.wav"), Sound("Sounds/B.wav"), Sound("Sounds/C.wav")};
    std::set<std::vector<CSound*>> passes;
    // Six plays are two whole passes of three, so the object stands at the start of a pass when
    // the next seed is set. The shuffle has a generator of its own, apart from GetRandom().
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        CAudioShuffledFromSet::GetShuffleRandom().Seed(seed);
        const std::vector<CSound*> played = PlayTimes("Shuffled", 6);
        for (int pass = 0; pass < 2; ++pass) {
            // Plays 0 to 2 for the first pass, 3 to 5 for the second. As a set each has to hold
            // all three sounds, which rules out a repeat within a pass.
            const std::vector<CSound*> one(played.begin() + 3 * pass, played.begin() + 3 * pass + 3);
            EXPECT_EQ(std::set<CSound*>(one.begin(), one.end()), all) << "seed " << seed;
            passes.insert(one);
        }
    }
    EXPECT_GT(passes.size(), 1u) << "the order changes from pass to pass";
}

TEST_F(AudioTest, ARandomSetPlaysOneOfItsEntries)
{
    const std::set<CSound*> entries{Sound("Sounds/A.wav"), Sound("Sounds/B.wav")};
    GetRandom().Seed(5);
    std::set<CSound*> played;
    for (CSound* sound : PlayTimes("Random", 30)) {
        EXPECT_EQ(entries.count(sound), 1u);
        played.insert(sound);
    }
    EXPECT_EQ(played, entries);
    EXPECT_EQ(Resolve("!None"), nullptr);
}

TEST_F(AudioTest, EntryZeroAnIndexOutsideTheListAndADisabledListPlayNothing)
{
    CAudioList& list = *GetAudioList();
    CAudioPlayInfo in;
    in.m_VolumeRatio = 0.75f;
    // The count itself, 15, is the first index past the end. Each time the result takes over the
    // ratio passed in and has no sound.
    for (int32_t index : {0, -1, static_cast<int32_t>(list.GetCount()), 1000}) {
        CAudioPlayInfo out;
        list.Play(out, index, in);
        EXPECT_EQ(out.m_Sound, nullptr) << index;
        EXPECT_EQ(out.m_VolumeRatio, 0.75f) << index;
    }
    list.SetEnabled(false);
    EXPECT_EQ(list.PlayByName("Sounds/A.wav"), nullptr);
    // The list outlives the test and the fixture does not switch it on, so later tests would play
    // nothing without this.
    list.SetEnabled(true);
    EXPECT_EQ(GetSoundDevice().CountPlaying(-1), 0);
}

TEST_F(AudioTest, AnObjectThatPlaysItselfStopsAtTheDepthLimit)
{
    // Loop asks itself for its sound again and again until the limit ends it with null. The second
    // play shows that nothing of that depth stays behind.
    EXPECT_EQ(GetAudioList()->PlayByName("Loop"), nullptr);
    EXPECT_EQ(GetAudioList()->PlayByName("Sounds/A.wav"), Sound("Sounds/A.wav")) << "the list plays on afterwards";
}

TEST_F(AudioTest, OffersPlayAsTheBrowsersItemAction)
{
    CAudioList& list = *GetAudioList();
    EXPECT_TRUE(list.HasItemAction());
    EXPECT_STREQ(list.GetItemActionName(), "Play");
    list.PerformItemAction(list.Find("Sounds/B", -1));
    EXPECT_TRUE(Sound("Sounds/B.wav")->IsPlaying());
}

TEST_F(AudioTest, AnAudioFileOfAnotherClassIsFatal)
{
    Write("Resources/Stranger.Audio.txt", AudioFile("CTestNotAudio", ""));
    // The block runs in a child process, so the exit does not end the test run. Opening and GetAt
    // stand in it together, so the check holds whichever of them reads the file.
    EXPECT_EXIT(
        {
            GetAudioList()->Open("Audio", "Resources", 0);
            GetAudioList()->GetAt(GetAudioList()->Find("Stranger", -1));
        },
        testing::ExitedWithCode(255), "File contains invalid class type of CTestNotAudio");
}

} // namespace
