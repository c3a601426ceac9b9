#pragma once

#include "editor/objects/CustomEditor.h"

#include <cstdint>

class CJButton;
class CJCheckBox;
class CJRadioButton;
class CJStatic;
class CSequence;
class CSequenceBrowserItem;
class CWindowedBrowsableImage;

// The sequence's player on its "Image" page: the animation playing, with Play and Pause, steps to the previous and
// next frame, the hot spot shown on demand and, for a sequence that carries per-frame coordinates, those shown and
// set by a press on the paused preview.
class CSequenceEditor : public CCustomEditor {
public:
    CSequenceEditor() : CCustomEditor("Image") {}

    void CreateControls(CJWindow* pane, CJWindow* lastLabel, CObject* object, CObject* owner) override;
    // Takes code 0 from its own controls.
    bool OnCommand(CJWindow* window, int32_t code) override;
    void Update(float) override {}

    CJCheckBox* GetShowHotSpotBox() const { return m_ShowHotSpot; }
    // Null for a sequence without "Sequence of Coordinates".
    CJCheckBox* GetShowCoordinatesBox() const { return m_ShowCoordinates; }
    CJStatic* GetSizeText() const { return m_SizeText; }
    CJRadioButton* GetPlayButton() const { return m_Play; }
    CJRadioButton* GetPauseButton() const { return m_Pause; }
    CJButton* GetPreviousButton() const { return m_Previous; }
    CJButton* GetNextButton() const { return m_Next; }
    CWindowedBrowsableImage* GetPreview() const { return m_Preview; }
    CSequenceBrowserItem* GetItem() const { return m_Item; }

private:
    // Stops the item and shows Pause chosen.
    void Pause();

    CJCheckBox* m_ShowHotSpot = nullptr;
    CJCheckBox* m_ShowCoordinates = nullptr;
    CJStatic* m_SizeText = nullptr;
    CJRadioButton* m_Play = nullptr;
    CJRadioButton* m_Pause = nullptr;
    CJButton* m_Previous = nullptr;
    CJButton* m_Next = nullptr;
    CWindowedBrowsableImage* m_Preview = nullptr;
    // Owned by the preview window.
    CSequenceBrowserItem* m_Item = nullptr;
    CSequence* m_Sequence = nullptr;
};
