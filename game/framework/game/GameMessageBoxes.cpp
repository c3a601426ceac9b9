#include "game/framework/game/GameMessageBoxes.h"

#include "object/commands/ObjectFunctionCommand.h"
#include "ui/controls/JButton.h"
#include "ui/JMessageBox.h"
#include "ui/ScreenWindow.h"
#include "ui/services/MessageBoxService.h"
#include "game/framework/Game.h"
#include "game/framework/game/BoardMessageBox.h"

namespace {

// Boxes are as wide as this before their text wraps.
constexpr int32_t kMessageBoxWidth = 500;

class CGameMessageBoxes final : public CMessageBoxService {
public:
    CJWindow* CreateMessageBox(CJWindow* parent, const CJString& title, const CJString& text) override
    {
        return new CJMessageBox(parent, title, text, nullptr, nullptr, false, kMessageBoxWidth);
    }

    void ShowQuitConfirmation(const CJString& title, const CJString& text, const CJString& keepPlaying,
                              const CJString& quit) override
    {
        CGame* const game = GetGame();
        CScreenWindow* const root = game ? game->GetRootWindow() : nullptr;
        // Without windows there is nobody to ask: the game goes on.
        if (!root) {
            if (game)
                game->OnQuitBoxAnswer(false);
            return;
        }
        using CAnswer = CObjectFunctionLParamCommand<CGame, bool>;
        CJMessageBox* const box =
            NewBoardMessageBox(title, text, &keepPlaying, new CAnswer(game, false, &CGame::OnQuitBoxAnswer), true);
        box->AddButton(quit, new CAnswer(game, true, &CGame::OnQuitBoxAnswer));
        // Added once its row is complete: the box's focus then starts on the first button.
        root->AddChildOnTop(box, CJWindow::PlaceCentred);
    }
};

} // namespace

CMessageBoxService& GetGameMessageBoxes()
{
    static CGameMessageBoxes boxes;
    return boxes;
}
