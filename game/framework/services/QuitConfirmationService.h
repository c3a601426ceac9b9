#pragma once

#include "core/services/Service.h"

class CJString;

// The quit confirmation: a modal box with the title, the text and two buttons; the box calls CGame::OnQuitBoxAnswer
// with whether the player chose to quit.
class CQuitConfirmationService {
public:
    virtual ~CQuitConfirmationService() = default;
    virtual void Show(const CJString& title, const CJString& text, const CJString& keepPlaying, const CJString& quit) = 0;
};

CService<CQuitConfirmationService>& GetQuitConfirmationService();
