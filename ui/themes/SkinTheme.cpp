/*
 * Gives themes their common base, whose default answer for a background texture is null.
 */
#include "ui/themes/SkinTheme.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CSkinTheme, CObject, 1.0f, nullptr)

CSkinTheme::CSkinTheme()
{
    ConstructMembers();
}

CSkinTheme::~CSkinTheme()
{
    DestroyMembers();
}

CFrame* CSkinTheme::GetBackgroundTexture(const CJWindow&) const
{
    return nullptr;
}
