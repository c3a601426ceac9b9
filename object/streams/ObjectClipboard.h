#pragma once

class CClassInfo;
class CObject;

// Copies objects to the clipboard as their text form and pastes them back as new objects, so that objects move
// between editors, between two running copies of the program and to and from text editors. The text travels as
// plain text on the system clipboard; a copy made while the level editor edits the running game ("Dirty CObject")
// begins with a line of that name, which keeps it apart from the copies made outside ("CObject 2.0"). Blocks under
// the named formats "Dirty CObject", "CObject 2.0" and "CObject" are accepted too.
class CObjectClipboard {
public:
    // A wrapped string goes as its text; any other object as its text form.
    void CopyObject(CObject* object);
    // A new object that the caller owns, or null. Whatever the clipboard holds, a paste never ends the program:
    // an unknown or abstract class, or damaged text, gives null. With `allowText`, text that holds no object of
    // the mode comes back as a CStringWrappedInAnObject.
    CObject* Paste(bool allowText);
    // The class of the object on the clipboard, or null.
    CClassInfo* GetClassOnClipboard() const;
    bool HasObjectOfClassOnClipboard(const CClassInfo* classInfo) const;

    // While the level editor edits the running game.
    void SetLiveEditing(bool live) { m_LiveEditing = live; }
    bool IsLiveEditing() const { return m_LiveEditing; }

private:
    bool m_LiveEditing = false;
};

CObjectClipboard& GetObjectClipboard();
