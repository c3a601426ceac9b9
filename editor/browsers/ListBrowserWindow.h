#pragma once

#include "editor/browsers/LibraryBrowserWindow.h"
#include "ui/JWindowPointer.h"

#include <cstdint>
#include <memory>

class CNewFileOptions;

// The "List Browser": the elements of one registered library, which "Edit" opens in the property window and "New"
// and "Duplicate" add to, through the new-file dialog, in the chosen row's folder.
class CListBrowserWindow : public CLibraryBrowserWindow {
public:
    explicit CListBrowserWindow(CJWindow* parent);
    ~CListBrowserWindow() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;
    bool OnKey(int32_t key) override;

    CJButton* GetNewButton() const { return m_NewButton; }
    CJButton* GetDuplicateButton() const { return m_DuplicateButton; }
    CJWindow* GetNewFileDialog() const { return m_Dialog.Get(); }

private:
    void OnLibraryShown() override;
    void LayOut() override;
    void OpenNewFileDialog(bool duplicate);
    void CreateFromDialog();

    CJButton* m_NewButton = nullptr;
    CJButton* m_DuplicateButton = nullptr;
    // The options of the library shown; a dialog open over them keeps them until it closes.
    std::unique_ptr<CNewFileOptions> m_NewFileOptions;
    int32_t m_OptionsLibrary = -1;
    CJWindowPointer m_Dialog;
    int32_t m_ButtonRowOffset = 0;
    int32_t m_ListBottomOffset = 0;
};
