/*
 * Deals power-up styles from a shuffled list while steering the average coin payout. Draw refills
 * an empty deck, lets Rebalance pick which kind of entry comes last, then takes that last entry
 * and adds it to the running totals. Refilling keeps those totals, so the steering spans several
 * decks until Clear resets everything.
 */
#include "game/shop/tiles/PowerUpDeck.h"

#include "core/math/Random.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/PowerUpTile.h"

#include <algorithm>
#include <utility>

namespace {

float CoinValueOf(int32_t style)
{
    const CPowerUpTile* const powerUp = FindPowerUpTile(style);
    return powerUp ? powerUp->GetCoinValue() : 0.0f;
}

} // namespace

void CPowerUpDeck::Refill()
{
    const CGridGameOptions& options = *GetGridGameOptions();
    m_Styles.clear();
    float sum = 0.0f;
    for (int32_t i = 0; i < options.m_PowerUpTiles.GetCount(); ++i) {
        m_Styles.push_back(options.m_PowerUpTiles[i]);
        sum += CoinValueOf(options.m_PowerUpTiles[i]);
    }
    // Taken once the copy is complete; it bounds the shuffle and guards the division against an
    // empty list.
    const auto count = static_cast<uint32_t>(m_Styles.size());
    for (uint32_t i = 0; i < count; ++i)
        std::swap(m_Styles[i], m_Styles[GetLogicRandom().Next(count)]);
    m_DeckAverage = count > 0 ? sum / static_cast<float>(count) : 0.0f;
}

void CPowerUpDeck::Rebalance()
{
    // The first draw has no average to compare, so the shuffle alone decides it.
    if (m_DrawnCount == 0 || m_Styles.empty())
        return;
    const float drawn = m_DrawnCoinSum / static_cast<float>(m_DrawnCount);
    if (m_DeckAverage == drawn)
        return;
    // Coins paid more than a deck's share so far: the next deal is one that pays nothing, and the other way round.
    const bool wantCoin = drawn < m_DeckAverage;
    // Say a deck of five holds one coin worth 10, an average of 2. After a first draw that pays
    // nothing, the drawn average is 0, so the coin moves to the end. If no entry of the wanted
    // kind is left, the order stays as it is.
    for (size_t i = m_Styles.size(); i-- > 0;) {
        if ((CoinValueOf(m_Styles[i]) > 0.0f) != wantCoin)
            continue;
        const int32_t style = m_Styles[i];
        m_Styles.erase(m_Styles.begin() + static_cast<std::ptrdiff_t>(i));
        m_Styles.push_back(style);
        return;
    }
}

int32_t CPowerUpDeck::Draw()
{
    if (m_Styles.empty())
        Refill();
    // A list with nothing to deal gives no power-up rather than reading past an empty deck.
    if (m_Styles.empty())
        return 0;
    Rebalance();
    const int32_t style = m_Styles.back();
    m_Styles.pop_back();
    ++m_DrawnCount;
    m_DrawnCoinSum += CoinValueOf(style);
    return style;
}

void CPowerUpDeck::Clear()
{
    *this = CPowerUpDeck();
}

int32_t DrawPowerUpStyle()
{
    // Lives as long as the process, so its totals carry over between calls made without a level.
    static CPowerUpDeck s_DeckWithoutLevel;
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    return (level ? level->GetRun().GetPowerUpDeck() : s_DeckWithoutLevel).Draw();
}
