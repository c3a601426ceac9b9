#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "game/progression/levels/LevelSet.h"

// The level set as the designers write it: every level's options embedded in one list.
class CLevelSetUserMade : public CLevelSet {
    TATTERLY_DECLARE_CLASS(CLevelSetUserMade)

public:
    CLevelSetUserMade() { ConstructMembers(); }
    ~CLevelSetUserMade() override { DestroyMembers(); }

    int32_t GetCount() const override { return m_LevelArray.GetCount(); }
    CLevelOptions* GetLevel(int32_t index) const override { return m_LevelArray[index]; }
    const CJString& GetLevelName(int32_t index) const override;
    CLevelSet* GetLevelSet() override { return this; }
    void SwapLevels(int32_t a, int32_t b) override;
    void InsertLevel(int32_t index, CLevelOptions* level) override;
    void RemoveLevel(int32_t index) override;

    // Owned; an entry may be null in a damaged file.
    CPropertyArray<CLevelOptions*> m_LevelArray;
};
