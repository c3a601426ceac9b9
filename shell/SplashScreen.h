#pragma once

#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <memory>

class CFrame;
class CFrameOverlayOptions;
class CTextSubstitutionList;

// A still picture shown straight on the screen while the game starts: faded in from black, kept for at least the
// minimum time (unless the player types a key or presses a new mouse button), and faded out when the next one
// replaces it.
class CSplashScreen {
public:
    // The picture and whether the splash deletes it when done.
    struct CImage {
        CFrame* m_Frame = nullptr;
        bool m_Owned = false;
    };

    CSplashScreen();
    ~CSplashScreen();
    CSplashScreen(const CSplashScreen&) = delete;
    CSplashScreen& operator=(const CSplashScreen&) = delete;

    // A frame the splash does not own.
    void ShowFrame(CFrame* frame, CFrameOverlayOptions* overlay = nullptr,
                   CTextSubstitutionList* substitutions = nullptr);
    // Takes the holder: ends the previous picture, draws the layout onto it when one is given, and fades it in (a
    // palettized picture shows at once). A picture the layout would draw on is first copied when the splash does
    // not own it or it is not at the default depth, so a caller's frame is never drawn on. A null holder, or one
    // whose frame has no pixels, is deleted and nothing changes.
    void Show(CImage* image, CFrameOverlayOptions* overlay = nullptr, CTextSubstitutionList* substitutions = nullptr);
    // Waits out the minimum time, fades the picture out (a palettized one stays) and frees it.
    void Close();
    void FreeImage();

    void DrawCentered();
    void DrawAndPresent();
    void WaitMinimumTime();

    const CImage* GetImage() const { return m_Image.get(); }
    float GetMinimumTime() const { return m_MinimumTime; }

private:
    bool IsPalettized() const;

    uint32_t m_StartTick = 0;
    float m_MinimumTime = 3.0f;
    CRect m_SourceRect;
    CRect m_DestinationRect;
    std::unique_ptr<CImage> m_Image;
};
