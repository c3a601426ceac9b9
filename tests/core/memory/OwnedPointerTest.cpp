/*
 * Checks that ReplaceOwned puts the new pointer in the member before it deletes the old object,
 * and deletes that object once. A Held adds a line to a shared log from its destructor, so the log
 * shows how many objects went and what the member pointed to at that moment.
 */
#include "core/memory/OwnedPointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records its own end and what its owner's member held at that moment.
struct Held {
    Held(std::string name, Held*& member, std::vector<std::string>& log) : m_Name(std::move(name)), m_Member(member), m_Log(log) {}
    ~Held() { m_Log.push_back(m_Name + " goes while the member holds " + (m_Member ? m_Member->m_Name : "nothing")); }
    std::string m_Name;
    // A reference to the owner's pointer, not a copy, so the destructor reads the value of the
    // moment.
    Held*& m_Member;
    std::vector<std::string>& m_Log;
};

} // namespace

TEST(ReplaceOwned, DeletesTheOldObjectOnceAfterTheNewOneIsInPlace)
{
    std::vector<std::string> log;
    Held* member = nullptr;
    ReplaceOwned(member, new Held("first", member, log));
    EXPECT_TRUE(log.empty()) << "nothing was held before";

    ReplaceOwned(member, new Held("second", member, log));
    EXPECT_EQ(log, std::vector<std::string>{"first goes while the member holds second"});

    Held* const second = member;
    ReplaceOwned(member, second);
    EXPECT_EQ(log.size(), 1u) << "putting back what is held deletes nothing";

    ReplaceOwned(member);
    EXPECT_EQ(member, nullptr);
    EXPECT_EQ(log.back(), "second goes while the member holds nothing");
    EXPECT_EQ(log.size(), 2u);
}
