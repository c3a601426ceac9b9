/*
 * Runs a list of effects over one common source. An optional first effect is rendered to a
 * temporary frame, which then replaces the source for the whole list. GetOutputRect follows the
 * same path with rectangles only, and the two must agree on which entries count, or a frame sized
 * from it could cut off drawing. Null effects are skipped in both.
 */
#include "graphics/frames/effects/FrameEffectLayer.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"

#include <algorithm>
#include <memory>

namespace {

void RegisterFrameEffectLayerProperties(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Apply Before Layering",
                                                TATTERLY_MEMBER(CFrameEffectLayer, m_pApplyBeforeLayering),
                                                CFrameEffect::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPropertyArrayProperty(
        "Layered Effects List", TATTERLY_MEMBER(CFrameEffectLayer, m_pLayeredEffects), "m_pLayeredEffects", true,
        new CPObjectProperty("Layered Effects", 0, static_cast<int32_t>(sizeof(CObject*)),
                             CFrameEffect::SGetClassInfo(), kPropertyListed, nullptr, nullptr),
        kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrameEffectLayer, CFrameEffect, 1.0f, &RegisterFrameEffectLayerProperties)

void CFrameEffectLayer::AddLayeredEffect(CFrameEffect* effect)
{
    // The name must match the one registered above, since the found property is dereferenced at
    // once.
    const auto& property =
        *static_cast<const CPropertyArrayProperty*>(SGetClassInfo()->FindProperty("Layered Effects List"));
    const int32_t index = property.GetCount(this);
    property.SetCount(this, index + 1);
    m_pLayeredEffects[index] = effect;
}

CRect& CFrameEffectLayer::GetOutputRect(CRect& out, const CRect& in)
{
    CRect start = in;
    if (m_pApplyBeforeLayering)
        m_pApplyBeforeLayering->GetOutputRect(start, in);
    CRect combined = start;
    // The first real layer replaces the starting rectangle instead of joining it: a lone shadow
    // that moves edges 0 and 10 to 5 and 15 yields 5 and 15, not 0 and 15.
    bool first = true;
    for (int32_t i = 0; i < m_pLayeredEffects.GetCount(); ++i) {
        CFrameEffect* const effect = m_pLayeredEffects[i];
        if (!effect)
            continue;
        CRect layer;
        effect->GetOutputRect(layer, start);
        if (first) {
            combined = layer;
            first = false;
            continue;
        }
        combined.m_Left = std::min(combined.m_Left, layer.m_Left);
        combined.m_Top = std::min(combined.m_Top, layer.m_Top);
        combined.m_Right = std::max(combined.m_Right, layer.m_Right);
        combined.m_Bottom = std::max(combined.m_Bottom, layer.m_Bottom);
    }
    out = combined;
    return out;
}

void CFrameEffectLayer::Apply(CFrame& source, CFrameInterface& destination)
{
    std::unique_ptr<CFrame> intermediate;
    // ApplyToNewFrame hands over ownership, so the temporary frame lives until the last layer is
    // drawn and is then freed.
    if (m_pApplyBeforeLayering)
        intermediate.reset(m_pApplyBeforeLayering->ApplyToNewFrame(source));
    CFrame& from = intermediate ? *intermediate : source;
    for (int32_t i = 0; i < m_pLayeredEffects.GetCount(); ++i) {
        // List order is drawing order, so an outline must come before the shape it lies under.
        if (CFrameEffect* const effect = m_pLayeredEffects[i])
            effect->Apply(from, destination);
    }
}
