#include "game/progression/story/StoryWindow.h"

#include "core/localisation/LocalizableText.h"
#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/commands/Command.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlaySequenceOverlay.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryPage.h"

#include <algorithm>
#include <vector>

namespace {

CStoryWindow* g_StoryWindow = nullptr;
CLocalizableText g_StoryDone("Done");

using CStoryCommand = CObjectFunctionCommand<CStoryWindow>;
using CStoryChapterCommand = CObjectFunctionLParamCommand<CStoryWindow, int32_t>;

int32_t ChapterCount()
{
    return static_cast<int32_t>(GetStoryChapterArray()->GetCount());
}

} // namespace

CStoryWindow* GetStoryWindow()
{
    return g_StoryWindow;
}

CStoryWindow::CStoryWindow(CJWindow* parent, int32_t chapter, bool browser, CCommand* done, CCommand* skip)
    : CMenuScreen(parent, CJString()), m_Chapter(chapter), m_Browser(browser), m_Done(done), m_Skip(skip)
{
    g_StoryWindow = this;
    CStats& stats = CStats::Get();
    if (CPlayerStats* const player = stats.GetCurrentPlayer()) {
        const bool firstTelling = !player->m_FirstStoryPageWasShown;
        player->m_FirstStoryPageWasShown = true;
        if (chapter >= 0 && player->m_StoryChaptersUnlocked < static_cast<uint32_t>(chapter))
            player->m_StoryChaptersUnlocked = static_cast<uint32_t>(chapter);
        stats.SetDirty();
        // The story told once stays told: saved at once, so that a game ended before its next save (killed, say)
        // does not tell it again.
        if (firstTelling && !stats.Save())
            ReportSaveFailureOf("the players' progress in", CStats::kFileName);
    }
    BuildButtons();
}

CStoryWindow::~CStoryWindow()
{
    if (g_StoryWindow == this)
        g_StoryWindow = nullptr;
}

const CStoryChapter* CStoryWindow::GetCurrentChapter() const
{
    if (m_Chapter < 0 || m_Chapter >= ChapterCount())
        return nullptr;
    return GetStoryChapterArray()->GetAt(m_Chapter);
}

int32_t CStoryWindow::GetPageCount() const
{
    const CStoryChapter* const chapter = GetCurrentChapter();
    return chapter ? chapter->GetPageCount() : 0;
}

bool CStoryWindow::HasNextPage() const
{
    return m_Page < GetPageCount() - 1;
}

bool CStoryWindow::HasSkip() const
{
    return m_Skip && m_Chapter < ChapterCount() - 1 && HasNextPage();
}

void CStoryWindow::AddFlags(CTextSubstitutionList& list) const
{
    const bool beforeLast = m_Chapter < ChapterCount() - 1;
    list.AddBool("%s[HasSkipButton]", HasSkip());
    list.AddBool("%s[HasDoneButton]", !m_Skip && (beforeLast || m_Browser));
    list.AddBool("%s[HasPrevButton]", m_Page > 0);
    list.AddBool("%s[HasNextButton]", HasNextPage());
}

void CStoryWindow::BuildButtons()
{
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    CFrameOverlayOptions& layout = GetLayoutAt(GetStoryOptions().m_ControlsOverlay);
    CTextSubstitutionList flags;
    AddFlags(flags);
    // The Continue button's caption comes from the same text the drawn layout shows.
    flags.AddString("%s[ContinueButtonTitle]", g_StoryDone.GetString(), 0);
    CJButton* const done =
        AddOptionalLayoutButton(layout, "Continue", new CStoryCommand(this, &CStoryWindow::OnContinue), &flags);
    if (done) {
        BringChildToFront(done);
        SetDefaultButton(done);
        SetCancelButton(done);
    }
    // Only a chapter with somewhere to skip to offers Skip: without that command the window would close onto
    // nothing and leave the screen that told it hidden. The last page offers Done alone to lead on: a page turn
    // there, or a skip of nothing, would read as more to come.
    CJButton* const skip =
        HasSkip() ? AddOptionalLayoutButton(layout, "Skip", new CStoryCommand(this, &CStoryWindow::OnSkip), &flags)
                  : nullptr;
    CJButton* const prev =
        m_Page > 0 ? AddOptionalLayoutButton(layout, "Prev", new CStoryCommand(this, &CStoryWindow::PrevPage), &flags)
                   : nullptr;
    CJButton* const next =
        HasNextPage()
            ? AddOptionalLayoutButton(layout, "Next", new CStoryCommand(this, &CStoryWindow::NextPage), &flags)
            : nullptr;
    CentreRow({prev, skip, next, done});
    if (m_Browser)
        BuildChapterButtons(layout, flags);
}

void CStoryWindow::BuildChapterButtons(CFrameOverlayOptions& layout, const CTextSubstitutionList& flags)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    // No more buttons than the story has chapters after the first, whatever a players' file says.
    const uint32_t unlocked =
        player ? std::min(player->m_StoryChaptersUnlocked, static_cast<uint32_t>(std::max(ChapterCount() - 1, 0))) : 0;
    // With only the intro to read there is nothing to choose.
    if (unlocked == 0)
        return;
    std::vector<CJButton*> row;
    const auto addChapter = [&](const char* name, int32_t chapter) {
        CJButton* const button = AddOptionalLayoutButton(
            layout, name, new CStoryChapterCommand(this, chapter, &CStoryWindow::SelectChapter), &flags);
        if (button)
            button->SetChecked(chapter == m_Chapter ? 1 : 0);
        row.push_back(button);
    };
    // The intro comes first, so that a reader who has turned to a later chapter can go back to it.
    addChapter("IntroChapter", GetStoryOptions().m_IntroStoryChapter);
    for (uint32_t i = 1; i <= unlocked; ++i) {
        CJString name;
        name.Format("Chapter%u", i - 1);
        addChapter(name.GetText(), static_cast<int32_t>(i));
    }
    CentreRow(std::move(row));
}

void CStoryWindow::CentreRow(std::vector<CJButton*> row)
{
    // The layout gives each button its own place for a page that offers all four; a page offers two or three, and
    // those would stand off to one side. They keep their order and the layout's spacing, centred on the window.
    constexpr int32_t kSpacing = 10;
    std::erase(row, nullptr);
    if (row.empty())
        return;
    std::sort(row.begin(), row.end(),
              [](CJButton* a, CJButton* b) { return a->GetRect().m_Left < b->GetRect().m_Left; });
    int32_t width = kSpacing * static_cast<int32_t>(row.size() - 1);
    for (const CJButton* button : row)
        width += button->GetWidth();
    int32_t x = (GetWidth() - width) / 2;
    for (CJButton* button : row) {
        button->SetX(x);
        x += button->GetWidth() + kSpacing;
    }
}

void CStoryWindow::CloseAndRun(std::unique_ptr<CCommand>& command)
{
    const std::unique_ptr<CCommand> taken = std::move(command);
    RequestClose();
    if (taken)
        taken->Execute();
}

void CStoryWindow::OnContinue()
{
    CloseAndRun(m_Done);
}

void CStoryWindow::OnSkip()
{
    CloseAndRun(m_Skip);
}

void CStoryWindow::NextPage()
{
    if (HasNextPage()) {
        ++m_Page;
        BuildButtons();
    } else {
        OnContinue();
    }
}

void CStoryWindow::PrevPage()
{
    if (m_Page > 0) {
        --m_Page;
        BuildButtons();
    }
}

void CStoryWindow::SelectChapter(int32_t chapter)
{
    m_Chapter = chapter;
    m_Page = 0;
    BuildButtons();
}

void CStoryWindow::Draw(CFrameInterface* frame)
{
    const CStoryChapter* const chapter = GetCurrentChapter();
    const CStoryPage* const page = chapter ? chapter->GetPage(m_Page) : nullptr;
    if (!page)
        return;
    CColor black;
    black.Set(0, 0, 0, 255);
    frame->FillRect(GetScreenRect(), black);
    CTextSubstitutionList substitutions;
    substitutions.AddString("%s[ContinueButtonTitle]", g_StoryDone.GetString(), 0);
    AddFlags(substitutions);
    substitutions.AddString("%s[Line]", page->m_Text.GetTranslated(), 0);
    CFrameOverlayOptions& layout = GetLayoutAt(GetStoryOptions().m_ControlsOverlay);
    auto* const image = dynamic_cast<CFrameOverlaySequenceOverlay*>(layout.FindOverlay("IMAGE", nullptr, nullptr));
    const int32_t savedImage = image ? image->m_Sequence : 0;
    if (image)
        image->m_Sequence = page->m_Image;
    DrawLayout(frame, layout, substitutions);
    if (image)
        image->m_Sequence = savedImage;
    GetLayoutAt(page->m_OverlayFoo).DrawAt(*frame, &substitutions, false, nullptr);
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
}
