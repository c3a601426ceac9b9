/*
 * Filters another tree down to its folders by testing each child's own child count on every call,
 * with nothing cached.
 */
#include "editor/browsers/PrunedTree.h"

int32_t CPrunedTree::GetChildCount(int32_t handle) const
{
    int32_t folders = 0;
    const int32_t count = m_Source.GetChildCount(handle);
    for (int32_t i = 0; i < count; ++i)
        folders += m_Source.GetChildCount(m_Source.GetChild(handle, i)) > 0 ? 1 : 0;
    return folders;
}

int32_t CPrunedTree::GetChild(int32_t handle, int32_t index) const
{
    const int32_t count = m_Source.GetChildCount(handle);
    for (int32_t i = 0; i < count; ++i) {
        const int32_t child = m_Source.GetChild(handle, i);
        // The index drops only at a folder: with children entry, A, B, index 1 passes A and
        // returns B.
        if (m_Source.GetChildCount(child) > 0 && index-- == 0)
            return child;
    }
    return -1;
}
