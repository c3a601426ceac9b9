#pragma once

#include "core/messages/Message.h"
#include "game/framework/services/DebugWordsService.h"
#include "game/framework/sprites/SpriteAI.h"

#include <string>
#include <vector>

// The hidden debug mode as the test sets it: whether a forced level completion is pending.
class CForcedCompletion final : public CNoDebugWords {
public:
    bool IsForcedLevelCompletionPending() const override { return m_Pending; }
    bool m_Pending = false;
};

// The message types the sprite hears, in order.
class CHearingAI final : public CSpriteAI {
public:
    explicit CHearingAI(std::vector<std::string>& log) : m_Log(log) {}
    CClassInfo* GetClassInfo() const override { return CSpriteAI::SGetClassInfo(); }
    void Update(const CSpriteAIUpdateRecord&) override {}
    void OnMessage(CMessage& message) override { m_Log.push_back(CMessage::GetTypeName(message.GetType())); }

private:
    std::vector<std::string>& m_Log;
};
