#pragma once

#include "core/strings/JString.h"
#include "ui/JFrameWindow.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCustomEditor;
class CEditedObjectsService;
class CJButton;
class CJMenuBar;
class CJStatic;
class CJTabControl;
class CObject;
class CPropertyEditor;
class CPropertyPane;
class CProperty;

// One category of the object editor: the page of its rows and the first and last labels on it.
struct CObjectEditorCatagory {
    CJString m_Name;
    CJWindow* m_FirstLabel = nullptr;
    CJWindow* m_LastLabel = nullptr;
    CPropertyPane* m_Pane = nullptr;
};

// The "Property Window": a frame window that edits one reflected object. Every listed property of the object's
// class gets a row (a right-aligned label and the controls its kind makes), rows are grouped into one tab page per
// category, and the window saves the owner's object file when it closes. At most one exists at a time.
class CObjectEditor : public CJFrameWindow {
public:
    // The number of objects Back can return through.
    static constexpr size_t kHistoryLength = 100;

    // `owner` (may be null, or the object itself) is the object whose file is checked out and saved. With
    // `keepHistory` the object joins the history of edited objects, else the history starts again with it.
    CObjectEditor(CJWindow* parent, CObject* object, CObject* owner, bool keepHistory);
    ~CObjectEditor() override;

    // The open editor, or null.
    static CObjectEditor* GetCurrent();

    bool Update(float dt) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;
    void SetRect(const CRect& rect) override;

    // Called by the property kinds for each row: appends it and, unless `label` is null or the property shares the
    // previous row, gives it its label.
    void AddPropertyEditor(CPropertyEditor* editor, const char* label);
    void AddCustomEditor(CCustomEditor* editor);
    CObjectEditorCatagory& GetCategory(const CJString& name);
    CPropertyPane* GetCategoryPane(const CPropertyEditor& editor);
    // Closes this editor and opens a new one on the same object, on the same page and scroll position.
    void Rebuild();
    // The same; the new editor focuses the first row bound to that member (an array's new or remaining element).
    void RebuildFocusing(const void* objectData, const CProperty* property);
    // Hides the editor and closes it at its next update, so that a command running inside it can replace it; it
    // stops being the current editor at once. A rebuild skips the object's closing hook.
    void CloseForReplacement(bool rebuilding);
    // The n-th row (from 0) bound to that member, or null.
    CPropertyEditor* FindPropertyEditor(const void* objectData, const CProperty* property, int32_t n) const;
    void FocusPropertyEditor(CPropertyEditor& editor);
    // The row of the focused control on the current page, or null.
    CPropertyEditor* GetCurrentRow();
    void GoBack();
    // Opens the asset-dependency browser on the edited object's library element, over the editor's parent; nothing
    // when the object is no element of a registered library.
    void BrowseAssetDependencies();
    // Adds the dynamic property to the object with its default value and rebuilds.
    void InsertDynamicProperty(uint32_t index);
    // The widest a page may be while the window stays on the screen.
    int32_t GetPageRoom() const;
    // A button in the row of buttons under the tabs that objects add to (an audio object's "Play").
    CJButton* AddEditorButton(const char* caption, class CCommand* command);

    CObject* GetEditedObject() const { return m_Object; }
    CObject* GetOwner() const { return m_Owner; }
    bool IsEditable() const { return m_Editable; }
    CJTabControl* GetTabControl() const { return m_TabControl; }
    CJMenuBar* GetMenuBar() const { return m_MenuBar; }
    CJButton* GetBackButton() const { return m_BackButton; }
    const std::vector<std::unique_ptr<CPropertyEditor>>& GetPropertyEditors() const { return m_PropertyEditors; }
    const std::vector<std::unique_ptr<CCustomEditor>>& GetCustomEditors() const { return m_CustomEditors; }
    // Pixels the next label moves down by; a row that needs room above its label adds to it.
    void AddPendingGap(int32_t pixels) { m_PendingGap += pixels; }
    // The effective visibility of a property in the editor: debug rows are never shown.
    static int32_t GetEffectiveVisibility(const CProperty& property);

    // The history of edited objects, oldest first.
    struct CHistoryEntry {
        CObject* m_Object = nullptr;
        CObject* m_Owner = nullptr;
        int32_t m_TabIndex = 0;
        int32_t m_ScrollY = 0;
    };
    static const std::vector<CHistoryEntry>& GetHistory();

private:
    void BuildMenuBar();
    void BuildRows();
    CJStatic* AddLabel(const CJString& text, const CJString& category, const CJString& help, int32_t height);
    void LimitPaneHeights();
    // The window opens where the game maker last left one, which may leave its bottom rows below the screen.
    void KeepOnScreen();
    void SetTitleFromOwner();
    // Remembers the page and its scroll position in the history's top entry when that holds this object.
    void StorePlaceInHistory();

    CJMenuBar* m_MenuBar = nullptr;
    int32_t m_PendingGap = 0;
    CObject* m_Object;
    CObject* m_Owner;
    bool m_Editable = false;
    std::vector<std::unique_ptr<CPropertyEditor>> m_PropertyEditors;
    std::vector<std::unique_ptr<CCustomEditor>> m_CustomEditors;
    CPropertyEditor* m_LastCurrentRow = nullptr;
    std::vector<std::unique_ptr<CObjectEditorCatagory>> m_Categories;
    CJButton* m_BackButton = nullptr;
    CJTabControl* m_TabControl = nullptr;
    // The row of editor buttons, made by the first button.
    CJWindow* m_ButtonBar = nullptr;
    // The page and scroll position to show, remembered from the history for a reopened object.
    int32_t m_KeptTab = 0;
    int32_t m_KeptScroll = 0;
    bool m_Rebuilding = false;
    bool m_Replaced = false;
    // The size the window opened at: the stored size grown to hold this object's rows.
    int32_t m_OpenedWidth = 0;
    int32_t m_OpenedHeight = 0;
};

// Removes an object from the history of edited objects before it is deleted (the history empties).
void ForgetEditedObject(const CObject* object);
// What the composition root binds to the engine's notices of deleted objects.
CEditedObjectsService& GetEditedObjectsForEngine();
// Empties the history of edited objects: an undo or redo replaced what the objects inside the edited one are.
void ForgetAllEditedObjects();
// The open editor's object, or null.
CObject* GetEditedObject();
