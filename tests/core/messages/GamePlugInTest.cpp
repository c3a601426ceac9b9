#include "core/messages/GamePlugIn.h"

#include "core/messages/Message.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A plug-in that records its calls in a shared log and answers as told; it may act during the call.
class CLoggingPlugIn : public CGamePlugIn {
public:
    CLoggingPlugIn(std::vector<std::string>& log, std::string name, bool answer = false)
        : m_Log(log), m_Name(std::move(name)), m_Answer(answer)
    {
    }

    // The action may destroy this plug-in: nothing of it is read after the action.
    bool HandleMessage(CMessage&) override
    {
        m_Log.push_back(m_Name);
        const bool answer = m_Answer;
        if (m_Action)
            std::exchange(m_Action, nullptr)();
        return answer;
    }

    std::function<void()> m_Action;

private:
    std::vector<std::string>& m_Log;
    std::string m_Name;
    bool m_Answer;
};

TEST(GamePlugInList, BroadcastCallsEveryPlugInInOrderAndOrsTheAnswers)
{
    struct Case {
        std::vector<bool> answers;
        bool expected;
    } const cases[] = {
        {{}, false},
        {{false, false, false}, false},
        {{true, false, true}, true},
        {{false, false, true}, true},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        std::vector<std::unique_ptr<CLoggingPlugIn>> plugIns;
        std::vector<std::string> names;
        for (size_t i = 0; i < c.answers.size(); ++i) {
            names.push_back(std::to_string(i));
            plugIns.push_back(std::make_unique<CLoggingPlugIn>(log, names.back(), c.answers[i]));
        }
        CMessage message("Test Broadcast");
        EXPECT_EQ(GetGamePlugInList().Broadcast(message), c.expected);
        EXPECT_EQ(log, names);
    }
}

class CRecorder {
public:
    bool OnMessage(CMessage& message)
    {
        m_Types.push_back(message.GetType());
        return true;
    }
    std::vector<int32_t> m_Types;
};

TEST(GamePlugInObjectFunction, PassesItsTypeOrEveryTypeToTheOwner)
{
    CRecorder owner;
    const int32_t typed = CCharacterTypedMessage::GetTypeId();
    const int32_t sound = CPlaySoundMessage::GetTypeId();
    CGamePlugInObjectFunction<CRecorder> onlyTyped(&owner, &CRecorder::OnMessage, typed);

    CPlaySoundMessage soundMessage(CJString("Bell"));
    EXPECT_FALSE(onlyTyped.HandleMessage(soundMessage));
    CCharacterTypedMessage typedMessage(13);
    EXPECT_TRUE(GetGamePlugInList().Broadcast(typedMessage));
    EXPECT_EQ(owner.m_Types, std::vector<int32_t>{typed});

    CRecorder everything;
    CGamePlugInObjectFunction<CRecorder> all(&everything, &CRecorder::OnMessage, -1);
    EXPECT_TRUE(GetGamePlugInList().Broadcast(soundMessage));
    EXPECT_TRUE(GetGamePlugInList().Broadcast(typedMessage));
    EXPECT_EQ(everything.m_Types, (std::vector<int32_t>{sound, typed}));
}

TEST(GamePlugInList, APlugInLeavesTheListWhenDestroyed)
{
    std::vector<std::string> log;
    auto gone = std::make_unique<CLoggingPlugIn>(log, "gone", true);
    CLoggingPlugIn stays(log, "stays");
    gone.reset();
    CMessage message("Test Broadcast");
    EXPECT_FALSE(GetGamePlugInList().Broadcast(message));
    EXPECT_EQ(log, std::vector<std::string>{"stays"});
}

TEST(GamePlugInList, BroadcastSurvivesPlugInsMadeAndDestroyedByHandlers)
{
    std::vector<std::string> log;
    auto a = std::make_unique<CLoggingPlugIn>(log, "a");
    auto b = std::make_unique<CLoggingPlugIn>(log, "b");
    auto c = std::make_unique<CLoggingPlugIn>(log, "c");
    auto d = std::make_unique<CLoggingPlugIn>(log, "d");
    std::unique_ptr<CLoggingPlugIn> late;
    CMessage message("Test Broadcast");

    // b destroys itself and d, and makes a new plug-in: c still comes next, d and the new one are not called.
    b->m_Action = [&] {
        b.reset();
        d.reset();
        late = std::make_unique<CLoggingPlugIn>(log, "late");
    };
    GetGamePlugInList().Broadcast(message);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    // c destroys a, which was called before it; nothing is skipped or called twice.
    log.clear();
    c->m_Action = [&] { a.reset(); };
    GetGamePlugInList().Broadcast(message);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c", "late"}));

    // A handler that broadcasts in turn, and destroys a plug-in the outer walk has yet to reach.
    log.clear();
    c->m_Action = [&] {
        CMessage inner("Test Inner Broadcast");
        GetGamePlugInList().Broadcast(inner);
        late.reset();
    };
    GetGamePlugInList().Broadcast(message);
    EXPECT_EQ(log, (std::vector<std::string>{"c", "c", "late"}));
}

} // namespace
