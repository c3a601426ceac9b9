// The buttons of a layout in the running game: a screen built as the game's menu screens are draws its layout over
// the shop's backdrop, the layout draws its own buttons, and those buttons take the player's clicks through the
// window tree.
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/screen/ScreenFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JWindowControlProxyDrawMixIn.h"
#include "ui/ScreenWindow.h"

#include "GameScenario.h"

#include "platform/gpu/software/SoftwareDevice.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A full screen that draws the shop's backdrop and a layout, then its children, as the game's menu screens do.
class CLayoutScreen final : public CJWindow {
public:
    CLayoutScreen(CJWindow* parent, CFrameOverlayOptions& layout) : CJWindow(parent), m_Layout(layout)
    {
        SetRectXYWH(0, 0, 1024, 768);
    }
    void Draw(CFrameInterface* frame) override
    {
        if (CFrame* const backdrop = GetFirstFrameOfSequence(GetDefaultFrameList().Find("MenuScreen_Backdrop", -1)))
            frame->BlitAt(*backdrop, -backdrop->GetLeft(), -backdrop->GetTop(), GetBlitNormal());
        m_Layout.DrawAt(*frame, nullptr, false, nullptr);
        CJWindow::Draw(frame);
    }

private:
    CFrameOverlayOptions& m_Layout;
};

// The picture the display last showed at the point, and the named image's pixel at the offset from its corner,
// both as the display shows them over black.
uint32_t ShownButton(const CJWindow::CPoint& point)
{
    const auto* const device = dynamic_cast<const platform::SoftwareDevice*>(GetScreenFrame().GetDevice());
    if (!device || device->GetPresentedPicture().size() != 1024u * 768u)
        Finish("the game shows no picture of 1024 x 768\n");
    return device->GetPresentedPicture()[static_cast<size_t>(point.m_Y) * 1024 + static_cast<size_t>(point.m_X)];
}

bool LooksLike(uint32_t shown, const char* image, int32_t x, int32_t y)
{
    const CFrame* const frame = GetFirstFrameOfSequence(GetDefaultFrameList().Find(image, -1));
    if (!frame)
        return false;
    const uint32_t pixel = frame->GetPixel(frame->GetLeft() + x, frame->GetTop() + y);
    const int alpha = static_cast<int>(shown >> 24);
    for (const int shift : {0, 8, 16}) {
        const int seen = (static_cast<int>((shown >> shift) & 0xFF) * alpha + 127) / 255;
        if (std::abs(seen - static_cast<int>((pixel >> shift) & 0xFF)) > 2)
            return false;
    }
    return true;
}

} // namespace

using LayoutButtonsInTheGame = GameScenarioTest;

TEST_F(LayoutButtonsInTheGame, TheOptionsLayoutDrawsItsDoneButtonWhichTakesTheClickAndRunsItsCommand)
{
    static int runs = 0;
    static CJButton* done = nullptr;
    // A point on the button's plaque, left of its caption and below its sheen, where the face is of one colour.
    static const auto onPlaque = [] {
        const CRect& rect = done->GetScreenRect();
        return CJWindow::CPoint{rect.m_Left + 30, rect.m_Top + 36};
    };
    EXPECT_EXIT(Play({
                    [] {
                        CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
                        const int32_t index = layouts.Find("Options Menu Overlay", -1);
                        if (index < 0)
                            Finish("the options layout is missing\n");
                        CFrameOverlayOptions& layout = *layouts.GetAt(index);
                        auto* const screen = new CLayoutScreen(nullptr, layout);
                        GetGameBase()->AddWindow(screen, false);
                        // Every button of the options menu, as its screen makes them.
                        for (const char* const name : {"AudioOptions", "DisplayOptions", "Help", "Credits", "Done"}) {
                            auto* const button = dynamic_cast<CJButton*>(layout.CreateButtonWindow(name, nullptr));
                            if (!button || !dynamic_cast<CJWindowControlProxyDrawMixIn*>(button))
                                Finish(std::string("the layout's button ") + name + " is not one the layout draws\n");
                            screen->AddChild(button, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                                             CJWindow::LayoutNoGrowParent);
                            done = button;
                        }
                        done->SetCommand(new CCountingCommand(runs));
                    },
                    [] {
                        if (!LooksLike(ShownButton(onPlaque()), "Menu Button", 30, 36))
                            Finish("the layout did not draw its button\n");
                        QueuePointerTo(CentreOf(*done));
                    },
                    [] {
                        if (LooksLike(ShownButton(onPlaque()), "Menu Button", 30, 36))
                            Finish("the layout did not light its button under the pointer\n");
                        QueueButton(platform::MessageKind::ButtonDown, CentreOf(*done), platform::kButtonLeft);
                    },
                    [] { QueueButton(platform::MessageKind::ButtonUp, CentreOf(*done), 0); },
                    [] { Finish(runs == 1 ? "" : "the click ran the command " + std::to_string(runs) + " times\n"); },
                }),
                testing::ExitedWithCode(0), "all held");
}
