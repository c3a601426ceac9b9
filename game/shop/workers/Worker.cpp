#include "game/shop/workers/Worker.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "game/shop/workers/WorkerStyleSheet.h"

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
    if (sheets.GetCount() == 0)
        return nullptr;
    const bool inRange = m_WorkerStyleSheet >= 0 && m_WorkerStyleSheet < static_cast<int32_t>(sheets.GetCount());
    return sheets.GetAt(inRange ? m_WorkerStyleSheet : 0);
}
