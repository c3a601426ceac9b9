// Synthesises the game's music and sounds, all original:
//
//   data/Music/Main Menu Intro.ogg        the main menu's opening, played once before its theme
//   data/Music/Main Theme Sandbox.ogg     the main theme, which loops (the rules' sandbox song)
//   data/Music/Between Fittings.ogg       a waltz between levels (the rules' intermission song)
//   data/Music/Opening Week Intro.ogg     the first period's opening, played once as its levels begin
//   data/Music/Opening Week.ogg           the first period's march, which loops during its levels
//   data/Music/Carnival Season Intro.ogg  the second period's opening, played once as its levels begin
//   data/Music/Carnival Season.ogg        the second period's jig, which loops during its levels
//   data/Music/Winning Stitch.ogg         the fanfare of a won day, played once on the end-of-level screen
//   data/Music/Wilted Hem.ogg             the sigh of a lost day, played once on the end-of-level screen
//   data/Resources/corvane_video_sound.ogg  the intro video's sound track
//   data/Resources/UI/Button Action.wav, UI/Button Switch.wav, Player Error.wav, Customer Moved In.wav,
//   Customer Mad.wav                      the sound effects the toolkit and the shop play by name
//
// Music is mono at 22050 Hz, encoded with Debian's libvorbisenc; the effects are 16-bit WAVE. Build and run from the
// source root:
//   g++ -std=c++20 -O2 -Itools tools/make_sounds.cpp -lvorbisenc -lvorbis -logg -lm -o /tmp/make_sounds
//   /tmp/make_sounds
#include "OggVorbisWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

double Frequency(int midi)
{
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

enum class Instrument { Celesta, Piano, Bass, Pad, Brush };

// A sound being built: mono samples. A looping piece wraps what rings past its end round to its start, so that its
// end joins its start without a seam.
struct Track {
    explicit Track(double seconds, bool looping) : samples(static_cast<size_t>(seconds * kRate)), wrap(looping) {}

    // Adds a sound given as a function of the time in seconds over the whole track.
    template <class Sound>
    void Render(Sound sound)
    {
        for (size_t i = 0; i < samples.size(); ++i)
            Add(i, sound(static_cast<double>(i) / kRate));
    }

    void Add(size_t index, double value)
    {
        if (index < samples.size())
            samples[index] += static_cast<float>(value);
        else if (wrap && !samples.empty())
            samples[index % samples.size()] += static_cast<float>(value);
    }

    std::vector<float> samples;
    bool wrap;
};

uint32_t g_Noise = 12345;

double Noise()
{
    g_Noise = g_Noise * 1664525u + 1013904223u;
    return static_cast<double>(g_Noise >> 8) / 8388608.0 - 1.0;
}

// One note: starts at `start` seconds and is held for `length` seconds, then rings out.
void Note(Track& track, double start, double length, int midi, Instrument instrument, double gain)
{
    const double f = Frequency(midi);
    const double ring = instrument == Instrument::Pad ? 0.5 : (instrument == Instrument::Brush ? 0.08 : 1.6);
    const size_t first = static_cast<size_t>(start * kRate);
    const size_t count = static_cast<size_t>((length + ring) * kRate);
    double highPass = 0.0, previous = 0.0;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Every note lets go over a few milliseconds after its length, so nothing clicks.
        const double release = t < length ? 1.0 : std::exp(-(t - length) / (instrument == Instrument::Pad ? 0.2 : 0.08));
        double value = 0.0;
        switch (instrument) {
        case Instrument::Celesta: {
            const double attack = std::min(1.0, t / 0.004);
            value = attack * (std::sin(2 * kPi * f * t) * std::exp(-t / 0.9) +
                              0.35 * std::sin(2 * kPi * f * 2 * t) * std::exp(-t / 0.35) +
                              0.12 * std::sin(2 * kPi * f * 4.16 * t) * std::exp(-t / 0.12));
            break;
        }
        case Instrument::Piano: {
            const double attack = std::min(1.0, t / 0.006);
            for (int k = 1; k <= 4; ++k)
                value += std::sin(2 * kPi * f * k * t) * std::exp(-t * k / 0.9) / (k * k);
            value *= attack;
            break;
        }
        case Instrument::Bass: {
            const double attack = std::min(1.0, t / 0.01);
            value = attack * std::exp(-t / 0.7) *
                    (std::sin(2 * kPi * f * t) + 0.3 * std::sin(2 * kPi * f * 2 * t));
            break;
        }
        case Instrument::Pad: {
            const double attack = std::min(1.0, t / 0.35);
            value = attack *
                    (std::sin(2 * kPi * f * t) + std::sin(2 * kPi * f * 1.003 * t) +
                     0.6 * std::sin(2 * kPi * f * 0.997 * 2 * t)) / 2.6;
            break;
        }
        case Instrument::Brush: {
            // Noise with its low end taken out: a soft brush on a snare.
            const double n = Noise();
            highPass = 0.7 * (highPass + n - previous);
            previous = n;
            value = highPass * std::exp(-t / 0.05);
            break;
        }
        }
        track.Add(first + i, value * release * gain);
    }
}

// Notes given as {beat, beats, midi}.
struct Step {
    double beat, beats;
    int midi;
};

void Play(Track& track, double secondsPerBeat, double offsetBeats, const std::vector<Step>& steps,
          Instrument instrument, double gain)
{
    for (const Step& s : steps)
        Note(track, (offsetBeats + s.beat) * secondsPerBeat, s.beats * secondsPerBeat, s.midi, instrument, gain);
}

// Triads by their root in the middle octave.
std::vector<int> Chord(int root, bool minor)
{
    return {root, root + (minor ? 3 : 4), root + 7};
}

// The main theme: 8 bars of 4/4 at 100 beats a minute over C, Am, F, G, C, Am, Dm, G.
Track MainTheme()
{
    constexpr double beat = 0.6;
    Track track(8 * 4 * beat, true);
    const struct {
        int root;
        bool minor;
    } bars[] = {{60, false}, {57, true}, {53, false}, {55, false}, {60, false}, {57, true}, {62, true}, {55, false}};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 4.0;
        for (int midi : Chord(bars[bar].root, bars[bar].minor))
            Note(track, at * beat, 4 * beat - 0.05, midi, Instrument::Pad, 0.07);
        const int bass = bars[bar].root - 24 + (bars[bar].root < 57 ? 12 : 0);
        Note(track, at * beat, 1.5 * beat, bass, Instrument::Bass, 0.28);
        Note(track, (at + 2) * beat, 1.5 * beat, bass + 7, Instrument::Bass, 0.22);
        Note(track, (at + 1) * beat, 0.2, 60, Instrument::Brush, 0.05);
        Note(track, (at + 3) * beat, 0.2, 60, Instrument::Brush, 0.05);
    }
    const std::vector<Step> melody = {
        {0, 1, 67},    {1, 0.5, 72},  {1.5, 0.5, 76}, {2, 1, 79},    {3, 1, 76},
        {4, 1, 69},    {5, 0.5, 72},  {5.5, 0.5, 76}, {6, 1.5, 81},  {7.5, 0.5, 79},
        {8, 1, 77},    {9, 1, 81},    {10, 1, 84},    {11, 1, 81},
        {12, 1.5, 79}, {13.5, 0.5, 77}, {14, 1, 76},  {15, 1, 74},
        {16, 1, 76},   {17, 1, 79},   {18, 1.5, 84},  {19.5, 0.5, 83},
        {20, 1, 81},   {21, 1, 76},   {22, 1, 72},    {23, 1, 76},
        {24, 1, 77},   {25, 0.5, 76}, {25.5, 0.5, 74}, {26, 1, 81},  {27, 1, 77},
        {28, 1, 79},   {29, 1, 71},   {30, 1, 74},    {31, 1, 67},
    };
    Play(track, beat, 0, melody, Instrument::Celesta, 0.22);
    return track;
}

// The main menu's opening: rising arpeggios over C and F that come to rest on G, which the theme resolves.
Track MainMenuIntro()
{
    constexpr double beat = 0.6;
    Track track(3 * 4 * beat + 1.2, false);
    for (int midi : Chord(60, false))
        Note(track, 0, 4 * beat, midi, Instrument::Pad, 0.07);
    for (int midi : Chord(53, false))
        Note(track, 4 * beat, 4 * beat, midi + 12, Instrument::Pad, 0.07);
    for (int midi : Chord(55, false))
        Note(track, 8 * beat, 4 * beat + 0.8, midi + 12, Instrument::Pad, 0.07);
    const std::vector<Step> rising = {
        {0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 84},
        {4, 1, 77}, {5, 1, 81}, {6, 1, 84}, {7, 1, 89},
        {8, 0.5, 79}, {8.5, 0.5, 83}, {9, 0.5, 86}, {9.5, 0.5, 91}, {10, 2, 86},
    };
    Play(track, beat, 0, rising, Instrument::Celesta, 0.24);
    Note(track, 0, 3.5 * beat, 36, Instrument::Bass, 0.28);
    Note(track, 4 * beat, 3.5 * beat, 41, Instrument::Bass, 0.28);
    Note(track, 8 * beat, 4 * beat, 43, Instrument::Bass, 0.28);
    return track;
}

// A waltz in F: 12 bars of 3/4 at 132 beats a minute, bass on the first beat and the chord on the other two.
Track BetweenFittings()
{
    constexpr double beat = 60.0 / 132.0;
    Track track(12 * 3 * beat, true);
    const struct {
        int root;
        bool minor;
    } bars[] = {{53, false}, {53, false}, {60, false}, {60, false}, {55, true},  {60, false},
                {53, false}, {53, false}, {58, false}, {53, false}, {60, false}, {53, false}};
    for (int bar = 0; bar < 12; ++bar) {
        const double at = bar * 3.0;
        Note(track, at * beat, beat, bars[bar].root - 12, Instrument::Bass, 0.3);
        for (int offset : {1, 2})
            for (int midi : Chord(bars[bar].root + 12, bars[bar].minor))
                Note(track, (at + offset) * beat, 0.6 * beat, midi, Instrument::Piano, 0.06);
    }
    const std::vector<Step> melody = {
        {0, 2, 69},  {2, 1, 72},  {3, 2, 77},  {5, 1, 76},  {6, 1, 74},  {7, 1, 76},   {8, 1, 79},
        {9, 3, 72},  {12, 2, 70}, {14, 1, 74}, {15, 2, 79}, {17, 0.5, 77}, {17.5, 0.5, 76},
        {18, 1, 77}, {19, 1, 81}, {20, 1, 84}, {21, 3, 81}, {24, 2, 82}, {26, 1, 81},
        {27, 1, 81}, {28, 1, 77}, {29, 1, 72}, {30, 1, 76}, {31, 1, 79}, {32, 1, 82}, {33, 3, 77},
    };
    Play(track, beat, 0, melody, Instrument::Celesta, 0.22);
    return track;
}

// The first period's opening: a call of two bars in D that comes to rest on A, which its march resolves.
Track OpeningWeekIntro()
{
    constexpr double beat = 0.5;
    Track track(2 * 4 * beat + 1.0, false);
    for (int midi : Chord(62, false))
        Note(track, 0, 4 * beat, midi, Instrument::Pad, 0.07);
    for (int midi : Chord(57, false))
        Note(track, 4 * beat, 4 * beat + 0.6, midi + 12, Instrument::Pad, 0.07);
    const std::vector<Step> call = {
        {0, 0.5, 74}, {0.5, 0.5, 78}, {1, 1, 81}, {2, 0.5, 78}, {2.5, 0.5, 81}, {3, 1, 86},
        {4, 1, 85},   {5, 1, 81},     {6, 2, 76},
    };
    Play(track, beat, 0, call, Instrument::Celesta, 0.24);
    Note(track, 0, 3.5 * beat, 38, Instrument::Bass, 0.28);
    Note(track, 4 * beat, 4 * beat, 45, Instrument::Bass, 0.28);
    return track;
}

// The first period's march: 8 bars of 2/4 at 120 beats a minute over D, G, A and D, bass on the beat.
Track OpeningWeek()
{
    constexpr double beat = 0.5;
    Track track(8 * 2 * beat, true);
    const int roots[] = {62, 62, 67, 57, 62, 67, 57, 62};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 2.0;
        Note(track, at * beat, 0.8 * beat, roots[bar] - 24, Instrument::Bass, 0.3);
        Note(track, (at + 1) * beat, 0.8 * beat, roots[bar] - 17, Instrument::Bass, 0.24);
        for (int midi : Chord(roots[bar], false))
            Note(track, (at + 0.5) * beat, 0.4 * beat, midi, Instrument::Piano, 0.06);
        Note(track, (at + 1.5) * beat, 0.2, 60, Instrument::Brush, 0.05);
    }
    const std::vector<Step> tune = {
        {0, 1, 74},  {1, 0.5, 78},  {1.5, 0.5, 81}, {2, 1, 83},  {3, 1, 79},  {4, 1, 76},  {5, 1, 79},
        {6, 2, 78},  {8, 1, 74},    {9, 0.5, 78},   {9.5, 0.5, 81}, {10, 1, 83}, {11, 1, 86}, {12, 1, 85},
        {13, 1, 79}, {14, 2, 74},
    };
    Play(track, beat, 0, tune, Instrument::Celesta, 0.22);
    return track;
}

// The second period's opening: a drum roll under a rising call in A minor that stops on E, which its jig resolves.
Track CarnivalSeasonIntro()
{
    constexpr double beat = 0.4;
    Track track(2 * 6 * beat + 1.0, false);
    for (int midi : Chord(57, true))
        Note(track, 0, 6 * beat, midi, Instrument::Pad, 0.07);
    for (int midi : Chord(64, false))
        Note(track, 6 * beat, 6 * beat + 0.6, midi, Instrument::Pad, 0.07);
    for (int tap = 0; tap < 12; ++tap)
        Note(track, tap * beat, 0.15, 60, Instrument::Brush, tap % 3 == 0 ? 0.07 : 0.04);
    const std::vector<Step> call = {
        {0, 1, 69}, {1, 1, 72}, {2, 1, 76}, {3, 2, 81}, {5, 1, 79},
        {6, 1, 77}, {7, 1, 76}, {8, 1, 74}, {9, 3, 76},
    };
    Play(track, beat, 0, call, Instrument::Celesta, 0.24);
    Note(track, 0, 5.5 * beat, 45, Instrument::Bass, 0.28);
    Note(track, 6 * beat, 6 * beat, 40, Instrument::Bass, 0.28);
    return track;
}

// The second period's jig: 8 bars of 6/8 at 160 quavers a minute over A minor, D minor, E and C, bass on each
// dotted beat and the chord after it.
Track CarnivalSeason()
{
    constexpr double beat = 60.0 / 160.0;
    Track track(8 * 6 * beat, true);
    const struct {
        int root;
        bool minor;
    } bars[] = {{57, true}, {62, true}, {64, false}, {57, true}, {60, false}, {62, true}, {64, false}, {57, true}};
    for (int bar = 0; bar < 8; ++bar) {
        const double at = bar * 6.0;
        for (int half : {0, 3}) {
            Note(track, (at + half) * beat, 0.9 * beat, bars[bar].root - 24 + (half ? 7 : 0), Instrument::Bass, 0.28);
            for (int midi : Chord(bars[bar].root, bars[bar].minor))
                Note(track, (at + half + 1) * beat, 0.5 * beat, midi, Instrument::Piano, 0.05);
            Note(track, (at + half + 2) * beat, 0.15, 60, Instrument::Brush, 0.04);
        }
    }
    const std::vector<Step> tune = {
        {0, 1, 76},  {1, 1, 77},  {2, 1, 76},  {3, 2, 72},  {5, 1, 69},
        {6, 1, 74},  {7, 1, 77},  {8, 1, 81},  {9, 3, 77},
        {12, 1, 76}, {13, 1, 80}, {14, 1, 83}, {15, 2, 80}, {17, 1, 76},
        {18, 3, 81}, {21, 3, 76},
        {24, 1, 79}, {25, 1, 76}, {26, 1, 72}, {27, 2, 76}, {29, 1, 79},
        {30, 1, 81}, {31, 1, 77}, {32, 1, 74}, {33, 3, 77},
        {36, 1, 80}, {37, 1, 83}, {38, 1, 86}, {39, 2, 83}, {41, 1, 80},
        {42, 3, 81}, {45, 3, 69},
    };
    Play(track, beat, 0, tune, Instrument::Celesta, 0.22);
    return track;
}

// A won day: a bright arpeggio climbing to a held major chord.
Track WinningStitch()
{
    constexpr double beat = 0.2;
    Track track(3.0, false);
    const std::vector<Step> climb = {{0, 1, 72}, {1, 1, 76}, {2, 1, 79}, {3, 1, 84}, {4, 0.5, 79}, {4.5, 4, 88}};
    Play(track, beat, 0, climb, Instrument::Celesta, 0.3);
    for (int midi : Chord(60, false))
        Note(track, 4.5 * beat, 1.8, midi, Instrument::Pad, 0.1);
    Note(track, 4.5 * beat, 1.5, 48, Instrument::Bass, 0.3);
    return track;
}

// A lost day: a slow fall in a minor key that settles low.
Track WiltedHem()
{
    constexpr double beat = 0.45;
    Track track(3.4, false);
    const std::vector<Step> fall = {{0, 1, 76}, {1, 1, 74}, {2, 1, 71}, {3, 3, 69}};
    Play(track, beat, 0, fall, Instrument::Piano, 0.25);
    for (int midi : Chord(57, true))
        Note(track, 3 * beat, 1.6, midi, Instrument::Pad, 0.09);
    Note(track, 3 * beat, 1.4, 45, Instrument::Bass, 0.28);
    return track;
}

// The intro video's sound track: a harp-like run up, then a chime that rings out as the title shows.
Track VideoSoundTrack()
{
    Track track(3.2, false);
    const int run[] = {65, 67, 69, 72, 74, 77, 79, 81, 84, 86, 89};
    for (size_t i = 0; i < std::size(run); ++i)
        Note(track, 0.1 + 0.09 * static_cast<double>(i), 0.3, run[i], Instrument::Celesta, 0.16);
    for (int midi : {77, 81, 84, 89})
        Note(track, 1.3, 1.4, midi, Instrument::Celesta, 0.14);
    for (int midi : Chord(53, false))
        Note(track, 1.25, 1.5, midi, Instrument::Pad, 0.08);
    return track;
}

Track ButtonAction()
{
    Track track(0.09, false);
    track.Render([](double t) {
        const double f = 880.0 - 2600.0 * t;
        return 0.5 * std::sin(2 * kPi * f * t) * std::exp(-t / 0.025) + 0.15 * Noise() * std::exp(-t / 0.004);
    });
    return track;
}

Track ButtonSwitch()
{
    Track track(0.1, false);
    Note(track, 0.0, 0.03, 88, Instrument::Celesta, 0.35);
    Note(track, 0.045, 0.03, 83, Instrument::Celesta, 0.35);
    return track;
}

Track PlayerError()
{
    Track track(0.26, false);
    track.Render([](double time) {
        // Two buzzes of a tenth of a second, the second from 0.13 s.
        const double t = time < 0.13 ? time : time - 0.13;
        if (t >= 0.1)
            return 0.0;
        const double envelope = std::min(1.0, t / 0.005) * std::min(1.0, (0.1 - t) / 0.01);
        double buzz = 0.0;
        for (int k = 1; k <= 7; k += 2)
            buzz += std::sin(2 * kPi * 196.0 * k * t) / k;
        return 0.3 * envelope * buzz;
    });
    return track;
}

Track CustomerMovedIn()
{
    Track track(0.6, false);
    Note(track, 0.0, 0.12, 88, Instrument::Celesta, 0.4);
    Note(track, 0.12, 0.3, 93, Instrument::Celesta, 0.4);
    return track;
}

// A grumble: a low buzz that wobbles and sinks.
Track CustomerMad()
{
    Track track(0.4, false);
    double phase = 0.0;
    track.Render([&phase](double t) {
        const double f = 150.0 - 50.0 * t / 0.4 + 12.0 * std::sin(2 * kPi * 11.0 * t);
        phase += f / kRate;
        const double saw = 2.0 * (phase - std::floor(phase)) - 1.0;
        const double envelope = std::min(1.0, t / 0.02) * std::min(1.0, (0.4 - t) / 0.06);
        return 0.3 * envelope * saw;
    });
    return track;
}

// Scaled so that the loudest sample is at `peak` of full scale.
std::vector<float> Normalised(std::vector<float> samples, double peak)
{
    float most = 0.0f;
    for (float s : samples)
        most = std::max(most, std::abs(s));
    if (most > 0.0f)
        for (float& s : samples)
            s = static_cast<float>(s / most * peak);
    return samples;
}

bool WriteOgg(const std::string& path, const Track& track, double peak)
{
    return oggvorbis::WriteFile(path, oggvorbis::EncodePages(Normalised(track.samples, peak), 1, kRate, 0.1f, 1));
}

bool WriteWave(const std::string& path, const Track& track, double peak)
{
    const std::vector<float> samples = Normalised(track.samples, peak);
    const auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    const auto u16 = [](uint32_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string data;
    for (float s : samples) {
        const int value = static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        data += u16(static_cast<uint16_t>(value));
    }
    const std::string format = u16(1) + u16(1) + u32(kRate) + u32(kRate * 2) + u16(2) + u16(16);
    const std::string body = "WAVE" + std::string("fmt ") + u32(16) + format + "data" + u32(uint32_t(data.size())) + data;
    std::FILE* const out = std::fopen(path.c_str(), "wb");
    if (!out) {
        std::perror(path.c_str());
        return false;
    }
    const std::string file = "RIFF" + u32(uint32_t(body.size())) + body;
    std::fwrite(file.data(), 1, file.size(), out);
    return std::fclose(out) == 0;
}

} // namespace

int main()
{
    bool ok = WriteOgg("data/Music/Main Menu Intro.ogg", MainMenuIntro(), 0.8);
    ok = WriteOgg("data/Music/Main Theme Sandbox.ogg", MainTheme(), 0.8) && ok;
    ok = WriteOgg("data/Music/Between Fittings.ogg", BetweenFittings(), 0.8) && ok;
    ok = WriteOgg("data/Resources/corvane_video_sound.ogg", VideoSoundTrack(), 0.8) && ok;
    ok = WriteWave("data/Resources/UI/Button Action.wav", ButtonAction(), 0.6) && ok;
    ok = WriteWave("data/Resources/UI/Button Switch.wav", ButtonSwitch(), 0.5) && ok;
    ok = WriteWave("data/Resources/Player Error.wav", PlayerError(), 0.5) && ok;
    ok = WriteWave("data/Resources/Customer Moved In.wav", CustomerMovedIn(), 0.6) && ok;
    ok = WriteWave("data/Resources/Customer Mad.wav", CustomerMad(), 0.55) && ok;
    // Last, so that the noise the files above draw stays as it was.
    ok = WriteOgg("data/Music/Opening Week Intro.ogg", OpeningWeekIntro(), 0.8) && ok;
    ok = WriteOgg("data/Music/Opening Week.ogg", OpeningWeek(), 0.8) && ok;
    ok = WriteOgg("data/Music/Winning Stitch.ogg", WinningStitch(), 0.8) && ok;
    ok = WriteOgg("data/Music/Wilted Hem.ogg", WiltedHem(), 0.8) && ok;
    ok = WriteOgg("data/Music/Carnival Season Intro.ogg", CarnivalSeasonIntro(), 0.8) && ok;
    ok = WriteOgg("data/Music/Carnival Season.ogg", CarnivalSeason(), 0.8) && ok;
    return ok ? 0 : 1;
}
