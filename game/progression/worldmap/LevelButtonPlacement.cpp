/*
 * Works out a ring position for each level from its period's marker and applies it to the
 * level-select layout, by moving the level's marker or adding a clone. The world map window looks
 * its buttons up in its layout as "Level000", "Level001" and so on, so clones serve it only if the
 * marker to clone has the ID "Level" and this has run before the window is built.
 */
#include "game/progression/worldmap/LevelButtonPlacement.h"

#include "core/localisation/LocalizableText.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/periods/Period.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/rules/Rules.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

CLocalizableText g_LevelTitle("Level");

// In radians; double, as the ring of level buttons is laid out in double.
constexpr double kOneDegree = 0.017453292;

} // namespace

void PlaceLevelButtonsOnPeriods()
{
    const CRules& rules = GetRules();
    CFrameOverlayOptions* const layout = rules.GetLevelSelectLayout();
    CLevelSet* const levels = FindLevelSet();
    if (!rules.m_ResetLevelSelectPositionsOnStartup || !rules.m_PositionMarkerToClone || !layout || !levels)
        return;
    CObjectArrayTemplate<CPeriod>& periods = *GetPeriodArray();
    // Counts the levels placed so far around each period, indexed by period. A negative count is
    // raised to 0, as it would otherwise become a huge size.
    std::vector<int32_t> placed(static_cast<size_t>(std::max<int64_t>(periods.GetCount(), 0)), 0);
    const auto radius = static_cast<double>(rules.m_PeriodRadius);
    for (int32_t i = 0; i < levels->GetCount(); ++i) {
        const int32_t period = levels->GetLevel(i)->m_Period;
        // A level skipped here or for want of a town marker takes no place on a ring, because the
        // counter only goes up further down.
        if (period < 0 || period >= static_cast<int32_t>(placed.size()))
            continue;
        const auto* const town =
            dynamic_cast<const CFrameOverlayPositionMarker*>(layout->FindPositionMarker(periods.GetItemName(period)));
        if (!town)
            continue;
        int32_t& counter = placed[static_cast<size_t>(period)];
        // For a radius of 100, an angle of 30 and a town at (400, 300), the period's third level
        // has counter 2 and so 60 degrees. Its offsets 50 and 86.6 are cut to whole pixels, giving
        // (450, 386). As y grows downwards, positive angles run clockwise.
        const double angle = static_cast<double>(rules.m_AngleBetweenLevels) * counter * kOneDegree;
        ++counter;
        const int32_t x = town->m_Position.m_X + static_cast<int32_t>(radius * std::cos(angle));
        const int32_t y = town->m_Position.m_Y + static_cast<int32_t>(radius * std::sin(angle));

        std::unique_ptr<CFrameOverlayPositionMarker> clone(
            static_cast<CFrameOverlayPositionMarker*>(rules.m_PositionMarkerToClone->Clone()));
        // The ID carries the 0-based index and the title the 1-based number: index 3 gives an ID
        // ending in "003" and a title ending in "4".
        clone->m_ID.Format("%s%03d", rules.m_PositionMarkerToClone->m_ID.GetText(), i);
        CJString title;
        title.Format("%s %d", g_LevelTitle.GetString().GetText(), i + 1);
        clone->m_Title.SetSource(title);
        clone->m_Title.Register();
        if (auto* const existing =
                dynamic_cast<CFrameOverlayPositionMarker*>(layout->FindPositionMarker(clone->m_ID.GetText()))) {
            // Only the position changes; the marker already in the layout keeps its own title and
            // look. The clone served just for its ID here and is freed on leaving this pass.
            existing->m_Position = CRect::CPoint{x, y};
            continue;
        }
        clone->m_Position = CRect::CPoint{x, y};
        // Ownership passes to the layout, so the clone must be released and its position set
        // beforehand.
        layout->AppendOverlay(clone.release());
    }
}
