#include "core/input/KeyboardState.h"
#include "core/strings/JString.h"
#include "object/commands/CheatWordRegistry.h"
#include "object/commands/Command.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

std::map<std::string, int> g_Runs;

class CRecordingCommand : public CCommand {
public:
    explicit CRecordingCommand(const char* word) : m_Word(word) {}
    void Execute() override { ++g_Runs[m_Word]; }

private:
    std::string m_Word;
};

void RunTatterdemalion()
{
    ++g_Runs["tatterdemalion"];
}

// The words of these tests, registered once for the process as the game registers its own.
void RegisterWords()
{
    static const bool registered = [] {
        CCheatWordRegistry& registry = GetCheatWordRegistry();
        for (const char* word : {"Plume", "Cap", "Cape", "Aab"})
            registry.Register(CJString(word), new CRecordingCommand(word));
        registry.RegisterFunction("tatterdemalion", &RunTatterdemalion);
        return true;
    }();
    (void)registered;
}

// Types through the keyboard, as the message pump does, and answers what reached the ring.
std::string Type(const std::string& text)
{
    CKeyboardState& keyboard = GetKeyboardInput();
    std::string ring;
    for (const char character : text) {
        keyboard.AddTypedCode(static_cast<unsigned char>(character));
        ring += static_cast<char>(keyboard.GetTypedCode());
    }
    return ring;
}

TEST(CheatWordRegistry, TypedWordsRunTheirCommandsAtTheirLastLetter)
{
    RegisterWords();
    EnableCheatWords();
    struct Case {
        const char* typed;
        std::map<std::string, int> runs;
    } const cases[] = {
        {"plume", {{"Plume", 1}}},
        {"PlUmE", {{"Plume", 1}}},
        {"plum", {}},
        {"plux plume", {{"Plume", 1}}},
        {"cape", {{"Cap", 1}, {"Cape", 1}}},
        {"capcap", {{"Cap", 2}}},
        {"aaab", {{"Aab", 1}}},
        {"Tatterdemalion", {{"tatterdemalion", 1}}},
        {"plumeplume", {{"Plume", 2}}},
    };
    for (const Case& c : cases) {
        // A blank matches no word and drops what the previous case left half typed.
        Type(" ");
        g_Runs.clear();
        // No code is consumed: every one still reaches the keyboard ring.
        EXPECT_EQ(Type(c.typed), c.typed);
        EXPECT_EQ(g_Runs, c.runs) << c.typed;
    }
}

TEST(CheatWordRegistry, NothingRunsWhileDisabled)
{
    RegisterWords();
    Type(" ");
    g_Runs.clear();
    DisableCheatWords();
    EXPECT_EQ(Type("plume"), "plume");
    // Letters typed while disabled start no progress that a later letter could complete.
    Type("plum");
    EnableCheatWords();
    Type("e");
    EXPECT_TRUE(g_Runs.empty());
    Type("plume");
    EXPECT_EQ(g_Runs["Plume"], 1);
}

} // namespace
