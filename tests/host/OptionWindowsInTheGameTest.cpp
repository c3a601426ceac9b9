// The toolkit's dialogs in the running game, driven by the player's queued mouse and keys: the display options'
// tabs, and the new-file dialog's class chooser (a combo box and its pop-up list) and its name edit's context menu.
#include "object/libraries/NewFileOptions.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JPopUpListBox.h"
#include "ui/controls/JTabControl.h"
#include "ui/menus/JMenu.h"
#include "ui/NewFileDialogCObject.h"
#include "ui/ScreenWindow.h"
#include "ui/themes/SkinTheme.h"
#include "shell/VideoOptions.h"

#include "GameScenario.h"

#include <string>

using OptionWindowsInTheGame = GameScenarioTest;

// The play runs as a chain of steps: open the window, click the second tab, read its page, click
// Done, then look at which window is in front. Each press and its release are queued in separate
// steps, and each result is examined in a step after the release, once the game has had a turn to
// act on the input.
TEST_F(OptionWindowsInTheGame, TheDisplayOptionsSwitchPagesUnderAClickedTabAndCloseOnDone)
{
    // The steps are lambdas without captures, so what one step hands to a later one has to live in
    // statics. They are filled inside the child process that EXPECT_EXIT starts; the test
    // process's own copies stay null.
    static CJTabControl* tabs = nullptr;
    static CJWindow::CPoint point;
    // Passes only if the child exits with code 0 and its stderr contains "all held", so a play
    // that ends early with another exit code or output fails the test.
    EXPECT_EXIT(Play({
                    [] {
                        CScreenWindow* const root = CScreenWindow::Get();
                        GetGameBase()->AddWindow(new CVideoOptions(root), true);
                        tabs = FindInTree<CJTabControl>(root->GetFrontChild());
                        // Starting on page 0 matters: were page 1 already showing, the click below
                        // would prove nothing.
                        if (!tabs || tabs->GetCurrentPage() != 0)
                            Finish("the display options show no tabs on their first page\n");
                        // The tab's rectangle is relative to the control, while the mouse works in
                        // screen coordinates, so the control's screen origin is added to the tab's
                        // centre. With the control at left 100 and a tab from 60 to 120, x is 100
                        // + 180 / 2 = 190.
                        const CRect& tab = tabs->GetTabRect(1);
                        const CRect& at = tabs->GetScreenRect();
                        point = CJWindow::CPoint{at.m_Left + (tab.m_Left + tab.m_Right) / 2,
                                                 at.m_Top + (tab.m_Top + tab.m_Bottom) / 2};
                        QueuePress(point);
                    },
                    [] { QueueRelease(point); },
                    [] {
                        // Both halves are needed: the index could change while the page's window
                        // stays hidden.
                        if (tabs->GetCurrentPage() != 1 || !tabs->GetPage(1)->IsVisible())
                            Finish("a click on the Info tab did not show its page\n");
                        // The page tells the display's facts, each value beside its label: the headless game
                        // draws in software, on a back buffer of the game's size.
                        const struct {
                            const char* label;
                            // The display mode is asked of the running frame; the other values are
                            // fixed texts, so a change of the game's size or back end has to be
                            // followed here.
                            const char* value;
                        } facts[] = {
                            {"Renderer:", "Software rasteriser"},
                            {"Display Mode:", GetScreenFrame().IsFullScreen() ? "Full Screen" : "Windowed"},
                            {"Back Buffer Size:", "1024 x 768"},
                            {"Back Buffers:", "1 In System memory"},
                        };
                        for (const auto& fact : facts) {
                            CJWindow* const label = FindByText(tabs->GetPage(1), fact.label);
                            CJWindow* const value = FindByText(tabs->GetPage(1), fact.value);
                            if (!label || !value)
                                Finish(std::string("the Info page does not read \"") + fact.label + " " + fact.value +
                                       "\"\n");
                            // Beside means the same top edge and a left edge at or past the
                            // label's right edge: a label ending at 120 accepts a value starting
                            // at 120, but not one at 119.
                            if (value->GetRect().m_Top != label->GetRect().m_Top ||
                                value->GetRect().m_Left < label->GetRect().m_Right)
                                Finish(std::string("the Info page's ") + fact.value + " is not beside its label\n");
                        }
                        // The spaces around the word are part of the text searched for.
                        CJWindow* const done = FindByText(CScreenWindow::Get()->GetFrontChild(), " Done ");
                        if (!done)
                            Finish("the display options have no Done button\n");
                        point = CentreOf(*done);
                        QueuePress(point);
                    },
                    [] { QueueRelease(point); },
                    [] {},
                    [] { Finish(dynamic_cast<CVideoOptions*>(CScreenWindow::Get()->GetFrontChild()) ? "Done left the window open\n" : ""); },
                }),
                testing::ExitedWithCode(0), "all held");
}

// One dialog serves the whole play, and the order counts: the class is chosen first, then the name
// is selected through the context menu, and typing over it shows that the selection took effect.
TEST_F(OptionWindowsInTheGame, TheNewFileDialogChoosesAClassFromItsPopUpListAndItsEditOpensItsContextMenu)
{
    // Static because the dialog reports its choice through this object, which later steps read
    // long after the step that made the dialog has returned.
    static CNewFileOptionsCObject options;
    static CNewFileDialogCObject* dialog = nullptr;
    static CClassInfo* firstChoice = nullptr;
    static CJWindow::CPoint point;
    EXPECT_EXIT(Play({
                    [] {
                        options.m_Title = "New Theme";
                        options.m_RootFolder = "Resources/";
                        options.m_BaseClass = CSkinTheme::SGetClassInfo();
                        // The options must be filled in before this call. The cast is unchecked
                        // and relies on the maker returning this very dialog type.
                        dialog = static_cast<CNewFileDialogCObject*>(
                            MakeNewFileDialog(CScreenWindow::Get(), options));
                        GetGameBase()->AddWindow(dialog, true);
                        // Read only once the dialog exists, as the class to compare with after a
                        // row is picked.
                        firstChoice = options.m_ChosenClass;
                        point = CentreOf(*dialog->GetClassChooser()->GetDropButton());
                        QueuePress(point);
                    },
                    [] { QueueRelease(point); },
                    [] {
                        CJPopUpListBox* const list = dialog->GetClassChooser()->GetPopUp();
                        if (!list)
                            Finish("a click on the class chooser opened no list\n");
                        // The second row of the list.
                        const CRect& rect = list->GetScreenRect();
                        // One and a half row heights below the list's top inset is the middle of
                        // the second row, less whatever the list has scrolled. With an inset of 4,
                        // rows of 20 and no scroll, that is 4 + 30 = 34, inside the row from 24 to
                        // 44.
                        point = CJWindow::CPoint{(rect.m_Left + rect.m_Right) / 2,
                                                 rect.m_Top + list->GetUnit() + list->GetRowHeight() * 3 / 2 -
                                                     list->GetScroll()};
                        QueuePress(point);
                    },
                    [] { QueueRelease(point); },
                    [] {
                        if (dialog->GetClassChooser()->GetPopUp())
                            Finish("choosing a row left the list open\n");
                        // This holds only while the second row is a different class from the one
                        // chosen at the start.
                        if (options.m_ChosenClass == firstChoice)
                            Finish("the chosen row did not change the class\n");
                        point = CentreOf(*dialog->GetNameEdit());
                        QueuePress(point, kRightButton);
                    },
                    [] { QueueRelease(point, kRightButton); },
                    [] {
                        if (!dynamic_cast<CJMenu*>(CScreenWindow::Get()->GetFrontChild()))
                            Finish("a right click on the name edit opened no context menu\n");
                        CJWindow* const selectAll = FindByText(CScreenWindow::Get()->GetFrontChild(), "Select All");
                        if (!selectAll)
                            Finish("the context menu offers no Select All\n");
                        point = CentreOf(*selectAll);
                        QueuePress(point);
                    },
                    [] { QueueRelease(point); },
                    [] {
                        if (dynamic_cast<CJMenu*>(CScreenWindow::Get()->GetFrontChild()))
                            Finish("the menu stayed open after its command\n");
                        // A typed character replaces a selection, so the edit should then hold
                        // this letter alone. Had nothing been selected, a name such as "Skin"
                        // would keep its old letters beside the V.
                        QueueTyped('V');
                    },
                    [] {
                        // Copied into a std::string so that the comparison below is of characters,
                        // not of pointers.
                        const std::string name = dialog->GetNameEdit()->GetText().GetText();
                        Finish(name == "V" ? "" : "the selected name became \"" + name + "\", not V\n");
                    },
                }),
                testing::ExitedWithCode(0), "all held");
}
