#pragma once

#include "ui/JWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>
#include <functional>

class CJButton;
class CJListBox;
class CJPopUpListBox;
class CListItemFilter;
class CVirtualArray;
class CVirtualTree;

// A one-row list with a drop button: the button, the arrow keys or F4 open a pop-up list of all the choices under
// it. The combo's row follows the pop-up's selection while it is open; choosing closes the pop-up and tells the
// parent code 0, cancelling puts the first selection back. Selection changes reach the parent as code 1.
class CJComboBox : public CJWindow {
public:
    // The width is in toolkit units (the font's capital height / 5).
    CJComboBox(CJWindow* parent, CVirtualTree* tree, int32_t widthInColumns, const CListItemFilter* filter);
    CJComboBox(CJWindow* parent, CVirtualArray* list, int32_t widthInColumns, const CListItemFilter* filter);
    ~CJComboBox() override;

    bool OnMouseDown(int32_t button, const CPoint& point) override;
    // A click of the drop button opens the pop-up.
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    // A letter typed on the closed combo moves its row as a choice in the pop-up does.
    bool OnKey(int32_t key) override;
    // A step of the wheel over the chosen combo's row is a choice, as one made in the pop-up: the parent hears code
    // 1 and then code 0. A pop-up menu takes no wheel.
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    // The list's codes reach the parent from the combo; the pop-up's selection is followed.
    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    // The list is always the one brought forward.
    void BringChildToFront(CJWindow* child) override;
    // On the list's text.
    void SetText(const CJString& text) override;
    const char* GetTextCStr() const override;
    const CJString& GetText() const override;
    // The button at the right edge, the list filling the rest one row high.
    void SetRect(const CRect& rect) override;

    // Operations combo boxes add, in their fixed order.
    virtual int32_t GetSelectedItem();
    virtual CJString& GetSelectedText(CJString& out);
    virtual CJButton* CreateDropButton();

    // Opens the pop-up of all the choices under the combo, unless one is open.
    void OpenPopUp();
    CJPopUpListBox* GetPopUp() const;
    CJListBox* GetList() const { return m_List; }
    CJButton* GetDropButton() const { return m_DropButton; }
    // The source the combo's list shows.
    CVirtualTree* GetListSource() const;
    // Shows the list's source again with its filter.
    void RefreshList();
    void SelectItemByData(int32_t item, bool quiet);
    // The item selected when the pop-up opened, which cancelling selects again.
    int32_t GetSavedItem() const { return m_SavedItem; }

    // A press on the row opens the pop-up (pop-up menus).
    bool m_PressOpens = false;
    // Enter tells the parent code 0.
    bool m_EnterNotifies = false;

private:
    void Construct();
    // Runs a handler of the row's input; a row it moved is told to the parent as a choice in the pop-up (code 0
    // after the selection's code 1).
    bool ToldAsAChoice(const std::function<bool()>& handle);

    CJListBox* m_List = nullptr;
    CJWindowPointer m_PopUp;
    CJButton* m_DropButton = nullptr;
    int32_t m_Width = 0;
    int32_t m_SavedItem = -1;
};
