#pragma once

#include "ui/controls/JListBox.h"

class CJComboBox;

// The modal list a combo box opens on the root window, under the combo (or above it where there is no room). Its
// selection moves the combo's as it goes; a click on a leaf row, Enter or F4 chooses; Esc or a press outside it
// cancels; it also goes when another window takes the focus.
class CJPopUpListBox : public CJListBox {
public:
    // Placed for the combo's root window, which the combo then adds it to on top.
    CJPopUpListBox(CJComboBox& owner, CVirtualTree* source, const CListItemFilter* filter, bool sortable);

    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    void SetActive(bool active) override;
    // Codes go to the combo.
    int32_t NotifyParent(int32_t code) override;
    // Refits its width and stays on the screen.
    void Expand(int32_t row) override;

    CJComboBox* GetOwner() const { return m_Owner; }

private:
    // Closes and tells the combo's parent code 0.
    void Choose();
    // Closes and selects the combo's first selection again.
    void Cancel();
    // Gives the focus back to the combo that the pop-up's choice was made for.
    static void FocusOwnerAsChosen(CJComboBox& owner);

    CJComboBox* m_Owner;
    bool m_Expanding = false;
    bool m_PressedOnIt = false;
};
