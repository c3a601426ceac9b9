/*
 * A click makes the tab the current one in the dress-up state, and destruction removes it again.
 */
#include "game/progression/dressup/DressUpTab.h"

#include "object/classes/ClassInfo.h"
#include "game/progression/dressup/DressUpSubject.h"

TATTERLY_IMPLEMENT_CLASS(CDressUpTab, CButtonSpriteAI, 1.0f, nullptr)

CDressUpTab::~CDressUpTab()
{
    ForgetDressUpTab(*this);
    DestroyMembers();
}

void CDressUpTab::OnClick()
{
    SetDressUpTab(this);
}
