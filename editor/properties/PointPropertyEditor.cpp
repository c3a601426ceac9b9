/*
 * Edits a point property through two spins, one for each coordinate. CreateControls builds the
 * spins and fills them through Refresh; a change in either then reaches OnControlCommand, which
 * reads both, writes them as one pair and tells the object. Until CreateControls has run, m_X and
 * m_Y are null and the other methods do nothing.
 */
#include "editor/properties/PointPropertyEditor.h"

#include "core/strings/FloatText.h"
#include "core/strings/JString.h"
#include "ui/controls/JSpin.h"
#include "ui/controls/JStatic.h"
#include "object/history/EditHistory.h"

#include <type_traits>

template <class T>
CTemplatePointPropertyEditor<T>::CTemplatePointPropertyEditor(const CTemplatePointProperty<T>& property,
                                                              const CProperty& root, CObjectEditor& editor,
                                                              void* object, const char* checkpoint)
    : CPropertyEditor(property, root, editor, object), m_Point(property), m_Checkpoint(checkpoint)
{
}

template <class T>
void CTemplatePointPropertyEditor<T>::CreateControls(bool enabled)
{
    CJWindow* const pane = GetWindow();
    for (const char* axis : {"X:", "Y:"}) {
        pane->AddChild(new CJStatic(pane, CJString(axis)), CJWindow::PlaceRightOfPrevious, nullptr, 1);
        auto* const spin = new CJSpin(pane, CJString(axis), CJString("10000"));
        spin->SetEnabled(enabled);
        pane->AddChild(spin, CJWindow::PlaceRightOfPrevious, nullptr, -1);
        (axis[0] == 'X' ? m_X : m_Y) = spin;
    }
    Refresh();
}

template <class T>
bool CTemplatePointPropertyEditor<T>::OnControlCommand(CJWindow* window, int32_t code)
{
    // The null test comes first because a null window would equal a spin not yet made.
    if (!window || (window != m_X && window != m_Y) || code != CJWindow::ChildChanged)
        return false;
    // The checkpoint comes before the write and the baseline after it; keep this order around
    // SetValue.
    MakeUndoCheckpoint(m_Checkpoint, GetProperty().GetName());
    T pair[2];
    // A spin's window text is its name; the numbers are its edit's.
    if constexpr (std::is_same_v<T, float>) {
        pair[0] = m_X->GetText().ToFloat();
        pair[1] = m_Y->GetText().ToFloat();
    } else {
        pair[0] = m_X->GetText().ToInt();
        pair[1] = m_Y->GetText().ToInt();
    }
    m_Point.SetValue(GetObjectData(), pair);
    NotifyObject();
    SetEditBaseline();
    return true;
}

template <class T>
void CTemplatePointPropertyEditor<T>::SetEnabled(bool enabled)
{
    if (m_X)
        m_X->SetEnabled(enabled);
    if (m_Y)
        m_Y->SetEnabled(enabled);
}

template <class T>
void CTemplatePointPropertyEditor<T>::Refresh()
{
    // m_Y is made in the same loop as m_X, so one test covers both.
    if (!m_X)
        return;
    const T* const pair = m_Point.GetPair(GetObjectData());
    for (int32_t i = 0; i < 2; ++i) {
        CJString text;
        // The %d format fits only integer coordinates, so the float row needs its own branch.
        if constexpr (std::is_same_v<T, float>)
            FormatShortestFloat(text, pair[i]);
        else
            text.Format("%d", pair[i]);
        (i == 0 ? m_X : m_Y)->SetText(text);
    }
}

// The template bodies live in this file, so a coordinate type not instantiated here fails to link.
template class CTemplatePointPropertyEditor<int32_t>;
template class CTemplatePointPropertyEditor<float>;
