#pragma once

class CDressUpTab;
class CMannequin;

// The dress-up screen's state on the main menu's shop floor: the mannequin being dressed (dress-up shows while
// there is one), the wardrobe tab shown, and whether the other sex's wardrobe is shown for it.

// The mannequin of the sprite of that scripting name on the current playfield becomes the subject; nothing when
// there is no such mannequin.
void SelectDressUpSubject(const char* spriteName);
void SelectDressUpSubject(CMannequin& mannequin);
void ClearDressUpSubject();
CMannequin* GetDressUpSubject();

CDressUpTab* GetDressUpTab();
void SetDressUpTab(CDressUpTab* tab);
bool IsDressUpSwapped();
void ToggleDressUpSwap();

// A mannequin or tab being destroyed leaves the state that names it.
void ForgetDressUpMannequin(const CMannequin& mannequin);
void ForgetDressUpTab(const CDressUpTab& tab);

// Shows the wardrobe's layers for the subject's sex and the current tab, and the tabs while there is a subject;
// nothing on a playfield without the wardrobe.
void RefreshDressUpLayers();
// Every mannequin of the current playfield dresses again from the current profile at its next update.
void ResetMannequins();
