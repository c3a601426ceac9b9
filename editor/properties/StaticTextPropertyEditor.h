#pragma once

#include "editor/objects/PropertyEditor.h"

class CStaticTextProperty;

// A line of explanation in a class's page: one label with the property's text, below the previous row. It holds no
// value, so it has no clipboard and nothing to refresh.
class CStaticTextPropertyEditor : public CPropertyEditor {
public:
    CStaticTextPropertyEditor(const CStaticTextProperty& property, const CProperty& root, CObjectEditor& editor,
                              void* object);

    void CreateControls(bool enabled) override;

private:
    const CStaticTextProperty& m_Text;
};
