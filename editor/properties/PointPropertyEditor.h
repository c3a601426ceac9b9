/*
 * Declares the two-spin row for a point, with aliases for the integer and float kinds.
 */
#pragma once

#include "object/properties/PointProperty.h"
#include "editor/objects/PropertyEditor.h"

#include <cstdint>

class CJSpin;

// The row of a point: "X:" and a spin, "Y:" and a spin, for integer or float coordinates.
template <class T>
class CTemplatePointPropertyEditor : public CPropertyEditor {
public:
    CTemplatePointPropertyEditor(const CTemplatePointProperty<T>& property, const CProperty& root,
                                 CObjectEditor& editor, void* object, const char* checkpoint);

    void CreateControls(bool enabled) override;
    bool OnControlCommand(CJWindow* window, int32_t code) override;
    bool SupportsClipboard() override { return true; }
    void SetEnabled(bool enabled) override;
    void Refresh() override;

private:
    // Held by reference, so the property must outlive the row.
    const CTemplatePointProperty<T>& m_Point;
    // Kept as a bare pointer: pass a string that lives as long as the row, such as a literal.
    const char* m_Checkpoint;
    CJSpin* m_X = nullptr;
    CJSpin* m_Y = nullptr;
};

using CPointPropertyEditor = CTemplatePointPropertyEditor<int32_t>;
using CFPointPropertyEditor = CTemplatePointPropertyEditor<float>;

// Stops each including file from instantiating the template itself.
extern template class CTemplatePointPropertyEditor<int32_t>;
extern template class CTemplatePointPropertyEditor<float>;
