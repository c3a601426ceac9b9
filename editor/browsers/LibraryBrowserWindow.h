#pragma once

#include "ui/JFrameWindow.h"

#include <cstdint>

class CFileBackedList;
class CJButton;
class CJComboBox;
class CJListBox;

// What the list browser and the asset-dependency browser share: a pop-up of every registered library (the choice
// remembered under "Selected List"), a list of the chosen library's elements (its folder tree, or flat when it has
// none) and "Edit", which opens the chosen element's object in the property window. Esc closes the window.
class CLibraryBrowserWindow : public CJFrameWindow {
public:
    ~CLibraryBrowserWindow() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool OnKey(int32_t key) override;
    void SetRect(const CRect& rect) override;

    // The registry index of the library shown, or -1.
    int32_t GetLibrary() const { return m_Library; }
    CFileBackedList* GetLibraryList() const;
    // The element chosen in the element list, or -1 when the row is a folder or none is chosen.
    int32_t GetChosenElement() const;
    // Chooses the library in the pop-up and shows it; an index outside the registry does nothing.
    void ChooseLibrary(int32_t library);
    // Opens the property window on the chosen element; an element that is not an object says so in a box.
    void EditChosenElement();

    CJComboBox* GetLibraryPopUp() const { return m_LibraryPopUp; }
    CJListBox* GetElementList() const { return m_ElementList; }
    CJButton* GetEditButton() const { return m_EditButton; }

protected:
    CLibraryBrowserWindow(CJWindow* parent, const char* title);

    // Adds the pop-up, placed by the caller's anchor (null: at the top left), and the element list below it.
    void AddLibraryControls(CJWindow* below, int32_t elementRows);
    // The first button of the row, below `anchor`.
    void AddEditButton(CJWindow* anchor);
    // Restores the library named in the settings, else the first registered one, and brings the element list
    // forward; then loads the placement. Called last by the constructors.
    void FinishConstruction();
    // The element list shows the library's tree again; the element `select` (when not -1) is chosen quietly.
    void ShowLibrary(int32_t library, int32_t select);

    // What the window adds when a library is shown, and when the element list's choice changes.
    virtual void OnLibraryShown() {}
    virtual void OnElementChosen() {}
    // The widest control's width follows the window's client width; the windows lay out what lies below.
    virtual void LayOut();

    CJButton* GetLastButton() const { return m_LastButton; }
    void SetLastButton(CJButton* button) { m_LastButton = button; }
    bool IsLaidOut() const { return m_LaidOut; }

private:
    CJComboBox* m_LibraryPopUp = nullptr;
    CJListBox* m_ElementList = nullptr;
    CJButton* m_EditButton = nullptr;
    CJButton* m_LastButton = nullptr;
    int32_t m_Library = -1;
    bool m_LaidOut = false;
};
