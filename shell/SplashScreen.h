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
    CSplashScreen();
    ~CSplashScreen();
    CSplashScreen(const CSplashScreen&) = delete;
    CSplashScreen& operator=(const CSplashScreen&) = delete;

    // Shows a frame the caller keeps, which must outlive the picture; the splash never draws on it or deletes it.
    void ShowFrame(CFrame* frame, CFrameOverlayOptions* overlay = nullptr,
                   CTextSubstitutionList* substitutions = nullptr);
    // Takes the frame: ends the previous picture, draws the layout onto it when one is given, and fades it in (a
    // palettized picture shows at once). A picture the layout would draw on is first copied when the splash does
    // not own it or it is not at the default depth, so a caller's frame is never drawn on. A null frame, or one
    // without pixels, is deleted and nothing changes.
    void Show(std::unique_ptr<CFrame> frame, CFrameOverlayOptions* overlay = nullptr,
              CTextSubstitutionList* substitutions = nullptr);
    // Waits out the minimum time, fades the picture out (a palettized one stays) and frees it; the clicks given while
    // the game started are forgotten, so that the screen fading in takes none of them.
    void Close();
    void FreeImage();

    void DrawCentered();
    void DrawAndPresent();
    void WaitMinimumTime();

    // The picture shown; null when none is.
    const CFrame* GetImage() const { return m_Frame; }
    // Whether the picture shown is the splash's own, to be deleted when it goes.
    bool OwnsImage() const { return m_Frame && m_Frame == m_OwnFrame.get(); }
    float GetMinimumTime() const { return m_MinimumTime; }

private:
    bool IsPalettized() const;
    // Shows `frame`, which is `own` when the splash owns it and the caller's otherwise.
    void ShowImage(CFrame* frame, std::unique_ptr<CFrame> own, CFrameOverlayOptions* overlay,
                   CTextSubstitutionList* substitutions);

    uint32_t m_StartTick = 0;
    float m_MinimumTime = 3.0f;
    CRect m_SourceRect;
    CRect m_DestinationRect;
    // The picture shown: m_OwnFrame's, or a frame the caller keeps.
    CFrame* m_Frame = nullptr;
    std::unique_ptr<CFrame> m_OwnFrame;
};
