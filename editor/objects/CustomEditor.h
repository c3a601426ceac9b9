#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CJWindow;
class CObject;

// A preview or tool that a class adds to its object editor page (fonts, frames, sequences), beside the rows. The
// object editor owns it.
class CCustomEditor {
public:
    explicit CCustomEditor(const char* category) : m_Category(category ? category : "") {}
    CCustomEditor(const CCustomEditor&) = delete;
    CCustomEditor& operator=(const CCustomEditor&) = delete;
    virtual ~CCustomEditor() = default;

    // Builds its controls in the pane after the category's last label.
    virtual void CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject* owner) = 0;
    virtual bool OnCommand(CJWindow* window, int32_t code) = 0;
    virtual void Update(float dt) = 0;

    const CJString& GetCategory() const { return m_Category; }

private:
    CJString m_Category;
};
