/*
 * Turns one property into editor rows by finding out its kind at run time. CreatePropertyEditor
 * first tries the kinds that hold others: embedded objects and expanded pointers go through
 * CreateObjectRows, which calls back into it for each visible inner property, dynamic values
 * recurse directly, and arrays go to CreateArrayRows. What remains is a plain value, for which
 * TryRow is tried with one row class after another. The label grows on the way down through
 * NestedLabel, while the root is handed on unchanged except for dynamic values.
 */
#include "editor/properties/PropertyRows.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/dynamic/DynamicPropertyProperty.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListPropertyABC.h"
#include "object/properties/ObjectProperty.h"
#include "object/properties/PClassInfoProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/PropertyArrayProperty.h"
#include "object/properties/StaticTextProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "graphics/blit/shapes/Shape2DProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "editor/colours/ColorPropertyEditor.h"
#include "editor/objects/ObjectEditor.h"
#include "editor/properties/ArrayPropertyEditor.h"
#include "editor/properties/CheckBoxPropertyEditor.h"
#include "editor/properties/ListPropertyEditor.h"
#include "editor/properties/NumberSpinPropertyEditor.h"
#include "editor/properties/EditorUnitsOverride.h"
#include "editor/properties/PClassInfoPropertyEditor.h"
#include "editor/properties/PObjectPropertyEditor.h"
#include "editor/properties/PointPropertyEditor.h"
#include "editor/properties/StaticTextPropertyEditor.h"
#include "editor/properties/TextPropertyEditor.h"
#include "editor/shapes/Shape2DPropertyEditor.h"

namespace {

// The inner property's label under its holder's: "Holder Inner", or the holder's alone when the two are alike.
CJString NestedLabel(const CJString& outer, const CProperty& inner)
{
    // Holder "Size" with inner "size" gives "Size"; holder "Start" with inner "Speed" gives "Start
    // Speed"; an empty holder gives just "Speed".
    if (outer.CompareNoCase(inner.GetName()) == 0)
        return outer;
    CJString label = outer;
    if (label.IsNotEmpty())
        label += " ";
    label += inner.GetName();
    return label;
}

// The listed properties of an object, each on the object, labelled under `label`.
void CreateObjectRows(CObjectEditor& editor, CObject& object, const CProperty& root, const CJString& label)
{
    CClassInfo* const classInfo = object.GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty& inner = *classInfo->GetProperty(i);
        // Hidden properties are dropped before the recursion, so nothing they hold gets a row
        // either.
        if (CObjectEditor::GetEffectiveVisibility(inner) != kPropertyHidden)
            CreatePropertyEditor(editor, inner, &object, root, NestedLabel(label, inner));
    }
}

// Makes a Row when the property is a Kind, and returns whether it did. The dynamic_cast also
// accepts classes derived from Kind. `extra` carries further constructor arguments, such as the
// checkpoint name of the point rows.
template <class Row, class Kind, class... Extra>
bool TryRow(CObjectEditor& editor, const CProperty& property, void* object, const CProperty& root,
            const CJString& label, Extra... extra)
{
    const auto* const kind = dynamic_cast<const Kind*>(&property);
    if (!kind)
        return false;
    editor.AddPropertyEditor(new Row(*kind, root, editor, object, extra...), label.GetText());
    return true;
}

} // namespace

void CreatePropertyEditor(CObjectEditor& editor, const CProperty& property, void* object, const CProperty& root,
                          const CJString& label)
{
    // The embedded object makes no row of its own; its properties build on the label already made
    // for it.
    if (const auto* const embedded = dynamic_cast<const CObjectProperty*>(&property)) {
        CreateObjectRows(editor, embedded->GetEmbedded(object), root, label);
        return;
    }
    // `object` must be a CObject's address here, because the void pointer is cast straight back to
    // one.
    if (dynamic_cast<const CDynamicPropertyProperty*>(&property)) {
        // Each dynamic value looks like an ordinary property of the object.
        const CDynamicPropertyValues* const values = static_cast<CObject*>(object)->GetDynamicValues();
        // An object without dynamic values gives a null list, and the loop then makes no rows.
        for (int32_t i = 0; values && i < values->GetCount(); ++i) {
            const CProperty& inner = *values->GetProperty(i);
            // Each value is its own root and keeps its bare name, so its own category places it.
            // Its data address is the value's block, not the object.
            if (CObjectEditor::GetEffectiveVisibility(inner) != kPropertyHidden)
                CreatePropertyEditor(editor, inner, values->GetBlockAt(i), inner, CJString(inner.GetName()));
        }
        return;
    }
    if (const auto* const array = dynamic_cast<const CPropertyArrayProperty*>(&property)) {
        CreateArrayRows(editor, *array, object, root, label);
        return;
    }
    if (const auto* const pointer = dynamic_cast<const CPObjectProperty*>(&property)) {
        CObject* const held = pointer->GetObject(object);
        // An empty pointer, or one whose object is not shown in place, is a single row with the
        // plain label.
        if (!held || !pointer->ShouldExpand(held)) {
            editor.AddPropertyEditor(new CPObjectPropertyEditor(*pointer, root, editor, object, false),
                                     label.GetText());
            return;
        }
        CJString typeLabel = label;
        typeLabel += " Type";
        // The pointer's own row comes first, told apart by the suffix: "Motion" becomes "Motion
        // Type" above the rows of the held object.
        editor.AddPropertyEditor(new CPObjectPropertyEditor(*pointer, root, editor, object, true),
                                 typeLabel.GetText());
        // The held object's numbers are in the pointer's units (an expression declared in seconds).
        const CEditorUnitsOverrideScope units(pointer->GetUnits());
        // These rows must be made before `units` goes out of scope at the return.
        CreateObjectRows(editor, *held, root, label);
        return;
    }
    using CIntRow = CNumberSpinPropertyEditor<int32_t, CStringIntConverter>;
    using CUintRow = CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
    using CFloatRow = CNumberSpinPropertyEditor<float, CStringFloatConverter>;
    // The chain stops at the first kind that fits, so a property gets at most one row here, and
    // one of no listed kind gets none. If one kind derives from another, the derived one has to
    // stand first.
    const bool made =
        TryRow<CIntRow, CIntRow::Property>(editor, property, object, root, label) ||
        TryRow<CUintRow, CUintRow::Property>(editor, property, object, root, label) ||
        TryRow<CFloatRow, CFloatRow::Property>(editor, property, object, root, label) ||
        TryRow<CCheckBoxPropertyEditor, CBoolProperty>(editor, property, object, root, label) ||
        TryRow<CCheckBoxPropertyEditor, CBitProperty>(editor, property, object, root, label) ||
        TryRow<CTextPropertyEditor, CJStringProperty>(editor, property, object, root, label) ||
        TryRow<CFPointPropertyEditor, CFPointProperty>(editor, property, object, root, label,
                                                       "FPointPropertyCheckpoint") ||
        TryRow<CPointPropertyEditor, CPointProperty>(editor, property, object, root, label,
                                                     "PointPropertyCheckpoint") ||
        TryRow<CListPropertyEditor, CListPropertyABC>(editor, property, object, root, label) ||
        TryRow<CPClassInfoPropertyEditor, CPClassInfoProperty>(editor, property, object, root, label) ||
        TryRow<CColorPropertyEditor, CColorProperty>(editor, property, object, root, label) ||
        TryRow<CShape2DPropertyEditor, CShape2DProperty>(editor, property, object, root, label) ||
        TryRow<CStaticTextPropertyEditor, CStaticTextProperty>(editor, property, object, root, label);
    (void)made;
}
