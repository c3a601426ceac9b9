#pragma once

#include "game/progression/menus/MenuScreen.h"

#include <vector>

class CJButton;
class CTextSubstitutionList;

// The level-select screen: a button per level of the level set that the layout places, unlocked one after another
// as levels are completed, a highlight on the chosen level that moves on to a newly unlocked one, and the buttons to
// play, read the story or go back to the main menu. The level's floor is hidden while it is open.
class CWorldMapWindow : public CMenuScreen {
public:
    CWorldMapWindow();
    ~CWorldMapWindow() override;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    void SetActive(bool active) override;
    // The hovered day's star places, which its tip tells of and so stands clear of.
    void AddReadableRects(std::vector<CRect>& rects) const override;

    // A click starts the level at once, when it is unlocked.
    void OnLevelButtonClicked(int32_t level);
    void OnContinue();
    void OnQuit();
    void OnStory();
    void StartSelectedLevel();
    // The pointer came onto a level's button, or left one (-1).
    void OnLevelHover(int32_t level);

    int32_t GetSelectedLevel() const { return m_Selected; }
    int32_t GetNewLevel() const { return m_NewLevel; }
    bool IsMovingHighlight() const { return m_Moving; }
    // The sparkle over the newly unlocked level's button.
    bool IsUnlockEffectPlaying() const { return m_UnlockFrame >= 0; }
    // The level under the pointer, or -1.
    int32_t GetHoveredLevel() const { return m_Hovered; }
    // Null for a level the layout has no button for.
    CJButton* GetLevelButton(int32_t level) const;
    // The tokens of the layout and of its buttons' captions.
    void AddScreenSubstitutions(CTextSubstitutionList& substitutions) const;

private:
    void PlaceHighlightAt(const CJButton& button);
    void UpdateHighlightMove();
    void UpdateUnlockEffect(float dt);
    // Once the pointer has rested on a level for the rules' delay, its button's tip tells the stars and the award
    // still to earn, at the pointer, every frame.
    void UpdateLevelInfo(float dt);

    std::vector<CJButton*> m_LevelButtons;
    int32_t m_Selected = 0;
    int32_t m_NewLevel = -1;
    bool m_Moving = false;
    CJButton* m_MoveFrom = nullptr;
    CJButton* m_MoveTo = nullptr;
    int32_t m_HighlightX = 0;
    int32_t m_HighlightY = 0;
    bool m_HighlightShown = false;
    float m_Clock = 0.0f;
    float m_UnlockCountdown = 0.0f;
    float m_UnlockTime = 0.0f;
    int32_t m_UnlockFrame = -1;
    int32_t m_Hovered = -1;
    float m_HoverTime = 0.0f;
};

// The open world map, or null.
CWorldMapWindow* GetWorldMapWindow();
// The picture a done level's button shows: gold for the first two levels or the second return reward, silver for
// the first, else the plain done circle.
const char* GetLevelMedalFrameName(int32_t level);
// "%s[ShowCard2]" to "%s[ShowCard9]": one more card for every six completed levels.
void AddCardSubstitutions(CTextSubstitutionList& substitutions);
// A level's tip on the map: its name, and for a completed level the stars still to earn and, from the third level
// on, whether the gold return-bin award is earned.
CJString DescribeLevelForMap(int32_t level);
