#pragma once

#include "object/libraries/ObjectArrayTemplate.h"
#include "ui/themes/SkinTheme.h"

template <>
struct CObjectFileTraits<CSkinTheme> {
    static constexpr CObjectFileKind kKind{"JWindowSkin"};
};

// The library of themes: "JWindowSkin" object files whose objects are themes of any kind. The game opens it as
// "Skin Themes" on "Resources/Interface/JWindowSkins".
class CSkinThemeList : public CObjectArrayTemplate<CSkinTheme> {
public:
    CSkinThemeList() = default;

    // The browser's items show a live sample window; they are built by the editor, a layer above the themes, which
    // installs its factory before the game opens the library.
    CBrowserItemFactory GetBrowserItemFactory() const override { return m_BrowserItemFactory; }
    void SetBrowserItemFactory(CBrowserItemFactory factory) { m_BrowserItemFactory = factory; }

private:
    CBrowserItemFactory m_BrowserItemFactory = nullptr;
};

// The process's one theme list, empty until the game opens it.
CSkinThemeList* GetSkinThemeList();
