#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

// One square of a playfield's path grid: whether walkers may cross it, and the state a path search leaves on it.
class CMapGridTile : public CObject {
    TATTERLY_DECLARE_CLASS(CMapGridTile)

public:
    CMapGridTile() { ConstructMembers(); }
    ~CMapGridTile() override { DestroyMembers(); }

    // Clears what a search left: no parent, neither open nor closed.
    void ClearSearchState()
    {
        m_Parent = -1;
        m_Closed = false;
        m_Open = false;
    }

    bool m_Passable = true; // "Passable"

    // The search state; not saved.
    int32_t m_Parent = -1; // tile index, -1 for none
    float m_CostSoFar = 0.0f;
    float m_Estimate = 0.0f;
    float m_Total = 0.0f;
    bool m_Closed = false;
    bool m_Open = false;
};
