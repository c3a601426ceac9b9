#pragma once

#include <cstdint>

class CJString;
class CJWindow;
class CObject;
class CObjectEditor;
class CProperty;

// One row of the object editor: the controls that show one member's value, write the player's changes back into the
// object, record undo checkpoints, tell the object that it was edited, and offer the clipboard. The object editor
// owns its rows; the controls are children of the row's category pane.
class CPropertyEditor {
public:
    // `object` is the address the property acts on: the edited object, an embedded object, an array element or a
    // dynamic value block. `root` is the edited object's own property whose category places the row.
    CPropertyEditor(const CProperty& property, const CProperty& root, CObjectEditor& editor, void* object);
    CPropertyEditor(const CPropertyEditor&) = delete;
    CPropertyEditor& operator=(const CPropertyEditor&) = delete;

    virtual ~CPropertyEditor();
    // 0: the label's natural height.
    virtual int32_t LabelHeight();
    virtual void CreateControls(bool enabled);
    // A control of the pane reports a toolkit code; a row answers true for its own controls.
    virtual bool OnControlCommand(CJWindow* window, int32_t code);
    // The object editor's clipboard commands on the property's text form; with `testOnly` they only answer whether
    // the command is possible.
    virtual bool Cut(bool testOnly);
    virtual bool Copy(bool testOnly);
    virtual bool Paste(bool testOnly);
    virtual bool Delete(bool testOnly);
    virtual bool SupportsClipboard();
    virtual void SetEnabled(bool enabled);
    // Shows the member's current value.
    virtual void Refresh();

    // The pane of the row's category: the parent of its controls.
    CJWindow* GetWindow() const;
    // Tells the edited object (or the object that holds the member) that the player changed it.
    void NotifyObject();
    // Rebuilds every row of the edited object: a change altered which rows exist.
    void RebuildEditor();
    // The property's text form read into the member, as typed: no stream.
    void SetTextFromEditor(const CJString& text);

    const CProperty& GetProperty() const { return m_Property; }
    const CProperty& GetRootProperty() const { return m_RootProperty; }
    CObjectEditor& GetObjectEditor() const { return m_Editor; }
    void* GetObjectData() const { return m_Object; }
    // The row's label; null for a row that shares the previous row.
    CJWindow* GetLabel() const { return m_Label; }
    void SetLabel(CJWindow* label) { m_Label = label; }

protected:
    // The object to notify and to call change callbacks on: the edited object when the member lies in a value
    // block or an embedded object, which are no objects of their own.
    CObject* GetNotifiedObject() const;

private:
    // The member's text form; false when it is empty (nothing to copy or clear).
    bool GetClipboardValue(CJString& text) const;

    CJWindow* m_Label = nullptr;
    CObjectEditor& m_Editor;
    void* m_Object;
    const CProperty& m_Property;
    const CProperty& m_RootProperty;
};
