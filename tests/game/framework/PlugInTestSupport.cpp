/*
 * Holds the shared parts of the plug-in tests: a leaf plug-in that records the calls it gets, the
 * log it writes to, and helpers that turn an object into text and back. The hooks add their entry
 * to the log before they do anything else, so the log keeps the order in which a container or
 * sprite made its calls. The class is registered with its properties, which lets a step be written
 * and read like other objects.
 */
#include "PlugInTestSupport.h"

#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/Object.h"
#include "object/forms/ObjectFile.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/JStringProperty.h"

#include "support/TestClasses.h"

#include <cstdint>
#include <memory>

std::string WritePlugInTestText(CObject& object)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = object.WriteToMemory(size);
    // The length comes from the writer, so the text needs no terminator and a zero byte inside it
    // would not cut it short.
    return std::string(reinterpret_cast<const char*>(bytes.get()), size);
}

CObject* ReadPlugInTestText(const std::string& text)
{
    return ReadObjectFromMemory(text.data(), static_cast<uint32_t>(text.size()));
}

std::vector<std::string>& PlugInTestLog()
{
    // Built on first use and returned by reference, so all callers append to, read and clear the
    // same list.
    static std::vector<std::string> log;
    return log;
}

std::string PlugInTestLogText()
{
    std::string text;
    // The blank goes in front of each entry but the first, so an empty log gives an empty text.
    for (const std::string& entry : PlugInTestLog())
        text += (text.empty() ? "" : " ") + entry;
    return text;
}

namespace {

// Names the members that the text form carries. A new member has to be added here to survive
// writing and reading; the update count and the last message are left out because they belong to
// one run.
void RegisterTestStep(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Label", TATTERLY_MEMBER(CSpritePlugInTestStep, m_Label),
                                                kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(new CIntProperty("Done After", TATTERLY_MEMBER(CSpritePlugInTestStep, m_DoneAfter),
                                            kPropertyListed, 0, nullptr, 0, 0));
    classInfo->AddProperty(new CBoolProperty("Takes Events", TATTERLY_MEMBER(CSpritePlugInTestStep, m_TakesEvents),
                                             kPropertyListed, false, nullptr));
    classInfo->AddProperty(new CBoolProperty("Handles Messages",
                                             TATTERLY_MEMBER(CSpritePlugInTestStep, m_HandlesMessages),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInTestStep, CSpritePlugIn, 1.0f, &RegisterTestStep)

namespace {

// The constant is there for its initializer, which registers the class during static
// initialization without a call from any test.
const bool g_TestClassesRegistered = RegisterTestClasses({&CSpritePlugInTestStep::SGetClassInfo});

void Log(const CSpritePlugInTestStep& step, const char* call)
{
    PlugInTestLog().push_back(std::string(step.m_Label.GetText()) + ":" + call);
}

} // namespace

void CSpritePlugInTestStep::OnMessage(CMessage& message)
{
    Log(*this, "message");
    m_LastMessage = CMessage::GetTypeName(message.GetType());
    if (m_HandlesMessages)
        message.SetHandled();
}

// With m_DoneAfter at 2, the first update leaves the flag alone and the second and later ones set
// it, until Start resets the count. The flag is only raised, never lowered, so a true already in
// the record stays.
void CSpritePlugInTestStep::Update(CPlugInUpdateInfo& info)
{
    Log(*this, "update");
    ++m_UpdatesSinceStart;
    if (m_DoneAfter > 0 && m_UpdatesSinceStart >= m_DoneAfter)
        info.m_Done = true;
}

void CSpritePlugInTestStep::Start(const CPlugInStartContext&)
{
    Log(*this, "start");
    // A step that is started again needs its full number of updates again, which a repeating
    // sequence relies on.
    m_UpdatesSinceStart = 0;
}

void CSpritePlugInTestStep::OnEvent(CPlugInEvent& event)
{
    Log(*this, "event");
    if (m_TakesEvents)
        event.m_Handled = true;
}

void CSpritePlugInTestStep::OnPreDraw(const CPlugInDrawInfo&)
{
    Log(*this, "predraw");
}

void CSpritePlugInTestStep::OnDrawBegin(const CPlugInDrawInfo&)
{
    Log(*this, "drawbegin");
}

void CSpritePlugInTestStep::OnDrawEnd(const CPlugInDrawInfo&)
{
    Log(*this, "drawend");
}

void CSpritePlugInTestStep::OnPostDraw(const CPlugInDrawInfo&)
{
    Log(*this, "postdraw");
}

void CSpritePlugInTestStep::OnDrawDeferred(const CPlugInDrawInfo&)
{
    Log(*this, "deferred");
}

// Doubling before adding makes the result depend on how often the value passes through: with 3 as
// the extra, 1 becomes 5 and then 13. This call leaves no log entry.
float CSpritePlugInTestStep::FilterValue(float value, int32_t extra)
{
    return value * 2.0f + static_cast<float>(extra);
}
