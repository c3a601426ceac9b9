#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

// How one handle of the rotate-and-scale tool looks and behaves: indices of the sequence list (0 for none).
class CRotateAndScaleToolHandleOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CRotateAndScaleToolHandleOptions)

public:
    CRotateAndScaleToolHandleOptions() { ConstructMembers(); }
    ~CRotateAndScaleToolHandleOptions() override { DestroyMembers(); }

    int32_t m_Image = 0;          // "Image": drawn at the handle
    int32_t m_CanDragCursor = 0;  // "Can Drag Cursor": while the pointer is over the handle
    int32_t m_DraggingCursor = 0; // "Dragging Cursor": while dragging; a handle without one cannot be dragged
    CJString m_ToolTip;           // "Tool Tip"
};

// The general object "Rotate And Scale Tool Options": one entry per handle, in handle order.
class CRotateAndScaleToolOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CRotateAndScaleToolOptions)

public:
    static constexpr int32_t kHandleCount = 10;

    CRotateAndScaleToolOptions() { ConstructMembers(); }
    ~CRotateAndScaleToolOptions() override { DestroyMembers(); }

    // Null for a handle the list holds no entry for.
    const CRotateAndScaleToolHandleOptions* GetHandle(int32_t handle) const;

    CPropertyArray<CRotateAndScaleToolHandleOptions*> m_HandleOptions; // "Handle List", owned
};

// The general object, looked up by name once and then by its index.
const CRotateAndScaleToolOptions& GetRotateAndScaleToolOptions();
