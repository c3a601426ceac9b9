#pragma once

#include "game/progression/menus/MenuScreen.h"

#include <cstdint>
#include <memory>
#include <vector>

class CCommand;
class CFrameOverlayOptions;
class CJButton;
class CStoryChapter;
class CTextSubstitutionList;

// A chapter of the story, page by page, over a black screen. Told between screens, it runs its done or skip command
// once it has closed, so the command may open what comes next; as a browser it lets the player reread every chapter
// unlocked so far.
class CStoryWindow : public CMenuScreen {
public:
    // Either command may be null; the window owns them.
    CStoryWindow(CJWindow* parent, int32_t chapter, bool browser, CCommand* done, CCommand* skip);
    ~CStoryWindow() override;

    void Draw(CFrameInterface* frame) override;

    void OnContinue();
    void OnSkip();
    void NextPage();
    void PrevPage();
    void SelectChapter(int32_t chapter);

    int32_t GetChapter() const { return m_Chapter; }
    int32_t GetPage() const { return m_Page; }
    bool IsBrowser() const { return m_Browser; }
    int32_t GetPageCount() const;

private:
    void BuildButtons();
    // In a browser: a button for each chapter unlocked, the intro's first, in a row of their own centred across the
    // window, the chapter read checked.
    void BuildChapterButtons(CFrameOverlayOptions& layout, const CTextSubstitutionList& flags);
    // Places the buttons shown (nulls are those the page leaves out) in one row centred across the window.
    void CentreRow(std::vector<CJButton*> row);
    void AddFlags(CTextSubstitutionList& list) const;
    // A page follows the one shown.
    bool HasNextPage() const;
    // A skip command exists, a chapter comes after this one and a page after this one.
    bool HasSkip() const;
    const CStoryChapter* GetCurrentChapter() const;
    // Closes the window, then runs the command taken out of it.
    void CloseAndRun(std::unique_ptr<CCommand>& command);

    int32_t m_Chapter;
    int32_t m_Page = 0;
    bool m_Browser;
    std::unique_ptr<CCommand> m_Done;
    std::unique_ptr<CCommand> m_Skip;
};

// The open story window, or null.
CStoryWindow* GetStoryWindow();
