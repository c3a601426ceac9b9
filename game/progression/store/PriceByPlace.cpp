/*
 * Builds the sentence that lists an offer's price at each place of its slot. It first rules out
 * the cases with nothing to compare, then joins one clause per place from the localised templates
 * below and marks the place asked about.
 */
#include "game/progression/store/PriceByPlace.h"

#include "core/localisation/LocalizableText.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <algorithm>
#include <cmath>

namespace {

CLocalizableText g_PriceByPlace("The price goes by the place:");
CLocalizableText g_PriceAtFirstPlace(" $%s[Price] at the %s[Ordinal] %s[Station]");
CLocalizableText g_PriceAtLaterPlace(", $%s[Price] at the %s[Ordinal]");
CLocalizableText g_ThisPlace(" (this one)");
CLocalizableText g_First("first");
CLocalizableText g_Second("second");
CLocalizableText g_Third("third");
CLocalizableText g_Fourth("fourth");

// A slot has at most four places (a station instance runs from 0 to 3).
constexpr uint32_t kMostPlaces = 4;

// Does no range check: the instance must be below kMostPlaces, which the caller's cap on the
// number of places ensures.
const CLocalizableText& Ordinal(uint32_t instance)
{
    static const CLocalizableText* const ordinals[kMostPlaces] = {&g_First, &g_Second, &g_Third, &g_Fourth};
    return *ordinals[instance];
}

// The slot's name as the sentence says it: "Sewing Table" is "sewing table".
CJString StationWords(int32_t slot)
{
    CJString name(GetUpgradeSlotArray()->GetItemName(slot));
    name.MakeLower();
    return name;
}

} // namespace

CJString DescribePriceByPlace(const CUpgrade& offer, int32_t slot, uint32_t instance)
{
    // A slot of 0 or less is never looked up and gives the empty text.
    const CUpgradeSlot* const place = slot > 0 ? GetUpgradeSlotArray()->GetAt(slot) : nullptr;
    if (!place || offer.IsAssistant())
        return CJString();
    // The cap keeps every index within the four ordinals. With a count of 0 or 1 the loop below
    // does not run, so the text stays empty.
    const uint32_t places = std::min(place->m_MaxCount, kMostPlaces);
    bool differs = false;
    for (uint32_t i = 1; i < places; ++i)
        differs = differs || offer.GetCost(static_cast<int32_t>(i)) != offer.GetCost(0);
    if (!differs)
        return CJString();
    CJString text = g_PriceByPlace.GetString();
    // Costs of 50, 75 and 75 with instance 1 give " $50 at the first sewing table", then ", $75 at
    // the second (this one)", then ", $75 at the third". Only the first clause names the station.
    for (uint32_t i = 0; i < places; ++i) {
        CTextSubstitutionList words;
        words.AddInt("%s[Price]", static_cast<int32_t>(std::lround(offer.GetCost(static_cast<int32_t>(i)))));
        words.AddString("%s[Ordinal]", Ordinal(i).GetString(), 0);
        words.AddString("%s[Station]", StationWords(slot), 0);
        text.Append(words.Apply(i == 0 ? g_PriceAtFirstPlace.GetString() : g_PriceAtLaterPlace.GetString()));
        if (i == instance)
            text.Append(g_ThisPlace.GetString());
    }
    text.Append(".");
    return text;
}
