#include "core/lists/ListIdPool.h"

#include "core/timing/Timing.h"

namespace {

void FreeListIdStorage()
{
    GetListIdPool().FreeStorage();
}

// Ids given back after this has run go on a fresh stack, which the process then keeps to its end.
CAtExitCall g_FreeListIdStorageAtExit(&FreeListIdStorage);

} // namespace

int32_t CListIdPool::Allocate()
{
    const uint32_t freed = m_FreedIds.GetCount();
    if (freed == 0)
        return m_NextId++;
    const int32_t id = m_FreedIds[freed - 1];
    m_FreedIds.RemoveAt(freed - 1);
    return id;
}

void CListIdPool::Release(int32_t id)
{
    if (id < 0)
        return;
    if (id == m_NextId - 1)
        m_NextId = id;
    else
        m_FreedIds.Add(id);
}

CListIdPool& GetListIdPool()
{
    static CListIdPool* const pool = new CListIdPool;
    return *pool;
}
