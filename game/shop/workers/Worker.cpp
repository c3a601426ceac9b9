/*
 * Gives every worker a style sheet chosen by index from the shared library, and works out which
 * way a worker moves. The index is a listed property backed by that same library.
 */
#include "game/shop/workers/Worker.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/shop/workers/WorkerStyleSheet.h"

#include <cmath>

namespace {

void RegisterWorker(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Worker Style Sheet", TATTERLY_MEMBER(CWorker, m_WorkerStyleSheet),
                                             GetWorkerStyleSheetArray(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CWorker, CUpgradableSpriteAI, 1.0f, &RegisterWorker)

CWorkerStyleSheet* CWorker::GetStyleSheet() const
{
    CObjectArrayTemplate<CWorkerStyleSheet>& sheets = *GetWorkerStyleSheetArray();
    // The fallback to entry 0 below needs at least one entry, so the empty library is dealt with
    // first.
    if (sheets.GetCount() == 0)
        return nullptr;
    // With three sheets, indices 0 to 2 are used as they are, while -1 and 3 both give sheet 0.
    const bool inRange = m_WorkerStyleSheet >= 0 && m_WorkerStyleSheet < static_cast<int32_t>(sheets.GetCount());
    return sheets.GetAt(inRange ? m_WorkerStyleSheet : 0);
}

CFPoint CWorker::DirectionOfMove(const CFPoint& before, const CFPoint& after)
{
    // A move from (0, 0) to (3, 4) has length 5 and gives (0.6, 0.8). The length test below keeps
    // a standing worker from dividing by zero.
    const float dx = after.m_X - before.m_X;
    const float dy = after.m_Y - before.m_Y;
    const float length = std::sqrt(dx * dx + dy * dy);
    return length > 0.0f ? CFPoint{dx / length, dy / length} : CFPoint{};
}
