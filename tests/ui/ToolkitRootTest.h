#pragma once

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/Command.h"
#include "graphics/frames/frame/Frame.h"
#include "ui/JWindowDefaults.h"
#include "ui/ScreenWindow.h"

#include "themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Counts its runs.
class CCountingCommand : public CCommand {
public:
    explicit CCountingCommand(int& count) : m_Count(&count) {}
    void Execute() override { ++*m_Count; }
    int* m_Count;
};

// Hears the sounds the controls ask the game to play.
class CSoundRecorder : public CGamePlugIn {
public:
    bool HandleMessage(CMessage& message) override
    {
        if (message.GetType() != CPlaySoundMessage::GetTypeId())
            return false;
        m_Sounds.emplace_back(static_cast<CPlaySoundMessage&>(message).m_SoundName.GetText());
        return true;
    }
    std::vector<std::string> m_Sounds;
};

// A font for pictures: capital height 5 (a toolkit unit of 1, bevels 1 pixel deep), characters 2 pixels wide that
// draw nothing, so a picture shows only what the windows draw themselves.
class CTinyFont : public CFont {
public:
    CTinyFont() { m_CapitalHeight = 5; }
    CFontGlyph& GetGlyph(uint32_t code) override
    {
        CFontGlyph& glyph = GetRecord(code);
        glyph.m_Advance = code >= 32 ? 2 : 0;
        return glyph;
    }
};

// The frame as rows of letters, one letter per distinct pixel value in the order they first appear (top row first),
// '.' where nothing was drawn: a picture that is exact up to the names of its shades.
inline std::string ShadePicture(const CFrame& frame)
{
    std::vector<uint32_t> shades;
    std::string picture;
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        if (y)
            picture += '\n';
        for (int32_t x = 0; x < frame.GetWidth(); ++x) {
            const uint32_t pixel = frame.GetPixel(frame.GetLeft() + x, frame.GetTop() + y);
            if ((pixel >> 24) == 0) {
                picture += '.';
                continue;
            }
            size_t shade = 0;
            while (shade < shades.size() && shades[shade] != pixel)
                ++shade;
            if (shade == shades.size())
                shades.push_back(pixel);
            picture += static_cast<char>('a' + shade);
        }
    }
    return picture;
}

// A root screen window over a 200 x 100 canvas, fed by the process's mouse and keyboard as the game feeds it: each
// input helper changes their state (the mouse's changes reach the root as events), then runs one update of the root. The six-pixel font (unit 2) is the
// default font; the toolkit's defaults and the input state come back as they were.
class ToolkitRootTest : public testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    ToolkitRootTest() : m_Saved(GetJWindowDefaults())
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        defaults.m_ShowFocusFrames = false;
        ResetInput();
        MakeCanvas(m_Canvas, 200, 100);
        m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
    }
    ~ToolkitRootTest() override
    {
        m_Root.reset();
        ResetInput();
        GetJWindowDefaults() = m_Saved;
    }

    static void ResetInput()
    {
        CMouseState& mouse = GetMouseState();
        mouse.SetButtons(0);
        mouse.TakeDoubleClick(0x1F);
        mouse.TakeWheelNotches();
        mouse.SetPosition(0, 0);
        mouse.SetCursorImage(nullptr, 0, false, false);
        CKeyboardState& keyboard = GetKeyboardInput();
        keyboard.ClearDown(true);
        keyboard.ClearPressed(true);
        keyboard.ClearTypedCodes(true);
    }

    // Adds the window to the root at its own rectangle, at the back.
    template <class T>
    T* Add(T* window)
    {
        m_Root->AddChild(window, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        return window;
    }

    void Step() { m_Root->Update(kStep); }
    void MoveTo(int32_t x, int32_t y)
    {
        GetMouseState().SetPosition(x, y);
        Step();
    }
    void Press(int32_t button = MouseButtonLeft)
    {
        GetMouseState().SetButtons(GetMouseState().GetButtons() | MouseButtonBit(button));
        Step();
    }
    void Release(int32_t button = MouseButtonLeft)
    {
        GetMouseState().SetButtons(GetMouseState().GetButtons() & ~MouseButtonBit(button));
        Step();
    }
    void Click(int32_t x, int32_t y)
    {
        MoveTo(x, y);
        Press();
        Release();
    }
    // The second press of a double click, as the window messages give it.
    void DoubleClick()
    {
        GetMouseState().AddDoubleClick(MouseBitLeft);
        GetMouseState().SetButtons(GetMouseState().GetButtons() | MouseBitLeft);
        Step();
    }
    void Wheel(float notches)
    {
        GetMouseState().AddWheel(notches);
        Step();
    }
    void Type(int32_t code)
    {
        GetKeyboardInput().AddTypedCode(code);
        Step();
    }
    // Shift 42, Ctrl 29, Alt 56.
    static void HoldKey(int32_t scan) { GetKeyboardInput().KeyDown(static_cast<unsigned>(scan)); }
    static void LetGoKey(int32_t scan) { GetKeyboardInput().KeyUp(static_cast<unsigned>(scan)); }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CFrame m_Canvas;
    std::unique_ptr<CScreenWindow> m_Root;
};
