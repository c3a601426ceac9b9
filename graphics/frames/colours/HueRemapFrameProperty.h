#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>
#include <memory>
#include <vector>

class CFrame;
class CFrameInterface;
class CHueRemapData;

// The remapped copies of one frame, kept on it as its hidden dynamic value "HueRemap Frame Texture": one slot per
// style-sheet index asked for, each with its frame and a copy of the rules it was built with. Never saved.
class CHueRemapFrameProperty : public CObject {
    TATTERLY_DECLARE_CLASS(CHueRemapFrameProperty)

public:
    using CRules = CPropertyArray<CHueRemapData*>;

    CHueRemapFrameProperty();
    ~CHueRemapFrameProperty() override;

    // The frame's cache (made and attached on first use) with slot `index` built for the rules, unless it holds a
    // frame built from rules equal to these. Null for a negative index.
    static CHueRemapFrameProperty* GetOrBuild(CFrameInterface& frame, const CRules& rules, int32_t index);
    // Remaps the frame into slot `index`, which must exist.
    void Rebuild(const CFrameInterface& frame, const CRules& rules, int32_t index);

    int32_t GetSlotCount() const { return static_cast<int32_t>(m_Slots.size()); }
    // Null while the slot is not built.
    CFrame* GetSlotFrame(int32_t index) const;

private:
    struct SSlot {
        std::unique_ptr<CFrame> m_Frame;
        // Copies of the rules the frame was built with, compared by value.
        std::vector<std::unique_ptr<CObject>> m_Rules;
    };

    static bool SameRules(const SSlot& slot, const CRules& rules);

    std::vector<SSlot> m_Slots;
};

// The frame remapped by the style sheet at that index of the style-sheet library, built on first request and kept
// on the frame. Null when there is no such style sheet.
CFrame* GetHueRemappedFrame(CFrameInterface& frame, int32_t index);
