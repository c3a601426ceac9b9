// The customer deck of the running level: which customer styles are still to come.
#include "game/shop/level/LevelOptions.h"

#include "core/math/Random.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/periods/Period.h"

#include <algorithm>
#include <utility>
#include <vector>

// A whitelist replaces the period's styles outright, and the blacklist is then not consulted.
// Otherwise the deck is the period's styles without the blacklisted ones: styles 1, 2, 2, 3 with 2
// blacklisted give 1, 3. Duplicates are kept, so a style listed twice is dealt twice.
void CLevelOptions::RefillCustomerDeck()
{
    std::vector<int32_t>& deck = GetRun().GetCustomerDeck();
    deck.clear();
    if (m_CustomerStylesWhitelist.GetCount() > 0) {
        for (int32_t i = 0; i < m_CustomerStylesWhitelist.GetCount(); ++i)
            deck.push_back(m_CustomerStylesWhitelist[i]);
    } else {
        // An m_Period outside the array gives a null period, the loop below does not run, and the
        // deck stays empty.
        CObjectArrayTemplate<CPeriod>& periods = *GetPeriodArray();
        const CPeriod* const period =
            m_Period >= 0 && m_Period < static_cast<int32_t>(periods.GetCount()) ? periods.GetAt(m_Period) : nullptr;
        for (int32_t i = 0; period && i < period->m_CustomerStyles.GetCount(); ++i) {
            const int32_t style = period->m_CustomerStyles[i];
            bool blocked = false;
            for (int32_t j = 0; j < m_CustomerStylesBlacklist.GetCount() && !blocked; ++j)
                blocked = m_CustomerStylesBlacklist[j] == style;
            if (!blocked)
                deck.push_back(style);
        }
    }
    const auto count = static_cast<uint32_t>(deck.size());
    for (uint32_t i = 0; i < count; ++i)
        std::swap(deck[i], deck[GetLogicRandom().Next(count)]);
}

// Gives a position in the deck, not a style. With 4, 7, 2 in the deck and a customer of style 4 on
// the floor, the answer is 1. It is -1 both for an empty deck and when every style left is already
// on the floor.
int32_t CLevelOptions::FindStyleNotOnFloor() const
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    const CPlayfieldLayer* const layer = playfield ? playfield->FindLayer("Customers") : nullptr;
    const CSpriteList* const sprites = layer ? &layer->GetSprites() : nullptr;
    // A level never begun has dealt nothing.
    if (!m_Run)
        return -1;
    const std::vector<int32_t>& deck = m_Run->GetCustomerDeck();
    for (size_t position = 0; position < deck.size(); ++position) {
        bool onFloor = false;
        for (int32_t i = 0; sprites && i < sprites->GetCount() && !onFloor; ++i) {
            const auto* const customer = sprites->At(i) ? dynamic_cast<const CCustomer*>(sprites->At(i)->GetAI()) : nullptr;
            onFloor = customer && customer->m_CustomerStyleSheet == deck[position];
        }
        if (!onFloor)
            return static_cast<int32_t>(position);
    }
    return -1;
}

int32_t CLevelOptions::TakeNextCustomerStyle()
{
    // The refill works on this same vector, so the reference also shows the new deck.
    std::vector<int32_t>& deck = GetRun().GetCustomerDeck();
    if (deck.empty())
        RefillCustomerDeck();
    // A level whose whitelist and period give no style has nobody left to send.
    if (deck.empty())
        return -1;
    // When every remaining style is already on the floor, -1 becomes 0 and the front style is sent
    // again.
    const int32_t position = std::max(FindStyleNotOnFloor(), 0);
    const int32_t style = deck[static_cast<size_t>(position)];
    deck.erase(deck.begin() + position);
    return style;
}
