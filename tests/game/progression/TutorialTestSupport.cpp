/*
 * Puts tutorial and general object files into a temporary data root and makes the two shared
 * libraries list them. Constructing a TutorialContent reopens both libraries on the new root, and
 * its destructor empties them again. Two free functions convert an object to its text form and
 * back.
 */
#include "TutorialTestSupport.h"

#include "object/forms/ObjectFile.h"
#include "object/libraries/GeneralObjectArray.h"
#include "game/progression/tutorials/Tutorial.h"

#include <cstdint>
#include <memory>

namespace {

// Each property line must bring its own "\r\n", otherwise the closing brace would end up on the
// last property's line.
std::string TutorialBlock(const std::string& className, const std::string& lines)
{
    return className + "\r\n{\r\n" + lines + "}\r\n";
}

} // namespace

TutorialContent::TutorialContent()
{
    // Both members are built before this body runs, so the data root already points at the
    // temporary folder.
    Relist();
}

TutorialContent::~TutorialContent()
{
    // The destructor body runs before the members are destroyed, so the libraries let go of their
    // entries while the folder and the data root are still in place.
    GetTutorialArray()->Clear();
    GetTutorialArray()->Open(nullptr, "Resources", 0);
    GetGeneralObjectArray()->Clear();
    GetGeneralObjectArray()->Open(nullptr, "", 0);
}

void TutorialContent::AddTutorial(const std::string& name, const std::string& lines) const
{
    m_Folder.Write("Resources/" + name + ".Tutorial.txt", TutorialBlock("CTutorial", lines));
}

void TutorialContent::AddGeneralObject(const std::string& name, const std::string& className,
                                       const std::string& lines) const
{
    m_Folder.Write("Resources/" + name + ".Object.txt", TutorialBlock(className, lines));
}

void TutorialContent::Relist() const
{
    GetTutorialArray()->Clear();
    GetTutorialArray()->Open(nullptr, "Resources", 0);
    GetGeneralObjectArray()->Clear();
    GetGeneralObjectArray()->Open(nullptr, "Resources", 0);
}

std::string ObjectToText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // The length comes from WriteToMemory, so the copy doesn't depend on a terminating zero in the
    // buffer.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

CObject* ObjectFromText(const std::string& text)
{
    return ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
}
