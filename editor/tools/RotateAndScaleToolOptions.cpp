/*
 * Describes the handle settings to the property system and gives the tool read access to them. The
 * tool options hold a list of entries, one per handle, whose fields are chosen from the sequence
 * list or typed as text. Position in the list is the handle's number, so the names here, the
 * stored entries and the tool's EHandle must keep one order.
 */
#include "editor/tools/RotateAndScaleToolOptions.h"

#include "core/lists/DynamicList.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/GeneralObject.h"

namespace {

// The names the "Handle List" shows for its entries, in handle order.
CVirtualArray& HandleNames()
{
    // Made on the first call and kept for the rest of the run, because the list property holds its
    // address.
    static CTypedDynamicList<uint32_t>* const names = [] {
        auto* const made = new CTypedDynamicList<uint32_t>();
        uint32_t value = 0;
        // Each name is stored with its position as value, from 0 for "Top Left" to 9 for "Origin".
        for (const char* name : {"Top Left", "Top Right", "Bottom Right", "Bottom Left", "Top", "Bottom", "Left",
                                 "Right", "Rotator", "Origin"})
            made->Add(name, value++);
        return made;
    }();
    return *names;
}

void AddSequenceChoice(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size)
{
    classInfo->AddProperty(new CListProperty(name, offset, size, &GetSequenceList(), kPropertyListed, nullptr, nullptr));
}

void RegisterHandleOptions(CClassInfo* classInfo)
{
    using H = CRotateAndScaleToolHandleOptions;
    // TATTERLY_MEMBER fills two parameters at once, the member's offset and its size.
    AddSequenceChoice(classInfo, "Image", TATTERLY_MEMBER(H, m_Image));
    AddSequenceChoice(classInfo, "Can Drag Cursor", TATTERLY_MEMBER(H, m_CanDragCursor));
    AddSequenceChoice(classInfo, "Dragging Cursor", TATTERLY_MEMBER(H, m_DraggingCursor));
    classInfo->AddProperty(
        new CJStringProperty("Tool Tip", TATTERLY_MEMBER(H, m_ToolTip), kPropertyListed, nullptr, nullptr, 1));
}

void RegisterToolOptions(CClassInfo* classInfo)
{
    // Describes a single element of the array, a pointer, hence offset 0 and the size of a
    // pointer.
    auto* const handle =
        new CPObjectProperty("Handle", 0, static_cast<int32_t>(sizeof(CRotateAndScaleToolHandleOptions*)),
                             CRotateAndScaleToolHandleOptions::SGetClassInfo(), kPropertyListed,
                             CRotateAndScaleToolHandleOptions::SGetClassInfo(), nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Handle List",
                                                      TATTERLY_MEMBER(CRotateAndScaleToolOptions, m_HandleOptions),
                                                      "m_HandleOptions", true, handle, kPropertyListed,
                                                      &HandleNames()));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CRotateAndScaleToolHandleOptions, CObject, 1.0f, &RegisterHandleOptions)
TATTERLY_IMPLEMENT_CLASS(CRotateAndScaleToolOptions, CObject, 1.0f, &RegisterToolOptions)

const CRotateAndScaleToolHandleOptions* CRotateAndScaleToolOptions::GetHandle(int32_t handle) const
{
    // The lower bound matters as much as the upper: the tool passes -1 when no handle is under the
    // pointer.
    return handle >= 0 && handle < m_HandleOptions.GetCount() ? m_HandleOptions[handle] : nullptr;
}

const CRotateAndScaleToolOptions& GetRotateAndScaleToolOptions()
{
    // Shared by all calls, so that the index found by the first lookup serves the later ones.
    static int32_t index = -1;
    return FindGeneralObject<CRotateAndScaleToolOptions>("Rotate And Scale Tool Options", index);
}
