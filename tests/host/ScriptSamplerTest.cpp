// The script library end to end: the game, started through StartGame on the headless back ends, reads the sample
// playfield "Script Sampler" from its content and runs its scripts on the test clock.
#include "core/strings/JString.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/Game.h"
#include "game/framework/display/OverlaySpriteAI.h"
#include "game/framework/display/PrintPlugInDrawDots.h"
#include "game/framework/frameselectors/FrameSelector.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/plugins/effects/SpritePlugInDisplayValue.h"
#include "game/framework/plugins/flow/SpritePlugInWaitXSeconds.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariable.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"
#include "game/framework/sprites/SpriteList.h"

#include "GameInAFork.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/system/Clock.h"

#include <gtest/gtest.h>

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

// The number of a frame in the sequence of that name, or -1.
int32_t FrameNumberIn(const CJString& sequenceName, const CFrame* frame)
{
    CSequence* const sequence = FindSequenceById(GetSequenceList().Find(sequenceName.GetText(), -1));
    for (int32_t i = 0; sequence && i < sequence->GetCount(); ++i)
        if (sequence->GetFrame(i) == frame)
            return i;
    return -1;
}

// The printer of a plug-in that shows a value or a countdown, or null.
const CPrintPlugIn* PrinterOf(const CSpritePlugIn* plugIn)
{
    if (const auto* const display = dynamic_cast<const CSpritePlugInDisplayValue*>(plugIn))
        return display->m_Display;
    if (const auto* const wait = dynamic_cast<const CSpritePlugInWaitXSeconds*>(plugIn))
        return wait->m_CountdownDisplay;
    return nullptr;
}

// The picture each dot printer among the sprite's plug-ins draws its dots with: " dots <image> <frame>", the frame
// counted in the image's sequence (-1 for a picture of the frame list).
void DescribeDots(CSprite* sprite, std::ostringstream& out)
{
    const CSpritePlugInSimultaneous& plugIns = sprite->GetPlugIns();
    for (int32_t i = 0; i < plugIns.GetChildCount(); ++i) {
        const auto* const dots = dynamic_cast<const CPrintPlugInDrawDots*>(PrinterOf(plugIns.GetChild(i)));
        if (!dots || !dots->m_DotImage)
            continue;
        CJString image;
        dots->m_DotImage->GetImageName(image);
        const CFrame* const frame = dots->m_DotImage->GetFrame(sprite);
        out << "; dots " << image.GetText() << " " << (frame ? FrameNumberIn(image, frame) : -2);
    }
}

// One line per sprite of a layer, after the look's name: the sprite's name (or its AI's class when it has none),
// where it stands, whether and how it shows, its frame when it has a sequence, its dots, its overlay's clock, and its
// variables as "name = value (type)".
void DescribeLayer(const std::string& look, const CPlayfield& playfield, const char* layerName,
                   std::ostringstream& out)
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
        out << look << " " << layerName << "/" << name << " at " << Format("%g", sprite->GetPosition().m_X) << ","
            << Format("%g", sprite->GetPosition().m_Y) << (sprite->HasFlags(SpriteVisible) ? " shown" : " hidden")
            << " alpha " << static_cast<int>(sprite->GetColor().m_Alpha);
        if (sprite->GetSequenceId() != 0)
            out << " frame " << sprite->GetFrameIndex();
        DescribeDots(sprite, out);
        if (const auto* const overlay = dynamic_cast<const COverlaySpriteAI*>(sprite->GetAI()))
            out << "; overlay showing " << Format("%.2f", overlay->m_NumSecondsShowing) << " s";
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

// The updates the playfield has run, as its clock sprite counts them.
int32_t CountTicks()
{
    CExpressionValue ticks;
    ReadLocalVariable(GetCurrentPlayfield()->FindSpriteByName("Clock"), CJString("Ticks"), ticks);
    return ticks.AsInt();
}

// Points of the 1024 x 768 display where the sample's sprites draw, named for what draws there.
struct Spot {
    const char* name;
    int32_t x;
    int32_t y;
};
constexpr Spot kSpots[] = {
    {"door", 700, 200},      {"clerk", 500, 200},     {"ghost", 220, 300},         {"curtain", 160, 300},
    {"reflection", 900, 300}, {"keeper-dots", 154, 96}, {"rack-hearts", 576, 674}, {"tailor-dot-1", 776, 626},
    {"tailor-dot-2", 792, 626}, {"helper", 374, 640},
};

// What the running game shows of the sample playfield now, and what it has played since the last look, each line
// after the look's name.
std::string DescribeSample(const std::string& look)
{
    std::ostringstream out;
    CPlayfield* const playfield = GetCurrentPlayfield();
    if (!playfield)
        return look + " no playfield\n";
    out << look << " ticks " << CountTicks() << "\n";
    for (const char* layer : {"Lot", "Effects", "UI"})
        DescribeLayer(look, *playfield, layer, out);

    // A walker's way across the floor, round the wall the playfield's grid holds.
    std::vector<CFPoint> path;
    const bool found = playfield->GetMapGrid().FindPathPixels(200.0f, 300.0f, 700.0f, 300.0f, path);
    out << look << " path " << (found ? "found" : "not found");
    for (const CFPoint& point : path)
        out << " " << Format("%g", point.m_X) << "," << Format("%g", point.m_Y);
    out << "\n";

    out << look << " screen";
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    const std::vector<uint32_t> none;
    const std::vector<uint32_t>& shown = device ? device->GetPresentedPicture() : none;
    for (const Spot& spot : kSpots) {
        const size_t at = static_cast<size_t>(spot.y) * 1024 + static_cast<size_t>(spot.x);
        char colour[16] = "none";
        if (at < shown.size())
            std::snprintf(colour, sizeof(colour), "%06x", shown[at] & 0xFFFFFFu);
        out << " " << spot.name << " " << colour;
    }
    out << "\n";

    out << look << " sound " << (HeardSomething() ? "heard" : "silent") << "\n";
    return out.str();
}

// The updates after which the pacer looks at the game, by the name of the time they stand for.
struct Look {
    int32_t update;
    const char* name;
};
constexpr Look kLooks[] = {{16, "0.25s"}, {46, "0.75s"}, {151, "2.5s"}, {241, "4s"}};

// The test's hand in the running game, a sprite of the game's own: the game takes input only between its passes,
// so the pacer moves the test clock on by one step in each update (17, 17 and 16 ms in turn, 1/60 s on average),
// and the game runs pass after pass without input. At the first update it puts the sample playfield in play, as the
// level editor chooses one, and starts listening to the sound; after the updates of each look it writes what it
// sees to the report, and ends the game after the last.
class CPacerAI : public CSpriteAI {
public:
    explicit CPacerAI(std::string report) : m_Report(std::move(report)) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }

    // The game updates its own sprites before the playfield: what the pacer sees in an update is the playfield as the
    // updates before left it.
    void Update(const CSpriteAIUpdateRecord&) override
    {
        ++m_Updates;
        for (const Look& look : kLooks)
            if (m_Updates == look.update)
                std::ofstream(m_Report, std::ios::app) << DescribeSample(look.name);
        if (m_Updates == std::end(kLooks)[-1].update)
            std::_Exit(0);
        if (m_Updates == 1) {
            const int32_t index = GetPlayfieldLibrary()->Find("Script Sampler", -1);
            if (index < 0)
                std::_Exit(3);
            SetEditorPlayfieldIndex(index);
            ListenToTheGame();
        }
        platform::AdvanceTestClock(m_Updates % 3 == 0 ? 16 : 17);
    }

private:
    int32_t m_Updates = 0;
    std::string m_Report;
};

// Looks at each pass of the pump, at most `passes` times, for the game object; once it is made, adds the pacer to
// its own sprites. The start-up's waits run on the clock, so each pass moves it on by a frame's time.
void JoinThePacerOnceTheGameIsMade(const std::string& report, int passes)
{
    if (CGame* const game = GetGame()) {
        auto* const pacer = new CSprite;
        pacer->AddAI(new CPacerAI(report));
        game->GetOwnSprites().Append(pacer);
        return;
    }
    if (passes == 0)
        std::_Exit(4);
    platform::AdvanceTestClock(17);
    platform::QueueHeadlessMessage(MakeMessage(platform::MessageKind::EndOfPass));
    platform::QueueHeadlessProbe([report, passes] { JoinThePacerOnceTheGameIsMade(report, passes - 1); });
}

} // namespace

TEST_F(StartGameWithContent, RunsEveryFamilyOfScriptsOfTheSamplePlayfield)
{
    const std::string report = m_Folder / "report.txt";
    // Without the channel picture the game starts a splash sooner. The player has muted the music, so that what the
    // scripts play is heard alone.
    std::filesystem::remove(m_Folder / "Data/Channel.jpg");
    std::ofstream(m_Folder / "Tatterly.CFG") << "[Options]\nMusic Mute=1\n";
    // The sampler plays on its own, over no level: without a level set no shop floor's backdrop is drawn behind it.
    std::filesystem::remove(m_Folder / "Data/Resources/Levels.Object.txt");
    // The intro plays, for the player to skip it as players do.
    KeepTheIntroVideo();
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
                    platform::QueueHeadlessProbe([report] { JoinThePacerOnceTheGameIsMade(report, 2000); });
                }),
                testing::ExitedWithCode(0), "");

    std::set<std::string> seen;
    std::istringstream in(ReadWholeFile(report));
    for (std::string line; std::getline(in, line);)
        seen.insert(line);

    const char* const expected[] = {
        // The playfield ran one update per frame of the test clock.
        "0.25s ticks 15",
        "0.75s ticks 45",
        "2.5s ticks 150",
        "4s ticks 240",
        // Variables: set, read from another sprite, moved over a second; the level's number, the upgrades and what
        // the cursor drags through the game's services; a foreign variable set by the crate's trigger.
        "0.25s Lot/Keeper at 160,120 shown alpha 255 frame 0; dots Twinkle 0; Lives = 3 (Float); Level = 1 (Integer); "
        "Upgraded = 0 (Integer); Dragging = 0 (Integer); Score = 1.83333 (Float)",
        "0.75s Lot/Keeper at 160,120 shown alpha 255 frame 0; dots Twinkle 0; Lives = 3 (Float); Level = 1 (Integer); "
        "Upgraded = 0 (Integer); Dragging = 0 (Integer); Score = 6.83333 (Float); Visited = 1 (Float)",
        "2.5s Lot/Keeper at 160,120 shown alpha 255 frame 0; dots Twinkle 0; Lives = 3 (Float); Level = 1 (Integer); "
        "Upgraded = 0 (Integer); Dragging = 0 (Integer); Score = 10 (Float); Visited = 1 (Float); Crates = 1 (Float)",
        // Waits: the visitor waits half a second with a countdown, then eases to its place, rings the chime, says
        // thanks in a rising text and asks the clerk to serve.
        "0.25s Lot/Visitor at 300,120 shown alpha 255 frame 0",
        "0.75s Lot/Visitor at 300,150.326 shown alpha 255 frame 0; Seen = 3 (Float)",
        "2.5s Lot/Visitor at 300,300 shown alpha 255 frame 0; Seen = 3 (Float)",
        "0.75s sound silent",
        "2.5s sound heard",
        "4s sound silent",
        "2.5s Effects/CPrintPowerUpTextAI at 300,280 shown alpha 255",
        // A state machine switched by the message fades the clerk to half and puffs a twinkle; a wait for the message
        // hears it too.
        "0.75s Lot/Clerk at 500,200 shown alpha 255 frame 0",
        "2.5s Lot/Clerk at 500,200 shown alpha 128 frame 0; Served = 1 (Float); Heard = 1 (Float)",
        "2.5s Effects/CPlayAnimationOnceSpriteAI at 500,200 shown alpha 255 frame 4",
        // A branch on the keeper's score, and a wait for its condition.
        "0.25s Lot/Door at 700,200 shown alpha 255 frame 0; Open = 0 (Float)",
        "0.75s Lot/Door at 700,200 shown alpha 255 frame 0; Open = 1 (Float); Opened At = 35 (Float)",
        // Hidden for half a second, then revealed over half a second; faded out and hidden.
        "0.25s Lot/Curtain at 160,300 hidden alpha 255 frame 0",
        "0.75s Lot/Curtain at 160,300 shown alpha 128 frame 0",
        "2.5s Lot/Curtain at 160,300 shown alpha 255 frame 0",
        "0.25s Lot/Ghost at 220,300 shown alpha 127 frame 0",
        "0.75s Lot/Ghost at 220,300 hidden alpha 255 frame 0",
        // The lamp's animation runs to its end and back to the first frame before its sequence plays over it.
        "0.25s Lot/Lamp at 600,500 shown alpha 255 frame 3",
        "0.75s Lot/Lamp at 600,500 shown alpha 255 frame 0",
        "2.5s Lot/Lamp at 600,500 shown alpha 255 frame 0; Lit = 1 (Float)",
        // Frame selectors: a still frame past the sequence's end shows its last, a frame of the frame list; looping
        // and back-and-forth countdown dots move on with the clock.
        "0.25s Lot/Rack at 600,650 shown alpha 255; dots Twinkle 7; dots Heart Full 0",
        "0.25s Lot/Tailor at 800,650 shown alpha 255; dots Twinkle 3; dots Twinkle 3",
        "0.75s Lot/Tailor at 800,650 shown alpha 255; dots Twinkle 0; dots Twinkle 4",
        "2.5s Lot/Tailor at 800,650 shown alpha 255; dots Twinkle 5; dots Twinkle 4",
        // Display AIs: the work-in-progress box the spawner made, a layout overlay that counts its time.
        "0.25s Lot/Balloon at 820,600 shown alpha 255",
        "0.75s UI/CWorkInProgress at 400,640 shown alpha 255",
        "4s UI/CWorkInProgress at 400,640 shown alpha 255",
        "4s UI/Mirror at 900,300 shown alpha 255; overlay showing 4.00 s",
        // The trigger on the bomb's timer tells the crate it is destroyed; the crate is still there before.
        "0.75s Lot/Crate at 850,400 shown alpha 255 frame 0",
        // The path grid the playfield's file holds: a walker's way round the wall.
        "2.5s path found 192,320 320,320 320,64 704,64 704,320",
        // The display: the faded clerk, the hidden ghost, the revealing curtain, the sprite inside the mirror's
        // layout, the dots (the countdown's row stays put as it shortens) and the helper's box.
        "0.75s screen door d0d0e0 clerk d0d0e0 ghost 000000 curtain 4d4d53 reflection d0d0e0 keeper-dots f8c830 "
        "rack-hearts e02030 tailor-dot-1 f8c830 tailor-dot-2 f8c830 helper ffffff",
        "2.5s screen door d0d0e0 clerk f8c830 ghost 000000 curtain d0d0e0 reflection d0d0e0 keeper-dots f8c830 "
        "rack-hearts e02030 tailor-dot-1 f8c830 tailor-dot-2 000000 helper ffffff",
        "4s screen door d0d0e0 clerk 686870 ghost 000000 curtain d0d0e0 reflection d0d0e0 keeper-dots f8c830 "
        "rack-hearts e02030 tailor-dot-1 000000 tailor-dot-2 000000 helper ffffff",
    };
    for (const char* line : expected)
        EXPECT_EQ(seen.count(line), 1u) << line;

    // The balloon's two seconds are up, the destroyed crate has deleted itself, and the effects have run out.
    for (const std::string& line : seen) {
        EXPECT_NE(line.rfind("2.5s Lot/Balloon", 0), 0u) << line;
        EXPECT_NE(line.rfind("2.5s Lot/Crate", 0), 0u) << line;
        EXPECT_NE(line.rfind("4s Effects/", 0), 0u) << line;
    }
}
