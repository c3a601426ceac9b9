#include "graphics/frames/sequences/FrameList.h"

#include "core/files/File.h"
#include "core/files/FileOpenFlags.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/dynamic/DynamicPropertyProperty.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/Property.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/FramePixelFormat.h"
#include "graphics/frames/frame/StandAloneFrame.h"
#include "graphics/frames/images/FrameLoad.h"

namespace {

bool StartsWithPathRoot(const CJString& name)
{
    const char first = name.GetText()[0];
    return first == '.' || first == '/' || first == '\\';
}

CImageBrowserItemBridge* CreateFrameBrowserItem(CVirtualTree* tree, int32_t data)
{
    return new CFrameBrowserItem(tree, data);
}

// Whether the file holds an object of a class that is no frame's, as its class line (its first line that holds
// something) names it: the frame's load does not read such a file.
bool HoldsAnotherClassThanAFrame(const CJString& path)
{
    CFile file;
    if (!file.Open(path.GetText(), kOpenRead))
        return false;
    CJString classLine;
    if (!file.ReadNonEmptyLine(classLine))
        return true;
    classLine.TrimLeft();
    classLine.TrimRight();
    const CClassInfo* const held = GetClassInfoList().Find(classLine.GetText());
    return !held || !held->IsDerivedFrom(CFrame::SGetClassInfo());
}

// Whether every property of the frame's class holds its default, as the load of a frame without a properties file
// of its own leaves them. The dynamic values are left aside: the caches that drawing the frame keeps there are never
// written.
bool HoldsTheDefaults(const CObject& frame)
{
    const CClassInfo* const classInfo = frame.GetClassInfo();
    for (int32_t i = 0; i < classInfo->GetPropertyCount(); ++i) {
        const CProperty* const property = classInfo->GetProperty(i);
        if (!dynamic_cast<const CDynamicPropertyProperty*>(property) && !property->IsDefault(&frame))
            return false;
    }
    return true;
}

// The save hook: a frame that holds the defaults its load took for a properties file of another class has nothing
// to write, and that file is kept.
bool KeepAnotherClassesPropertiesFile(CObject* object, bool& result)
{
    if (!object || !object->IsKindOf(CFrame::SGetClassInfo()) || !HoldsTheDefaults(*object))
        return false;
    CJString path;
    if (!GetObjectFileName(object, path) || !HoldsAnotherClassThanAFrame(path))
        return false;
    result = true;
    return true;
}

} // namespace

const char* GetFrameCacheExtension()
{
    if (GetFrameCompression())
        return "FRAME";
    return GetPixelFormatOrTrueColor(GetDefaultBitDepth()).m_FrameCacheExtension;
}

CFrameList::CFrameList(CClassInfo* frameClass)
    : m_LoadChain(std::make_unique<CFrameFilter>()), m_FrameClass(frameClass)
{
    static const bool hookAdded = (AddSaveObjectFileHook(&KeepAnotherClassesPropertiesFile), true);
    (void)hookAdded;
}

CFrameList::~CFrameList() = default;

void CFrameList::SetLoadFilter(const CFrameFilter& chain)
{
    chain.CopyInto(*m_LoadChain);
    m_ChainSet = true;
}

CObject* CFrameList::ReadObject(const char* folder, const char* fileName, CObject** slot)
{
    if (!m_ChainSet) {
        if (const CFrameFilter* const defaults = GetDefaultFrameFilter())
            defaults->CopyInto(*m_LoadChain);
        m_ChainSet = true;
    }
    CFrameFilter chain;
    m_LoadChain->CopyInto(chain);
    // Frames join their folder and name as they are given, so the folder carries its separator.
    CJString joined;
    joined.JoinPath(folder, "");
    CFrame* const frame = LoadFrameFromFolder(joined.GetText(), fileName, &chain, 1, 0, m_FrameClass);
    if (slot)
        *slot = frame;
    return frame;
}

int32_t CFrameList::AddItem(const CJString& requested)
{
    CJString name = requested;
    name.RemoveSuffix(".txt");
    CObject* const object = CFrame::SGetClassInfo()->Create(0, -1);
    if (!object)
        return -1;
    object->ResetToDefaults();
    const int32_t index = AddEntry(object, name.GetText());
    SaveObjectFileReportingFailure(object);
    return index;
}

CJString& CFrameList::GetFilePath(CJString& path, int32_t index)
{
    const CJString name(GetItemName(index));
    if (StartsWithPathRoot(name))
        path = CJString(name.GetText(), ".txt");
    else
        path.JoinPathWithSuffix(GetFolder(), name.GetText(), ".txt");
    return path;
}

CBrowserItemFactory CFrameList::GetBrowserItemFactory() const
{
    return &CreateFrameBrowserItem;
}

CFrameBrowserItem::CFrameBrowserItem(CVirtualTree* tree, int32_t data)
    : CImageBrowserItemBridge(tree, data), m_Frame(GetUserInterfaceTextures().GetAt(data))
{
}

CFrameBrowserItem::CFrameBrowserItem(CFrame* frame) : CImageBrowserItemBridge(nullptr, 0), m_Frame(frame) {}

void CFrameBrowserItem::Draw(CFrameInterface& destination, const CRect::CPoint& point)
{
    if (!m_Frame)
        return;
    CBlitType* blitType = nullptr;
    if (m_Frame->IsKindOf(CStandAloneFrame::SGetClassInfo()))
        blitType = static_cast<CStandAloneFrame*>(m_Frame)->GetBlitType();
    if (!blitType)
        blitType = GetBlitTypeList().GetBlitType(GetBlitTypeList().Find("Transparent Mask", -1));
    destination.BlitAt(*m_Frame, point.m_X, point.m_Y, *blitType);
}

void CFrameBrowserItem::GetBounds(CRect& bounds)
{
    if (m_Frame)
        m_Frame->GetRect(bounds);
}

CFrameList& GetUserInterfaceTextures()
{
    static CFrameList list(CStandAloneFrame::SGetClassInfo());
    return list;
}
