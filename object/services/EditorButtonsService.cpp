#include "object/services/EditorButtonsService.h"

#include "object/commands/Command.h"

namespace {

// What the engine does while no editor stands behind the service: there is no button bar.
class CNoEditorButtons final : public CEditorButtonsService {
public:
    void AddButton(CObjectEditor&, const char*, CCommand* command) override { delete command; }
};

} // namespace

CService<CEditorButtonsService>& GetEditorButtonsService()
{
    static CNoEditorButtons none;
    static CService<CEditorButtonsService> service("Editor Buttons", none);
    return service;
}
