#pragma once

#include "graphics/frames/frame/ImageBrowserItemBridge.h"

#include <cstdint>

class CSequence;

// A sequence in the image browser and the sequence editor: it plays the animation, steps through it while paused,
// marks the hot spot and the per-frame coordinates, and sets a frame's coordinate where it is pressed.
class CSequenceBrowserItem : public CImageBrowserItemBridge {
public:
    // The sequence at the entry `data` of the sequence list.
    CSequenceBrowserItem(CVirtualTree* tree, int32_t data);
    // The sequence is not owned.
    explicit CSequenceBrowserItem(CSequence* sequence);

    void Draw(CFrameInterface& destination, const CRect::CPoint& point) override;
    // Plays on by the sequence's frame rate, wrapping past the last frame.
    void Update(float seconds) override;
    // While paused with the coordinates shown, the current frame's coordinate becomes the press point, which the
    // host gives relative to the item's drawing point (the hot spot), as the coordinates are kept.
    bool OnPress(bool flag, const CRect::CPoint& point) override;
    void GetBounds(CRect& bounds) override;

    void StepBack();
    void StepForward();

    void SetPlaying(bool on) { m_Playing = on; }
    bool IsPlaying() const { return m_Playing; }
    void SetShowHotSpot(bool on) { m_ShowHotSpot = on; }
    void SetShowCoordinates(bool on) { m_ShowCoordinates = on; }
    float GetPosition() const { return m_Position; }
    void SetPosition(float position) { m_Position = position; }
    CSequence* GetSequence() const { return m_Sequence; }

private:
    int32_t GetFrameIndex() const;

    bool m_Playing = true;
    bool m_ShowHotSpot = false;
    bool m_ShowCoordinates = false;
    CSequence* m_Sequence = nullptr;
    // The frame index with the fraction of the way to the next one.
    float m_Position = 0.0f;
};

CImageBrowserItemBridge* CreateSequenceBrowserItem(CVirtualTree* tree, int32_t data);
