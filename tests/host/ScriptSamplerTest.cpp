// The script library end to end: the game, started through StartGame on the headless back ends, reads the sample
// playfield "Script Sampler" from its content and runs its scripts on the test clock.
#include "core/strings/JString.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/Game.h"
#include "game/framework/display/PrintPowerUpTextAI.h"
#include "game/framework/display/WorkInProgress.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariable.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/framework/sprites/SpriteAI.h"

#include "GameInAFork.h"

#include "platform/audio/AudioDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Format(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof(text), format, value);
    return text;
}

// One line per sprite of a layer: its name (or its AI's class when it has none), where it stands, whether and how
// it shows, and its variables as "name=value (type)".
void DescribeLayer(const CPlayfield& playfield, const char* layerName, std::ostringstream& out)
{
    const CPlayfieldLayer* const layer = playfield.FindLayer(layerName);
    if (!layer)
        return;
    const CSpriteList& sprites = layer->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i) {
        CSprite* const sprite = sprites.At(i);
        std::string name = sprite->GetScriptingName().GetText();
        if (name.empty())
            name = sprite->GetAI() ? sprite->GetAI()->GetClassInfo()->GetName() : "sprite";
        out << layerName << "/" << name << " at " << Format("%g", sprite->GetPosition().m_X) << ","
            << Format("%g", sprite->GetPosition().m_Y) << (sprite->HasFlags(SpriteVisible) ? " shown" : " hidden")
            << " alpha " << static_cast<int>(sprite->GetColor().m_Alpha);
        if (const CLocalVariables* const variables = GetLocalVariables(sprite, false)) {
            for (int32_t v = 0; v < variables->GetCount(); ++v) {
                CLocalVariable* const variable = variables->GetAt(v);
                if (!variable || variable->m_Name.Compare("Ticks") == 0)
                    continue;
                CJString description;
                variable->GetDescription(description, nullptr);
                out << "; " << description.GetText();
            }
        }
        out << "\n";
    }
}

// What the running game shows of the sample playfield now, and what it has played since the recording started.
std::string Describe()
{
    std::ostringstream out;
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return "no playfield\n";
    for (const char* layer : {"Lot", "Effects", "UI"})
        DescribeLayer(*playfield, layer, out);

    // A walker's way across the floor, round the wall the playfield's grid holds.
    std::vector<CFPoint> path;
    const bool found = playfield->GetMapGrid().FindPathPixels(200.0f, 300.0f, 700.0f, 300.0f, path);
    out << "path " << (found ? "found" : "not found");
    for (const CFPoint& point : path)
        out << " " << Format("%g", point.m_X) << "," << Format("%g", point.m_Y);
    out << "\n";

    platform::AudioDevice& audio = platform::GetAudioDevice();
    audio.CatchUp();
    int loudest = 0;
    for (const int16_t sample : audio.TakeRecording())
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    audio.StartRecording();
    out << "sound " << (loudest > 1000 ? "heard" : "silent") << "\n";
    return out.str();
}

// The updates the playfield has run, as its clock sprite counts them.
int32_t CountTicks()
{
    CExpressionValue ticks;
    ReadLocalVariable(GetCurrentPlayfield()->FindSpriteByName("Clock"), CJString("Ticks"), ticks);
    return ticks.AsInt();
}

// The test's hand in the running game, a sprite of the game's own: the game takes input only between its passes,
// so the pacer moves the test clock on by one step in each update (17, 17 and 16 ms in turn, 1/60 s on average),
// and the game runs pass after pass without input. At the first update it puts the sample playfield in play, as the
// level editor chooses one, and starts listening to the sound; it looks at the game after the updates asked.
class CPacerAI : public CSpriteAI {
public:
    CPacerAI(std::string early, std::string late) : m_Early(std::move(early)), m_Late(std::move(late)) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }

    // The game updates its own sprites before the playfield: what the pacer sees in an update is the playfield as the
    // updates before left it.
    void Update(const CSpriteAIUpdateRecord&) override
    {
        ++m_Updates;
        if (m_Updates == 151)
            std::ofstream(m_Early) << "ticks " << CountTicks() << "\n" << Describe();
        if (m_Updates == 241) {
            std::ofstream(m_Late) << "ticks " << CountTicks() << "\n" << Describe();
            std::_Exit(0);
        }
        if (m_Updates == 1) {
            const int32_t index = GetPlayfieldLibrary()->Find("Script Sampler", -1);
            if (index < 0)
                std::_Exit(3);
            SetEditorPlayfieldIndex(index);
            platform::GetAudioDevice().StartRecording();
        }
        platform::AdvanceTestClock(m_Updates % 3 == 0 ? 16 : 17);
    }

private:
    int32_t m_Updates = 0;
    std::string m_Early;
    std::string m_Late;
};

// Looks at each pass of the pump, at most `passes` times, for the game object; once it is made, adds the pacer to
// its own sprites. The start-up's waits run on the clock, so each pass moves it on by a frame's time.
void JoinThePacerOnceTheGameIsMade(const std::string& early, const std::string& late, int passes)
{
    if (CGame* const game = GetGame()) {
        auto* const pacer = new CSprite;
        pacer->AddAI(new CPacerAI(early, late));
        game->GetOwnSprites().Append(pacer);
        return;
    }
    if (passes == 0)
        std::_Exit(4);
    platform::AdvanceTestClock(17);
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::EndOfPass));
    platform::QueueHeadlessProbe([early, late, passes] { JoinThePacerOnceTheGameIsMade(early, late, passes - 1); });
}

class ScriptSampler : public StartGameWithContent {
protected:
    std::string ReportPath(const char* name) const { return (m_Folder.Path() / name).string(); }

    // The lines of a report the child wrote.
    std::set<std::string> ReadReport(const char* name) const
    {
        std::set<std::string> lines;
        std::istringstream in(ReadWholeFile(ReportPath(name)));
        for (std::string line; std::getline(in, line);)
            lines.insert(line);
        return lines;
    }
};

} // namespace

TEST_F(ScriptSampler, RunsEveryFamilyOfScriptsInTheRunningGame)
{
    const std::string early = ReportPath("at 2.5 s.txt");
    const std::string late = ReportPath("at 4 s.txt");
    // Without the channel picture the game starts a splash sooner. The player has muted the music, so that what the
    // scripts play is heard alone.
    std::filesystem::remove(m_Folder / "Data/Channel.jpg");
    std::ofstream(m_Folder.Path() / "Tatterly.CFG") << "[Options]\nMusic Mute=1\n";
    EXPECT_EXIT(Play([&] {
                    // The player skips the intro video once it may be skipped; the pacer joins the game's sprites as
                    // soon as the game object is made.
                    QueueClockStep(1100);
                    platform::Message key = MakeMessage(platform::MessageKind::KeyDown);
                    key.virtualKey = platform::vk::Space;
                    key.scanCode = platform::scan::Space;
                    platform::QueueHeadlessMessage(key);
                    key.kind = platform::MessageKind::KeyUp;
                    platform::QueueHeadlessMessage(key);
                    platform::QueueHeadlessProbe([early, late] { JoinThePacerOnceTheGameIsMade(early, late, 2000); });
                }),
                testing::ExitedWithCode(0), "");

    const std::set<std::string> atEarly = ReadReport("at 2.5 s.txt");
    const std::set<std::string> atLate = ReadReport("at 4 s.txt");
    struct Expected {
        const std::set<std::string>& report;
        const char* line;
    } const expected[] = {
        {atEarly, "ticks 150"},
        // Variables, the level's number, the upgrades and the cursor; a score grown over a second; twinkling dots.
        {atEarly, "Lot/Keeper at 160,120 shown alpha 255; Lives = 3 (Float); Level = 1 (Integer); Upgraded = 0 "
                  "(Integer); Dragging = 0 (Integer); Score = 10 (Float); Visited = 1 (Float); Crates = 1 (Float)"},
        // Waited with a countdown, moved, rang the chime, said thanks and asked the clerk to serve.
        {atEarly, "Lot/Visitor at 300,300 shown alpha 255; Seen = 3 (Float)"},
        {atEarly, "sound heard"},
        // The state machine switched on the message and faded to half; the waiting plug-in heard it too.
        {atEarly, "Lot/Clerk at 500,200 shown alpha 128; Served = 1 (Float); Heard = 1 (Float)"},
        // The branch and the wait for its condition.
        {atEarly, "Lot/Door at 700,200 shown alpha 255; Open = 1 (Float); Opened At = 35 (Float)"},
        // Hidden, then revealed; faded away.
        {atEarly, "Lot/Curtain at 160,300 shown alpha 255"},
        {atEarly, "Lot/Ghost at 220,300 hidden alpha 255"},
        {atEarly, "Lot/Sign at 900,100 shown alpha 255"},
        {atEarly, "Lot/Bomb at 800,400 shown alpha 255"},
        {atEarly, "Lot/Lamp at 600,500 shown alpha 255; Lit = 1 (Float)"},
        {atEarly, "Lot/Spawner at 400,600 shown alpha 255"},
        // The floating thanks above where the visitor arrived, and the twinkle the clerk puffed.
        {atEarly, "Effects/CPrintPowerUpTextAI at 300,280 shown alpha 255"},
        {atEarly, "UI/CWorkInProgress at 400,640 shown alpha 255"},
        {atEarly, "path found 192,320 320,320 320,64 704,64 704,320"},
        // Later the effects have run out; the helper stays.
        {atLate, "ticks 240"},
        {atLate, "UI/CWorkInProgress at 400,640 shown alpha 255"},
        {atLate, "sound silent"},
    };
    for (const Expected& e : expected)
        EXPECT_EQ(e.report.count(e.line), 1u) << e.line;
    // The balloon and the crate are gone, and no effect is left.
    for (const std::set<std::string>* report : {&atEarly, &atLate})
        for (const std::string& line : *report) {
            EXPECT_EQ(line.find("Balloon"), std::string::npos) << line;
            EXPECT_EQ(line.find("Crate"), line.find("Crates")) << line;
        }
    for (const std::string& line : atLate)
        EXPECT_NE(line.rfind("Effects/", 0), 0u) << line;

    std::string all;
    for (const std::string& line : atEarly)
        all += line + "\n";
    all += "---\n";
    for (const std::string& line : atLate)
        all += line + "\n";
    std::printf("%s", all.c_str());
}
