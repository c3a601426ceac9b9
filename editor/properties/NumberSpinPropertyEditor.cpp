/*
 * Edits one number of an object through a spin control, joined by check boxes when the property
 * has named values. CreateControls builds the row and ends in Refresh, which reads the property
 * and sets boxes and text to match. OnControlCommand carries input the other way: it takes an undo
 * checkpoint, writes the property, notifies the object and sets a new edit baseline. The stored
 * value and the displayed number can differ, so text passes through the property's display formula
 * in both directions.
 */
#include "editor/properties/NumberSpinPropertyEditor.h"

#include "core/strings/JString.h"
#include "ui/controls/JCheckBox.h"
#include "ui/controls/JSpin.h"
#include "ui/controls/JStatic.h"
#include "object/history/EditHistory.h"
#include "editor/properties/EditorUnitsOverride.h"

#include <type_traits>

// A non-empty units override wins over the property's own units. It is read once here, so a later
// change of the override does not reach a row that already exists.
template <class T, class Converter>
CNumberSpinPropertyEditor<T, Converter>::CNumberSpinPropertyEditor(const Property& property, const CProperty& root,
                                                                   CObjectEditor& editor, void* object)
    : CPropertyEditor(property, root, editor, object), m_NumberProperty(property),
      m_Units(GetEditorUnitsOverride().IsNotEmpty() ? GetEditorUnitsOverride() : property.GetUnits())
{
}

template <class T, class Converter>
int32_t CNumberSpinPropertyEditor<T, Converter>::GetNamedValueCount() const
{
    // The untaken branch is discarded at compile time, so a converter without named values never
    // instantiates the calls on the name list. A property that could have names but has no list
    // counts as 0.
    if constexpr (Converter::kHasNamedValues) {
        const auto* const named = m_NumberProperty.GetNamedValues();
        return named ? static_cast<int32_t>(named->GetCount()) : 0;
    } else {
        return 0;
    }
}

// The list is not checked here: the index must lie below GetNamedValueCount(), which is 0 when
// there is no list.
template <class T, class Converter>
T CNumberSpinPropertyEditor<T, Converter>::GetNamedValue(int32_t index) const
{
    if constexpr (Converter::kHasNamedValues)
        return m_NumberProperty.GetNamedValues()->GetValue(index);
    else
        return T{};
}

// Compares with exact equality, floats included, and the first match wins if two names share a
// value.
template <class T, class Converter>
int32_t CNumberSpinPropertyEditor<T, Converter>::FindNamedValue(T value) const
{
    for (int32_t i = 0; i < GetNamedValueCount(); ++i)
        if (GetNamedValue(i) == value)
            return i;
    return -1;
}

template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    // Room for six digits, or for the value shown now where it is longer, such as an unsigned "none" of all bits set.
    CJString sizing("100000");
    const T value = m_NumberProperty.GetValue(GetObjectData());
    // A value that has a name is shown as empty text, so only an unnamed one can need more room.
    // For example, if 4294967295 is displayed unchanged, its ten characters replace the six of
    // "100000".
    if (FindNamedValue(value) < 0) {
        CJString shown;
        Converter::ToDisplayText(m_NumberProperty.GetFormula().ToDisplay(value), shown);
        if (shown.GetLength() > sizing.GetLength())
            sizing = shown;
    }
    m_Spin = new CJSpin(pane, CJString(GetProperty().GetName()), sizing);
    const auto& formula = m_NumberProperty.GetFormula();
    // The limits go through the display formula because the spin works on displayed numbers, not
    // stored ones.
    m_Spin->m_Minimum = static_cast<float>(formula.ToDisplay(m_NumberProperty.GetMinimum()));
    m_Spin->m_Maximum = static_cast<float>(formula.ToDisplay(m_NumberProperty.GetMaximum()));
    // A property step of 0 counts as unset and becomes 0.5. Unlike the limits, the step is used as
    // it stands, without the display formula.
    m_Spin->m_Step = m_NumberProperty.GetStep() != 0.0f ? m_NumberProperty.GetStep() : 0.5f;
    m_Spin->SetEnabled(enabled);
    const int32_t named = GetNamedValueCount();
    if (named == 0) {
        pane->AddChild(m_Spin, CJWindow::PlaceRightOfPrevious);
        if (m_Units.IsNotEmpty())
            pane->AddChild(new CJStatic(pane, m_Units), CJWindow::PlaceRightOfPrevious);
    } else {
        const auto addNamed = [&] {
            // Each box is given the one before it, starting from the custom box, which chains them
            // all into one group. The lambda must therefore run after m_CustomBox is assigned.
            CJButton* previous = m_CustomBox;
            for (int32_t i = 0; i < named; ++i) {
                CJString label;
                if constexpr (Converter::kHasNamedValues)
                    m_NumberProperty.GetNamedValues()->GetItemNameString(label, i);
                auto* const box = new CJCheckBox(pane, label, previous);
                box->SetEnabled(enabled);
                pane->AddChild(box, CJWindow::PlaceRightOfCentredPrevious);
                // A box's position in this vector is the index of its named value. Refresh and
                // OnControlCommand depend on that, so boxes must be added in list order.
                m_NamedBoxes.push_back(box);
                previous = box;
            }
        };
        const bool unitsFirst = m_Units.IsNotEmpty();
        // The units serve as the custom box's label, and the spin follows directly after that box.
        // With units "seconds" and a name "Forever" the row reads Forever, seconds, spin; without
        // units it reads custom box, spin, Forever.
        if (unitsFirst) {
            // The named boxes join the custom box's group once it exists.
            m_CustomBox = new CJCheckBox(pane, m_Units);
            addNamed();
            m_CustomBox->SetEnabled(enabled);
            pane->AddChild(m_CustomBox, CJWindow::PlaceRightOfCentredPrevious);
            pane->AddChild(m_Spin, CJWindow::PlaceRightOfPrevious);
        } else {
            m_CustomBox = new CJCheckBox(pane, m_Units);
            m_CustomBox->SetEnabled(enabled);
            pane->AddChild(m_CustomBox, CJWindow::PlaceRightOfCentredPrevious);
            pane->AddChild(m_Spin, CJWindow::PlaceRightOfPrevious);
            addNamed();
        }
    }
    // Comes last because it fills the spin and ticks the boxes made above.
    Refresh();
}

// Takes displayed numbers, since they go to the spin without the formula. Call it after
// CreateControls: before that there is no spin and the call does nothing.
template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::SetRange(float minimum, float maximum)
{
    if (!m_Spin)
        return;
    m_Spin->m_Minimum = minimum;
    m_Spin->m_Maximum = maximum;
    m_Spin->m_Step = 0.1f;
}

// Changes only the text of the spin, never the property. The spin must exist.
template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::ShowValue(T value)
{
    const T shown = m_NumberProperty.GetFormula().ToDisplay(value);
    CJString text;
    Converter::ToDisplayText(shown, text);
    m_Spin->SetText(text);
}

template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::Refresh()
{
    if (!m_Spin)
        return;
    const T value = m_NumberProperty.GetValue(GetObjectData());
    const int32_t named = FindNamedValue(value);
    // When the value has no name, `named` is -1, which equals no index, so every named box is
    // cleared.
    for (size_t i = 0; i < m_NamedBoxes.size(); ++i)
        m_NamedBoxes[i]->SetChecked(static_cast<int32_t>(i) == named);
    if (named >= 0) {
        if (m_CustomBox)
            m_CustomBox->SetChecked(false);
        // The name stands for the value, so the spin is emptied rather than showing the number
        // behind it.
        m_Spin->SetText(CJString());
        return;
    }
    if (m_CustomBox)
        m_CustomBox->SetChecked(true);
    ShowValue(value);
}

template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::Checkpoint()
{
    MakeUndoCheckpoint("NumberSpinControlCheckpoint", GetProperty().GetName());
}

template <class T, class Converter>
bool CNumberSpinPropertyEditor<T, Converter>::OnControlCommand(CJWindow* window, int32_t code)
{
    if (!m_Spin || !window)
        return false;
    if (window == m_Spin && code == CJWindow::ChildChanged) {
        // The checkpoint must come before the write, or undo would record the new value instead of
        // the old one. The other two branches keep the same order.
        Checkpoint();
        m_NumberProperty.SetFromDisplayText(GetObjectData(), m_Spin->GetText());
        // A typed number counts as custom, even if it equals a named value. A later Refresh would
        // tick that name and empty the spin.
        for (CJCheckBox* const box : m_NamedBoxes)
            box->SetChecked(false);
        if (m_CustomBox)
            m_CustomBox->SetChecked(true);
        OnValueChanged();
        NotifyObject();
        SetEditBaseline();
        return true;
    }
    if (code != CJWindow::ChildActivated)
        return false;
    for (size_t i = 0; i < m_NamedBoxes.size(); ++i)
        if (window == m_NamedBoxes[i]) {
            Checkpoint();
            m_Spin->SetText(CJString());
            m_NumberProperty.SetValue(GetObjectData(), GetNamedValue(static_cast<int32_t>(i)));
            NotifyObject();
            SetEditBaseline();
            return true;
        }
    if (window == m_CustomBox) {
        Checkpoint();
        // Going back to a custom number starts from the property's reset value, provided that
        // value has no name of its own.
        m_NumberProperty.Reset(GetObjectData());
        const T value = m_NumberProperty.GetValue(GetObjectData());
        if (FindNamedValue(value) < 0) {
            ShowValue(value);
        } else {
            // The reset value is itself a named one, so the minimum takes its place. With a reset
            // value of -1 named "Unlimited" and a minimum of 0, the spin shows 0 and 0 is stored.
            // The text must be set first, because the next line reads it back from the spin.
            ShowValue(m_NumberProperty.GetMinimum());
            m_NumberProperty.SetFromDisplayText(GetObjectData(), m_Spin->GetText());
        }
        NotifyObject();
        SetEditBaseline();
        return true;
    }
    return false;
}

template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::SetEnabled(bool enabled)
{
    if (m_Spin)
        m_Spin->SetEnabled(enabled);
    // Stays null for a property without named values, whose row is only the spin and its units.
    if (m_CustomBox)
        m_CustomBox->SetEnabled(enabled);
    for (CJCheckBox* const box : m_NamedBoxes)
        box->SetEnabled(enabled);
}

template <class T, class Converter>
void CNumberSpinPropertyEditor<T, Converter>::OnValueChanged()
{
}

// The member definitions are visible only in this file, and the header declares these
// instantiations extern. Another number type needs a line in both places, or it will not link.
template class CNumberSpinPropertyEditor<int32_t, CStringIntConverter>;
template class CNumberSpinPropertyEditor<uint32_t, CStringUintConverter>;
template class CNumberSpinPropertyEditor<float, CStringFloatConverter>;
