#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "graphics/frames/colours/Color.h"

#include <cstdint>

// The level editor's display and behaviour switches: one instance for the process, kept in "./EditorOptions.txt" in
// the working folder and saved by the object editor that shows it when that closes.
class CLevelEditorOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CLevelEditorOptions)

public:
    // The file the options live in.
    static constexpr const char* kFileName = "./EditorOptions.txt";

    CLevelEditorOptions();
    ~CLevelEditorOptions() override;

    // Built on the first call: reset, read from the file (a missing file keeps the defaults), and known to the
    // object-file resolvers as that file. Lives until the process ends.
    static CLevelEditorOptions& Get();

    // "Broken/..." and the selection duration are part of the file format; nothing reads them.
    bool m_SnapToNearestPoint = true;
    uint32_t m_SnapDistance = 6;
    // An index into the font list.
    int32_t m_EditorFont = 0;
    float m_DurationToShowSelection = 3.0f;
    bool m_EnableUndo = true;
    bool m_AddRotateAndScaleHandles = true;
    bool m_OutlineSelectedItems = true;
    float m_SelectedItemScale = 1.05f;
    CColor m_SelectedItemTint;
    bool m_ShowYSort = false;
    bool m_ShowPolygons = false;
    bool m_ShowCustomerSpawnLimiting = false;
    bool m_ShowStationStandOffsets = false;
    bool m_ShowStationTypeGroupPacifierOffsets = false;
    bool m_ShowGrid = false;
};
