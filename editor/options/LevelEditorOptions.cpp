/*
 * Describes the level editor's switches to the property system and builds the one shared instance
 * of them. Registration ties each member to a name, a default and a property kind, which lets the
 * generic object code reset, load and edit the options. The first call of Get creates the
 * instance, loads its file and registers a resolver that names that file for it.
 */
#include "editor/options/LevelEditorOptions.h"

#include "core/strings/JString.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "text/fonts/FontList.h"

namespace {

using O = CLevelEditorOptions;

// TATTERLY_MEMBER expands to two arguments, the member's offset and its size, which is why calls
// seem to pass one argument too few.
void AddBool(CClassInfo* classInfo, const char* name, int32_t offset, int32_t size, bool defaultValue)
{
    classInfo->AddProperty(new CBoolProperty(name, offset, size, kPropertyListed, defaultValue, nullptr));
}

// The names are also the keys of the options file, so renaming one cuts it off from values already
// saved. The defaults repeat the member initialisers in the header, so a changed default has to be
// changed in both places.
void RegisterLevelEditorOptions(CClassInfo* classInfo)
{
    AddBool(classInfo, "Broken/Snap To Nearest Point", TATTERLY_MEMBER(O, m_SnapToNearestPoint), true);
    classInfo->AddProperty(new CUintProperty("Broken/Snap Distance", "pixels", TATTERLY_MEMBER(O, m_SnapDistance),
                                             kPropertyListed, 6, nullptr, 0, 0));
    // The default is given as a font's name although the member holds an index into the font list.
    auto* const font = new CListProperty("Editor Font", TATTERLY_MEMBER(O, m_EditorFont), &GetFontList(),
                                         kPropertyListed, "Plain White 12", nullptr);
    font->SetDescription("Will not take affect until the next time the editor is opened");
    classInfo->AddProperty(font);
    auto* const duration =
        new CFloatProperty("Broken/Duration To Show Selection", "Seconds", TATTERLY_MEMBER(O, m_DurationToShowSelection),
                           kPropertyListed, 3.0f, nullptr, 0.0f, 99999.0f, 0.25f);
    duration->AddNamedValue(-1.0f, "Forever");
    duration->SetDescription("Press 'D' to temporarily turn on or off the selection highlight");
    classInfo->AddProperty(duration);
    AddBool(classInfo, "Enable Undo", TATTERLY_MEMBER(O, m_EnableUndo), true);
    auto* const handles = new CBoolProperty("Add Rotate And Scale Handles To Selected Objects",
                                            TATTERLY_MEMBER(O, m_AddRotateAndScaleHandles), kPropertyListed, true,
                                            nullptr);
    handles->SetDescription("Shortcut key to toggle on and off is 'X'");
    classInfo->AddProperty(handles);
    AddBool(classInfo, "Selected/Outline Selected Items", TATTERLY_MEMBER(O, m_OutlineSelectedItems), true);
    classInfo->AddProperty(new CFloatProperty("Selected/Selected Item Scale", "X",
                                              TATTERLY_MEMBER(O, m_SelectedItemScale), kPropertyListed, 1.05f,
                                              nullptr, 0.0f, 0.0f, 0.01f));
    // The header gives this member no initial value of its own, so the tint's default is stated
    // only here.
    auto* const tint = new CColorProperty("Selected/Selected Item Tint", TATTERLY_MEMBER(O, m_SelectedItemTint),
                                          kPropertyListed, 0, 0, 0, 190);
    tint->SetHasAlpha(1);
    classInfo->AddProperty(tint);
    AddBool(classInfo, "Show Y Sort", TATTERLY_MEMBER(O, m_ShowYSort), false);
    // The misspelling is the file's name for the switch.
    AddBool(classInfo, "Show Polgons", TATTERLY_MEMBER(O, m_ShowPolygons), false);
    AddBool(classInfo, "Show Customer Spawn Limiting", TATTERLY_MEMBER(O, m_ShowCustomerSpawnLimiting), false);
    AddBool(classInfo, "Show Station Stand Offsets", TATTERLY_MEMBER(O, m_ShowStationStandOffsets), false);
    AddBool(classInfo, "Show Station Type Group Pacifier Offsets",
            TATTERLY_MEMBER(O, m_ShowStationTypeGroupPacifierOffsets), false);
    AddBool(classInfo, "Show Grid", TATTERLY_MEMBER(O, m_ShowGrid), false);
}

// Stays null until Get has loaded the options; afterwards it marks the instance that the resolver
// answers for.
CLevelEditorOptions* g_Options = nullptr;

bool ResolveOptionsFile(CObject* object, CJString& name)
{
    // The match is by address, so another object of the same class is not given this file.
    if (!object || object != g_Options)
        return false;
    name = CLevelEditorOptions::kFileName;
    return true;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLevelEditorOptions, CObject, 1.0f, &RegisterLevelEditorOptions)

CLevelEditorOptions::CLevelEditorOptions()
{
    ConstructMembers();
}

CLevelEditorOptions::~CLevelEditorOptions()
{
    DestroyMembers();
}

CLevelEditorOptions& CLevelEditorOptions::Get()
{
    // The local static runs this once, on the first call. Nothing called from here may call Get
    // again, because re-entering the initialisation of a local static is undefined behaviour.
    static CLevelEditorOptions* const options = [] {
        auto* const made = new CLevelEditorOptions();
        // Must come before the load, which would otherwise have its values overwritten by the
        // defaults.
        made->ResetToDefaults();
        // A missing file leaves the defaults just set; a damaged one is reported by the reader and read no further.
        (void)made->LoadFromFile(kFileName, 0);
        // Set before the resolver is added, since the resolver compares against it.
        g_Options = made;
        AddObjectFileNameResolver(&ResolveOptionsFile);
        return made;
    }();
    return *options;
}
