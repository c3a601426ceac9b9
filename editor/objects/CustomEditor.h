#pragma once

#include "core/strings/JString.h"

#include <cstdint>

class CJStatic;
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

protected:
    // The right-aligned "Preview:" that every custom editor begins with: below the category's last label and as wide,
    // so that it joins the page's column of labels, or at the pane's top left when the page has no label yet.
    static CJStatic* AddPreviewLabel(CJWindow& pane, CJWindow* lastLabel);

private:
    CJString m_Category;
};
