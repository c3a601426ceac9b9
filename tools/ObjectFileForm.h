#pragma once

// The object files of the game's content and the form the game's own writer gives them: what rewrite_object_files
// writes into data/ and what the test of the content's form (tests/classes/ContentFormTest.cpp) checks the files
// hold. Both stand on the game's libraries opened as the game opens them, so that every name a file gives (a
// sequence, a font, a station type, a playfield) resolves to the entry the game finds for it.

#include <functional>
#include <memory>
#include <string>

class CObject;

// One object file of the content, read as the game reads it.
struct ObjectFileOfTheContent {
    // From the data folder, as the game's library names it ("Resources/Fitting Room.StationType.txt").
    std::string m_Path;
    // The display name of the library the game reads it through ("Station Type").
    std::string m_Library;
    // The object the game holds for the file: the library's entry, or, where the library keeps none apart from what
    // it builds of it (the sequences, whose properties are read without their pictures), the one in m_Owned, which
    // a visit that keeps the object past its call keeps too.
    CObject* m_Object = nullptr;
    std::shared_ptr<CObject> m_Owned;
    // Reads the bytes as the game reads this file (the same reader, on the same libraries); null when they do not
    // read. The new object belongs to the caller.
    std::function<std::unique_ptr<CObject>(const std::string& bytes)> m_ReadAgain;
};

// Opens the game's libraries as a started game does (the game object made and initialised, every library listed),
// over the folder "Data" of the working folder. The caller has set the platform to the headless one. Deleted with
// the game object by CloseTheGamesLibraries.
void OpenTheGamesLibraries();
void CloseTheGamesLibraries();

// Every object file of the content, each once, in the order of the libraries the game registers and of their
// entries, read as the game reads it. What is left out, and why, is said beside the code.
void ForEachObjectFileOfTheContent(const std::function<void(const ObjectFileOfTheContent&)>& visit);

// The bytes the game's writer gives the object: those SaveToFile writes and the editors' saves (SaveObjectFile)
// write for a file of the content.
std::string WrittenForm(CObject& object);

// Every property of the object as text, hidden ones too, written whether or not it holds its default: two objects
// with the same texts hold the same values.
std::string PropertyTexts(CObject& object);

// "line N: <first> / <second>", the first line at which two texts differ, for a report; empty when they are equal.
std::string FirstDifferingLine(const std::string& first, const std::string& second);
