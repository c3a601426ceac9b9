#include "object/services/CustomEditorsService.h"

namespace {

// What the engine does while no editor stands behind the service: no page to add to, and no level editor open.
class CNoCustomEditors final : public CCustomEditorsService {
public:
    void AddFontEditor(CObjectEditor&, CFont&) override {}
    void AddFrameEditor(CObjectEditor&, CFrame&) override {}
    void AddSequenceEditor(CObjectEditor&, CSequence&) override {}
    bool IsLevelEditorOpen() const override { return false; }
};

} // namespace

CService<CCustomEditorsService>& GetCustomEditorsService()
{
    static CNoCustomEditors none;
    static CService<CCustomEditorsService> service("Custom Editors", none);
    return service;
}
