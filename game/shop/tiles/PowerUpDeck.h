#pragma once

#include <cstdint>
#include <vector>

// The deck the bin's power-ups are dealt from, one per running level: a shuffled copy of "PowerUp Tiles List" that
// keeps the money paid out by coins close to the average of a whole deck. It is empty when a level starts.
class CPowerUpDeck {
public:
    // The next power-up style: a full deck is dealt when it runs out, and before each deal the deck is leaned
    // toward coins or away from them, whichever brings the coins drawn so far back to the deck's average. 0 when
    // "PowerUp Tiles List" is empty.
    int32_t Draw();
    // Moves the last entry that pays (or the last that does not) to the end, where the next deal takes it.
    void Rebalance();
    void Clear();

    const std::vector<int32_t>& GetStyles() const { return m_Styles; }
    uint32_t GetDrawnCount() const { return m_DrawnCount; }

private:
    void Refill();

    // Tile style library indices; the next one to deal is the last.
    std::vector<int32_t> m_Styles;
    uint32_t m_DrawnCount = 0;
    float m_DrawnCoinSum = 0.0f;
    float m_DeckAverage = 0.0f;
};

// The running level's deck (a deck of the process's own when no level is held) dealt once.
int32_t DrawPowerUpStyle();
