#pragma once

#include "core/services/Service.h"

class CJString;
class CJWindow;

// The toolkit's message box: the plain box a window shows, and the game's quit confirmation.
class CMessageBoxService {
public:
    virtual ~CMessageBoxService() = default;
    // A modal message box without buttons, 500 pixels wide, not yet added; null when none can be made.
    virtual CJWindow* CreateMessageBox(CJWindow* parent, const CJString& title, const CJString& text) = 0;
    // A modal box with the title, the text and two buttons; the box calls CGame::OnQuitBoxAnswer with whether the
    // player chose to quit.
    virtual void ShowQuitConfirmation(const CJString& title, const CJString& text, const CJString& keepPlaying,
                                      const CJString& quit) = 0;
};

// What the game does while no message box stands behind the service: no box shows, and nobody is asked to quit.
// A test derives from it to answer only what it needs.
class CNoMessageBox : public CMessageBoxService {
public:
    CJWindow* CreateMessageBox(CJWindow*, const CJString&, const CJString&) override { return nullptr; }
    void ShowQuitConfirmation(const CJString&, const CJString&, const CJString&, const CJString&) override {}
};

CService<CMessageBoxService>& GetMessageBoxService();
