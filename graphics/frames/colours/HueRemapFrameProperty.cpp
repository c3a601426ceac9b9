/*
 * Builds recoloured copies of a frame and caches them on that frame. GetHueRemappedFrame looks up
 * the style sheet and passes its rules to GetOrBuild, which finds or attaches the cache and calls
 * Rebuild when the slot is empty or its stored rules differ. The style sheet's library index
 * doubles as the slot number. Returned frames stay owned by their slot.
 */
#include "graphics/frames/colours/HueRemapFrameProperty.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/colours/HueRemapData.h"
#include "graphics/frames/colours/HueRemapperStyleSheet.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/PlainPixels.h"

namespace {

// The value block of "HueRemap Frame Texture" is the cache pointer itself. Hidden and never saved: it is derived
// from the frame and the style sheets each run.
const CPObjectProperty& GetHueRemapProperty()
{
    // Made and registered once, on the first call, so code that runs during static initialisation
    // can already use it.
    static const CPObjectProperty* const property = [] {
        auto* const made =
            new CPObjectProperty("HueRemap Frame Texture", 0, static_cast<int32_t>(sizeof(CHueRemapFrameProperty*)),
                                 CHueRemapFrameProperty::SGetClassInfo(), kPropertyHidden, nullptr, nullptr);
        made->SetSavedForms(false, false);
        RegisterDynamicProperty(made, CFrameInterface::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
        return made;
    }();
    return *property;
}

// Forces the registration at program start rather than at the first remapped frame.
const bool g_HueRemapPropertyRegistered = (GetHueRemapProperty(), true);

// Rules run in order over the whole frame, and each sees the result of those before it: a pixel
// turned to hue 180 by one rule can match a later rule whose source hue is 180. Pixels are stored
// blue, green, red; a fourth byte is not touched.
void RemapPixels(CFrame& frame, const CHueRemapFrameProperty::CRules& rules)
{
    for (int32_t i = 0; i < rules.GetCount(); ++i) {
        const CHueRemapData* const rule = rules[i];
        if (!rule)
            continue;
        ForEachPlainPixel(frame, [rule](uint8_t* pixel) {
            int32_t red = pixel[2];
            int32_t green = pixel[1];
            int32_t blue = pixel[0];
            if (rule->Apply(red, green, blue)) {
                pixel[0] = static_cast<uint8_t>(blue);
                pixel[1] = static_cast<uint8_t>(green);
                pixel[2] = static_cast<uint8_t>(red);
            }
        });
    }
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHueRemapFrameProperty, CObject, 1.0f, nullptr)

CHueRemapFrameProperty::CHueRemapFrameProperty()
{
    ConstructMembers();
}

CHueRemapFrameProperty::~CHueRemapFrameProperty()
{
    DestroyMembers();
}

// The pointer is good until the slot is rebuilt, which destroys the old frame.
CFrame* CHueRemapFrameProperty::GetSlotFrame(int32_t index) const
{
    if (index < 0 || index >= GetSlotCount())
        return nullptr;
    return m_Slots[static_cast<size_t>(index)].m_Frame.get();
}

// Order counts as well as content. Comparing values rather than pointers lets a rule edited in
// place be noticed.
bool CHueRemapFrameProperty::SameRules(const SSlot& slot, const CRules& rules)
{
    if (static_cast<int32_t>(slot.m_Rules.size()) != rules.GetCount())
        return false;
    for (int32_t i = 0; i < rules.GetCount(); ++i) {
        const CObject* const kept = slot.m_Rules[static_cast<size_t>(i)].get();
        const CObject* const rule = rules[i];
        // If either entry is null, the two match only when both are.
        if (!kept || !rule ? kept != rule : !kept->IsEqual(*rule))
            return false;
    }
    return true;
}

CHueRemapFrameProperty* CHueRemapFrameProperty::GetOrBuild(CFrameInterface& frame, const CRules& rules, int32_t index)
{
    if (index < 0)
        return nullptr;
    const CPObjectProperty& property = GetHueRemapProperty();
    auto* cache = static_cast<CHueRemapFrameProperty*>(property.GetDynamicValue(&frame));
    if (!cache) {
        cache = new CHueRemapFrameProperty;
        property.SetDynamicObject(&frame, cache);
    }
    // Slots skipped over stay empty until they are asked for. Growing the vector may move the
    // slots, so the reference below is taken afterwards; the frames themselves stay where they
    // are.
    if (cache->GetSlotCount() <= index)
        cache->m_Slots.resize(static_cast<size_t>(index) + 1);
    const SSlot& slot = cache->m_Slots[static_cast<size_t>(index)];
    // Only the rules are compared; a change in the source's pixels does not cause a rebuild here.
    if (!slot.m_Frame || !SameRules(slot, rules))
        cache->Rebuild(frame, rules, index);
    return cache;
}

void CHueRemapFrameProperty::Rebuild(const CFrameInterface& frame, const CRules& rules, int32_t index)
{
    SSlot& slot = m_Slots[static_cast<size_t>(index)];
    // Set at every bit depth, so a frame that is neither 24 nor 32 bits gets an empty copy, and
    // the slot still counts as built and is not retried on each request.
    slot.m_Frame = std::make_unique<CFrame>();
    const int32_t depth = frame.GetBitDepth();
    if (depth == 24 || depth == 32) {
        // The copy takes the source's hot spot.
        slot.m_Frame->CopyFrame(frame);
        // A 24-bit frame is copied but keeps its colours.
        if (depth == 32)
            RemapPixels(*slot.m_Frame, rules);
    }
    // Clones, not the sheet's own pointers, so later edits to the sheet leave the record of what
    // was built intact for SameRules.
    slot.m_Rules.clear();
    for (int32_t i = 0; i < rules.GetCount(); ++i)
        slot.m_Rules.emplace_back(rules[i] ? rules[i]->Clone() : nullptr);
}

CFrame* GetHueRemappedFrame(CFrameInterface& frame, int32_t index)
{
    CObjectArrayTemplate<CHueRemapperStyleSheet>& library = *GetHueRemapperStyleSheetArray();
    // The library answers its first entry for an index it does not have; a slot would then hold the wrong sheet.
    if (index < 0 || index >= static_cast<int32_t>(library.GetCount()))
        return nullptr;
    CHueRemapperStyleSheet* const sheet = library.GetAt(index);
    if (!sheet)
        return nullptr;
    CHueRemapFrameProperty* const cache =
        CHueRemapFrameProperty::GetOrBuild(frame, sheet->m_HueRemapperDataArray, index);
    return cache ? cache->GetSlotFrame(index) : nullptr;
}
