// The reports meant for the people who make the game's content reach the game's log through StartGame on the
// headless back ends: a problem in the data is written with the file it lies in, once however often it comes.
#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/sequences/FrameList.h"

#include "GameScenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

const char kWrappedCompressedFrame[] =
    "Data problem: The game is trying to Blit Wrapped (tile) a compressed frame.  This is possiblly a programming "
    "issue, but just as likely a problem in the settings of a CFrames' property file.  The frame with the problem is "
    "Resources/Editor UI/Textures/Window Texture.txt\n";

size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

using MakersReportsInTheGame = GameScenarioTest;

// A picture drawn off the screen (a thumbnail, a composed frame) tiled with a frame whose settings compress it: no
// tiling blit draws a compressed frame, so each draw reports the frame's file, and the log has it once.
TEST_F(MakersReportsInTheGame, AProblemInTheDataIsWrittenToTheLogOnceWithItsFile)
{
    EXPECT_EXIT(Play({
                    [] {
                        CFrameList& textures = GetUserInterfaceTextures();
                        auto* const texture =
                            dynamic_cast<CFrame*>(textures.GetObjectAt(textures.Find("Window Texture", -1)));
                        if (!texture || !EncodeRows32(*texture, ERunKey::Rgb565Alpha, FrameRunTranslucent))
                            Finish("the window texture could not be compressed\n");
                        CFrame picture;
                        if (!picture.Create(64, 64, 32))
                            Finish("no picture to draw into\n");
                        CRect source;
                        texture->GetRect(source);
                        for (int draw = 0; draw < 3; ++draw)
                            if (picture.Blit(*texture, source, CRect{0, 0, 64, 64}, GetBlitNormalWrapPow2()))
                                Finish("the compressed frame was tiled\n");
                    },
                    [] { Finish(""); },
                }),
                testing::ExitedWithCode(0),
                testing::AllOf(testing::HasSubstr("all held"), testing::Truly([](const std::string& log) {
                                   return CountOf(log, kWrappedCompressedFrame) == 1;
                               })));
}
