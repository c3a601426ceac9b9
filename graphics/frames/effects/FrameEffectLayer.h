#pragma once

#include "object/properties/PropertyArrayProperty.h"
#include "graphics/frames/effects/FrameEffect.h"

// Several effects drawn one after another from the same source, optionally after a first effect that makes the
// frame they all start from. The layer owns every effect it holds.
class CFrameEffectLayer : public CFrameEffect {
    TATTERLY_DECLARE_CLASS(CFrameEffectLayer)

public:
    CFrameEffectLayer() { ConstructMembers(); }
    ~CFrameEffectLayer() override { DestroyMembers(); }

    // The union of the listed effects' outputs for the first effect's output; with nothing listed, that output (or
    // the input when there is no first effect).
    CRect& GetOutputRect(CRect& out, const CRect& in) override;
    void Apply(CFrame& source, CFrameInterface& destination) override;

    // Adds an effect, which the layer owns from now on.
    void AddLayeredEffect(CFrameEffect* effect);
    int32_t GetLayeredEffectCount() const { return m_pLayeredEffects.GetCount(); }

    // May be null.
    CFrameEffect* m_pApplyBeforeLayering = nullptr;
    // Entries may be null.
    CPropertyArray<CFrameEffect*> m_pLayeredEffects;
};
