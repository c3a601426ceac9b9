#pragma once

#include "core/memory/ArrayPOD.h"

#include <cstdint>

// The ids of named lists: a counter and a stack of ids given back. An id given back just below the counter lowers
// the counter instead, so a list made and destroyed in a loop keeps reusing one id.
class CListIdPool {
public:
    CListIdPool() = default;
    CListIdPool(const CListIdPool&) = delete;
    CListIdPool& operator=(const CListIdPool&) = delete;

    // The top of the stack of given-back ids, else the counter's next value.
    int32_t Allocate();
    void Release(int32_t id);
    // Gives the stack's block back to the pool; the ids on it are forgotten.
    void FreeStorage() { m_FreedIds.Free(); }

private:
    int32_t m_NextId = 0;
    CArrayPOD<int32_t> m_FreedIds;
};

// The process's pool of list ids. It is never destroyed, since a static list may give its id back after every other
// static destructor has run; its stack goes back to the small-block pool at exit.
CListIdPool& GetListIdPool();
