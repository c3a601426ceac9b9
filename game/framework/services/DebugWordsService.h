#pragma once

#include "core/services/Service.h"

// The hidden debug mode: its typed debug words, registered when the game object is made, and the level completion
// they can force.
class CDebugWordsService {
public:
    virtual ~CDebugWordsService() = default;
    // The cheat words only when the option gate allows them.
    virtual void Register(bool withCheatWords) = 0;
    // Whether a forced level completion is pending: what is discovered meanwhile stays out of the player's profile.
    virtual bool IsForcedLevelCompletionPending() const = 0;
    // With the forced completion: the level is to fail (its revenue becomes 0).
    virtual bool IsForcedFailurePending() const = 0;
    // Customers are checked out perfectly, one per step.
    virtual bool IsPerfectPlayPending() const = 0;
    // The level ended: every request of the debug mode about it is dropped.
    virtual void ClearLevelRequests() = 0;
};

// What the game does while nothing stands behind the service. A test derives from it to answer only what it needs.
class CNoDebugWords : public CDebugWordsService {
public:
    void Register(bool) override {}
    bool IsForcedLevelCompletionPending() const override { return false; }
    bool IsForcedFailurePending() const override { return false; }
    bool IsPerfectPlayPending() const override { return false; }
    void ClearLevelRequests() override {}
};

CService<CDebugWordsService>& GetDebugWordsService();
