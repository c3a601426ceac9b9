#pragma once

// Reflected objects own what their pointer members hold as raw pointers, because the object files and the property
// lists address those members in place. Every change of such a member goes through here, so the old object is
// deleted exactly once, and only after the new one is in place: whoever asks the owner during the old object's
// destruction meets the new one, never a deleted one.
template <class T>
void ReplaceOwned(T*& member, T* replacement = nullptr)
{
    if (member == replacement)
        return;
    T* const previous = member;
    member = replacement;
    delete previous;
}
