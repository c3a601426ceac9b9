#pragma once

#include "core/lists/DynamicList.h"
#include "ui/MenuWindow.h"

#include <memory>

class CCommand;
class CJButton;
class CJListBox;

// Lists the profiles of this installation's channel, with a first row that makes a new one, and selects, edits or
// deletes them. Selecting a profile makes it current and runs the completion command once.
class CChangePlayerWindow : public CMenuWindow {
public:
    // Takes the command.
    CChangePlayerWindow(CJWindow* parent, CCommand* completion);
    ~CChangePlayerWindow() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    void FillList();
    void Select();
    void NewPlayer();
    void Edit();
    void Delete();
    // The profile of the row selected when the player confirms the box.
    void DeleteSelected();
    // Closes the window and runs the completion command, once.
    void Complete();

    CJListBox* GetList() const { return m_List; }
    const CDynamicList& GetRows() const { return m_Rows; }

private:
    // The row of the current profile, selected again (after the new-player row was chosen).
    void SelectCurrentRow();
    // The profile index of the selected row; -1 for none or the new-player row.
    int32_t GetSelectedProfile() const;

    CDynamicList m_Rows;
    std::unique_ptr<CCommand> m_Completion;
    CJListBox* m_List = nullptr;
    CJButton* m_Select = nullptr;
    CJButton* m_Edit = nullptr;
    CJButton* m_Delete = nullptr;
    CJButton* m_Cancel = nullptr;
};
