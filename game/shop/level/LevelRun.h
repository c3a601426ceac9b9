#pragma once

#include "game/shop/tiles/PowerUpDeck.h"
#include "game/progression/profiles/DaySavings.h"

#include <cstdint>
#include <vector>

class CCustomer;

// What a begun level keeps while it runs and no file stores: the decks its customers and power-ups are dealt from,
// the hidden debug mode's requests to it and the customer its perfect play treated last, and the rewards its returns
// station's check gave. The
// level being played owns one from its start, so nothing of one run reaches the next: a level begun again starts
// with a fresh run, without the rewards of the run before.
class CLevelRun {
public:
    // Customer style sheet indices still to be sent, the next one last.
    std::vector<int32_t>& GetCustomerDeck() { return m_CustomerDeck; }
    const std::vector<int32_t>& GetCustomerDeck() const { return m_CustomerDeck; }
    // The returns bin's power-ups still to be dealt.
    CPowerUpDeck& GetPowerUpDeck() { return m_PowerUpDeck; }
    // Only compared with: that customer may have left the floor since.
    const CCustomer* GetLastPerfectlyServed() const { return m_LastPerfectlyServed; }
    void SetLastPerfectlyServed(const CCustomer* customer) { m_LastPerfectlyServed = customer; }
    // The returns station's reward check reached its first (second) line in this run; the end of the level and
    // the play record read them here.
    bool IsFirstReturnRewardAchieved() const { return m_FirstReturnRewardAchieved; }
    bool IsSecondReturnRewardAchieved() const { return m_SecondReturnRewardAchieved; }
    void SetFirstReturnRewardAchieved() { m_FirstReturnRewardAchieved = true; }
    void SetSecondReturnRewardAchieved() { m_SecondReturnRewardAchieved = true; }

    // What the level's win did for the player's savings, as its end recorded it; the end-of-level screen tells it.
    EDaySavings GetDaySavings() const { return m_DaySavings; }
    void SetDaySavings(EDaySavings savings) { m_DaySavings = savings; }

    // The debug mode's requests: end the level at once (a failure too when asked), and serve every customer perfectly.
    // The end of the level drops them.
    bool IsFinishRequested() const { return m_FinishRequested; }
    bool IsFailRequested() const { return m_FailRequested; }
    bool IsPerfectPlayRequested() const { return m_PerfectPlayRequested; }
    void RequestFinish() { m_FinishRequested = true; }
    void RequestFailure() { m_FinishRequested = m_FailRequested = true; }
    void RequestPerfectPlay() { m_PerfectPlayRequested = true; }
    void ClearDebugRequests() { m_FinishRequested = m_FailRequested = m_PerfectPlayRequested = false; }

private:
    std::vector<int32_t> m_CustomerDeck;
    CPowerUpDeck m_PowerUpDeck;
    const CCustomer* m_LastPerfectlyServed = nullptr;
    bool m_FirstReturnRewardAchieved = false;
    bool m_SecondReturnRewardAchieved = false;
    EDaySavings m_DaySavings = EDaySavings::Added;
    bool m_FinishRequested = false;
    bool m_FailRequested = false;
    bool m_PerfectPlayRequested = false;
};
