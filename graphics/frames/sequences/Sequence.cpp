/*
 * Holds the working half of an animation made of owned frame slots: its property table, its binary
 * form, frame lookup by index, clock or fraction, drawing, and rebuilding after an edit. Property
 * callbacks store the new value first; offsets then move the frames in place, while options that
 * shape the frames go through ReloadSequence, which saves the object and loads it again. Two
 * file-wide flags stop that rebuild during loading and during another rebuild. Code that changes
 * the slots must keep m_Count equal to their number, and code that moves frames must recompute the
 * bounds.
 */
#include "graphics/frames/sequences/Sequence.h"

#include "core/files/FileOpenFlags.h"
#include "core/math/MathTables.h"
#include "core/strings/JString.h"
#include "core/system/SystemServices.h"
#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/forms/NumberText.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "object/properties/UintProperty.h"
#include "object/services/CustomEditorsService.h"
#include "object/streams/ObjectStream.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/frame/FramePixelFormat.h"
#include "graphics/frames/sequences/SequenceOfCoordinates.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// Changed only by CSequenceLoadingScope, which puts the former value back, and tested by
// ReloadSequence before it touches a file.
bool g_SequenceLoading = false;
// Keeps a rebuild from starting another while it saves and reloads.
bool g_SequenceReloading = false;

// Where bounds start before the first present frame widens them; a sequence without frames keeps them.
constexpr CRect kEmptyBounds{99999, 999999, -999999, -999999};

CPerformanceMonitor g_ReadCustomBinaryMonitor("CSequence_ReadCustomPropBin", 0, 1.0f);


} // namespace

void RegisterSequenceProperties(CClassInfo* classInfo)
{
    // The hidden count is how ReadCustomBinary learns the number of slots to read, so it has to
    // stay a registered property although nobody edits it.
    classInfo->AddProperty(
        new CUintProperty("", TATTERLY_MEMBER(CSequence, m_Count), kPropertyHidden, 0, nullptr, 0, 0));
    // Needs no callback: the rate is used only when a frame is picked by time, so a new value
    // shows at the next draw without a rebuild.
    classInfo->AddProperty(new CFloatProperty("Image/Frames Per Second", TATTERLY_MEMBER(CSequence, m_FramesPerSecond),
                                              kPropertyListed, 15.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CListProperty("Blit Type", TATTERLY_MEMBER(CSequence, m_BlitTypeIndex),
                                             &GetBlitTypeList(), kPropertyListed, "Transparent Mask",
                                             AsChangeCallback(&CSequence::OnBlitTypeChanged)));
    // The two offset callbacks shift the existing frames and never reload the sequence.
    classInfo->AddProperty(new CIntProperty("Image/X Offset", TATTERLY_MEMBER(CSequence, m_XOffset), kPropertyListed,
                                            0, AsChangeCallback(&CSequence::OnXOffsetChanged), 0, 0));
    classInfo->AddProperty(new CIntProperty("Image/Y Offset", TATTERLY_MEMBER(CSequence, m_YOffset), kPropertyListed,
                                            0, AsChangeCallback(&CSequence::OnYOffsetChanged), 0, 0));
    // The minimum of 1 matters because GetFramesPerSecond divides by this value.
    classInfo->AddProperty(new CUintProperty("Image/Use Every", "Frames", TATTERLY_MEMBER(CSequence, m_UseEvery),
                                             kPropertyListed, 1, AsChangeCallback(&CSequence::OnUseEveryChanged), 1,
                                             99999));
    classInfo->GetLastProperty()->SetDescription(
        "This allows frames to be skipped.  A value of 1 means to use every frame.  A vale of 2 means to use every "
        "other frame.  A value of 3 would use every third frame.");
    classInfo->AddProperty(new CBoolProperty("Image/Always Include Last Frame",
                                             TATTERLY_MEMBER(CSequence, m_AlwaysIncludeLastFrame), kPropertyListed,
                                             false, nullptr));
    classInfo->GetLastProperty()->SetDescription(
        "Only relevant when frame skipping is used such as \"Use Every 2 frames\".  Checking this box will grantee "
        "the last frame will never be skipped.  This can be important for animation which stop on the last frame "
        "such as death.  This should NOT be used for looping sequences such as walk.\n\nChange does not take "
        "effect until data is reloaded");

    // The mask stands twice in each row, as data for the property and as the template argument of
    // its callback. Both must name the same bit, or an edit would change a different option from
    // the one shown. The defaults that are on add up to 1 + 2 + 4 + 16 + 32 = 55.
    struct SFlag {
        const char* m_Name;
        uint32_t m_Mask;
        bool m_Default;
        CBitProperty::ChangeCallback m_Callback;
    } const flags[] = {
        {"Image/Center Hot Spot", SequenceCenterHotSpot, true,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceCenterHotSpot>)},
        {"Image/Blended With Black", SequenceBlendedWithBlack, true,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceBlendedWithBlack>)},
        {"Load/Crop Color 0", SequenceCropColor0, true,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceCropColor0>)},
        {"Load/Use 8 Bit Alpha", SequenceUse8BitAlpha, false,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceUse8BitAlpha>)},
        {"Load/Run Length Encode", SequenceRunLengthEncode, true,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceRunLengthEncode>)},
        {"Image/Do Dither", SequenceDoDither, true, AsChangeCallback(&CSequence::OnFlagChanged<SequenceDoDither>)},
        {"Image/Loss Less 2", SequenceLossLess2, false,
         AsChangeCallback(&CSequence::OnFlagChanged<SequenceLossLess2>)},
    };
    for (const SFlag& flag : flags) {
        classInfo->AddProperty(new CBitProperty(flag.m_Name, TATTERLY_MEMBER(CSequence, m_Flags), flag.m_Mask,
                                                kPropertyListed, flag.m_Default, flag.m_Callback));
        if (flag.m_Mask == SequenceCropColor0)
            classInfo->GetLastProperty()->SetAlternateName("Crop Clor 0");
        if (flag.m_Mask == SequenceLossLess2)
            classInfo->GetLastProperty()->SetDescription(
                "This controls if the image is saved with lossy or loss less   compression.  Lossy compression "
                "makes a lower quality image   and a smaller file size, Loss Less is perfect quality but a   larger "
                "file size.");
    }
    classInfo->AddProperty(new CUintProperty("Image/JPEG Quality 2", TATTERLY_MEMBER(CSequence, m_JpegQuality),
                                             kPropertyListed, 80, AsChangeCallback(&CSequence::OnJpegQualityChanged),
                                             0, 100));
    classInfo->GetLastProperty()->SetDescription(
        "This controls the quality of the lossy compression.  A higher number makes a higher quality image with a "
        "larger file size.  A lower number will make a lower quality image with a smaller file size.");
    // No callback here either, as GetFrame hands the flag to the frame on each fetch.
    classInfo->AddProperty(new CBoolProperty("Image/Mipmap For Native Version", TATTERLY_MEMBER(CSequence, m_Mipmap),
                                             kPropertyListed, true, nullptr));

    for (const char* old : {"Loss Less", "JPEG Quality", "Quality", "Quality2", "Dither", "Fixed Width"})
        classInfo->AddIgnoredPropertyName(old);
}

TATTERLY_IMPLEMENT_CLASS_WITHOUT_PARENT(CSequence, 120.0f, &RegisterSequenceProperties)

const CPObjectProperty& GetCoordinatesProperty()
{
    // The lambda runs once, when the static is initialised, so the property is registered a single
    // time however often this is called. Registration must not call back into this function, since
    // re-entering the initialisation of a static is undefined. The property is not deleted here,
    // which keeps the returned reference valid.
    static const CPObjectProperty* const property = [] {
        auto* const made =
            new CPObjectProperty("Sequence of Coordinates", 0, static_cast<int32_t>(sizeof(CObject*)),
                                 CSequenceOfCoordinates::SGetClassInfo(), kPropertyListed, nullptr, nullptr);
        RegisterDynamicProperty(made, CSequence::SGetClassInfo(), kDynamicPropertyInsertable, nullptr);
        return made;
    }();
    return *property;
}

bool IsSequenceLoading()
{
    return g_SequenceLoading;
}

// Remembers the former value instead of assuming false, so scopes can nest: when ResetToDefaults
// runs inside an outer load, its own scope ends with the flag still true.
CSequenceLoadingScope::CSequenceLoadingScope() : m_Previous(g_SequenceLoading)
{
    g_SequenceLoading = true;
}

CSequenceLoadingScope::~CSequenceLoadingScope()
{
    g_SequenceLoading = m_Previous;
}

CSequence::CSequence() : m_Bounds(kEmptyBounds)
{
    ConstructMembers();
}

CSequence::~CSequence()
{
    Clear();
    DestroyMembers();
}

void CSequence::ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream)
{
    // Turns this on/off property into a blit type: a nonzero value selects "Blend Black Bias" if
    // the list has it, and 0 leaves the blit type alone. The member is written directly, not
    // through OnBlitTypeChanged, so reading it starts no reload. The name is used up in either
    // case and does not reach the base class.
    if (name.CompareNoCase("Load Black Bias") == 0) {
        if (ParseInt32(value.GetText(), nullptr, 0) != 0) {
            const int32_t index = GetBlitTypeList().Find("Blend Black Bias", -1);
            if (index >= 0)
                m_BlitTypeIndex = index;
        }
        return;
    }
    CObject::ReadCustomProperties(name, value, stream);
}

void CSequence::WriteCustomBinary(CObjectStream& stream)
{
    for (int32_t edge : {m_Bounds.m_Left, m_Bounds.m_Top, m_Bounds.m_Right, m_Bounds.m_Bottom})
        stream.WriteInt(edge);
    for (const std::unique_ptr<CFrame>& frame : m_Frames) {
        // A frame without width or height is written as an empty slot and so comes back as null.
        // The slot itself is kept, which leaves the indices of the frames after it unchanged.
        const bool present = frame && frame->GetWidth() != 0 && frame->GetHeight() != 0;
        stream.WriteByte(present ? 1 : 0);
        // A short write stays with the stream, whose failure the cache's writer looks at before keeping the file.
        if (present)
            (void)frame->WriteFrm(stream);
    }
}

bool CSequence::ReadCustomBinary(CObjectStream& stream)
{
    CPerformanceMonitorScope scope(g_ReadCustomBinaryMonitor);
    // Every slot takes at least its presence byte, so a count beyond the bytes left is damage, not an allocation.
    const uint32_t count = m_Count;
    // Clear sets m_Count to 0, which is why the count was copied beforehand.
    Clear();
    // The edges wait in a local array until all slots have been read, so a failed read leaves the
    // sequence without frames but with its former bounds.
    int32_t edges[4] = {};
    for (int32_t& edge : edges)
        if (!stream.ReadInt(edge))
            return false;
    if (count > stream.GetBytesLeft())
        return false;
    m_Frames.reserve(count);
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t present = 0;
        if (!stream.ReadByte(present)) {
            Clear();
            return false;
        }
        std::unique_ptr<CFrame> frame;
        // Any byte other than 1 gives an empty slot, and no frame record is read for it.
        if (present == 1) {
            frame = std::make_unique<CFrame>();
            if (!frame->ReadFrm(stream)) {
                Clear();
                return false;
            }
        }
        m_Frames.push_back(std::move(frame));
    }
    m_Count = static_cast<uint32_t>(m_Frames.size());
    // The bounds are taken as they were saved; ComputeBounds is not run after a cache read.
    m_Bounds = CRect{edges[0], edges[1], edges[2], edges[3]};
    return true;
}

void CSequence::ResetToDefaults()
{
    // Without the scope, a callback fired by the reset could save the half-reset sequence and
    // reload it from its files.
    const CSequenceLoadingScope loading;
    CObject::ResetToDefaults();
    // The count is the number of slots the sequence holds, whatever a reset or a copy of properties says.
    m_Count = static_cast<uint32_t>(m_Frames.size());
}

uint32_t CSequence::GetSaveFlags()
{
    return CObject::GetSaveFlags() | kOpenMakeFolders;
}

void CSequence::CopyFrom(const CObject& source)
{
    CObject::CopyFrom(source);
    // This copy brings over no frames itself, so the count is set back to the slots held here: a
    // sequence with 8 slots stays at 8 whatever count the source has.
    m_Count = static_cast<uint32_t>(m_Frames.size());
}

void CSequence::AddCustomEditors(CObjectEditor* editor)
{
    if (editor)
        GetCustomEditorsService().Get().AddSequenceEditor(*editor, *this);
}

int32_t CSequence::GetObjectSize()
{
    // Adds a fixed 4 bytes per slot, empty ones included: three slots with one empty give the
    // class size, two frame sizes and 12.
    int32_t size = GetClassInfo()->GetObjectSize();
    for (const std::unique_ptr<CFrame>& frame : m_Frames) {
        if (frame)
            size += frame->GetObjectSize();
        size += 4;
    }
    return size;
}

void CSequence::OffsetFrames(int32_t dx, int32_t dy)
{
    if (dx == 0 && dy == 0)
        return;
    // The offset is subtracted: a left edge of 10 with dx 3 moves to 7. m_Bounds is not updated
    // here, so callers follow with ComputeBounds.
    for (const std::unique_ptr<CFrame>& frame : m_Frames)
        if (frame)
            frame->SetCornerOffset(frame->GetLeft() - dx, frame->GetTop() - dy);
}

CFrame* CSequence::GetFrame(int32_t index)
{
    // The cast turns a negative index into a huge number, -1 into 4294967295, so one comparison
    // rejects both ends.
    if (static_cast<uint32_t>(index) >= m_Frames.size())
        return nullptr;
    CFrame* const frame = m_Frames[static_cast<uint32_t>(index)].get();
    if (frame)
        frame->SetOption(m_Mipmap ? 1 : 0);
    return frame;
}

CFrame* CSequence::GetFrameAtTime(float speed)
{
    const uint32_t count = static_cast<uint32_t>(m_Frames.size());
    if (count == 0)
        return nullptr;
    // Worked through: 15 frames per second at speed 1 and a tick count of 2500 give 37500 / 1000 =
    // 37.5, which rounds to 38; with 10 slots that is index 8.
    const float rate = GetFramesPerSecond() * speed;
    const uint32_t ticks = GetTickCount24();
    const float frames = static_cast<float>(static_cast<double>(static_cast<float>(ticks) * rate) / 1000.0);
    // Rounded to the nearest frame number, halves to even, as every rounding of the system.
    const float rounded = std::isnan(frames) ? 0.0f : std::nearbyint(frames);
    // A negative speed gives a negative frame number. As unsigned, -1 is 4294967295, and the
    // remainder still falls within the slots: index 5 of 10.
    const uint32_t index = static_cast<uint32_t>(TruncateToInt(rounded)) % count;
    return GetFrame(static_cast<int32_t>(index));
}

void CSequence::DrawAtTime(CFrameInterface& destination, int32_t x, int32_t y, float speed)
{
    // An empty sequence or an empty slot yields null and draws nothing.
    if (CFrame* const frame = GetFrameAtTime(speed))
        destination.BlitAt(*frame, x, y, GetBlitTypeFromIndex(*this));
}

void CSequence::DrawAtFraction(CFrameInterface& destination, float fraction, int32_t x, int32_t y)
{
    if (CFrame* const frame = GetFrameAtFraction(fraction))
        destination.BlitAt(*frame, x, y, GetBlitTypeFromIndex(*this));
}

void CSequence::DrawFrame(CFrameInterface& destination, int32_t index, int32_t x, int32_t y)
{
    // CSequence's own GetFrame answers null here too; the test keeps the rule for a subclass that
    // overrides GetFrame.
    if (index < 0)
        return;
    if (CFrame* const frame = GetFrame(index))
        destination.BlitAt(*frame, x, y, GetBlitTypeFromIndex(*this));
}

CFrame* CSequence::GetFrameAtFraction(float fraction)
{
    const uint32_t count = static_cast<uint32_t>(m_Frames.size());
    // With 8 slots, 0.5 gives index 4. A fraction of 1.0 gives 8, one past the end, and becomes 7;
    // -0.25 gives -2, which the unsigned comparison also sends to the last slot. An empty sequence
    // asks for index -1 and gets null.
    const int32_t index = TruncateToInt(fraction * static_cast<float>(count));
    if (static_cast<uint32_t>(index) >= count)
        return GetFrame(static_cast<int32_t>(count) - 1);
    return GetFrame(index);
}

float CSequence::GetFramesPerSecond() const
{
    // "Use Every" is 1 or more once read or reset; a value of 0 would divide by zero.
    return m_UseEvery ? m_FramesPerSecond / static_cast<float>(m_UseEvery) : m_FramesPerSecond;
}

int32_t CSequence::IndexOfFrame(const CFrameInterface* frame) const
{
    // Pointers are compared, not pictures. Asking for null finds the first empty slot.
    for (size_t i = 0; i < m_Frames.size(); ++i)
        if (m_Frames[i].get() == frame)
            return static_cast<int32_t>(i);
    return 0;
}

void CSequence::ComputeBounds()
{
    // Starting over each time lets the bounds shrink when frames have moved inward, which widening
    // the old bounds could not do.
    m_Bounds = kEmptyBounds;
    for (const std::unique_ptr<CFrame>& frame : m_Frames) {
        if (!frame)
            continue;
        CRect rect;
        frame->GetRect(rect);
        m_Bounds.m_Left = std::min(m_Bounds.m_Left, rect.m_Left);
        m_Bounds.m_Top = std::min(m_Bounds.m_Top, rect.m_Top);
        m_Bounds.m_Right = std::max(m_Bounds.m_Right, rect.m_Right);
        m_Bounds.m_Bottom = std::max(m_Bounds.m_Bottom, rect.m_Bottom);
    }
}

void CSequence::ApplyImageOffset()
{
    // The move is relative to where the frames are now, so a second call shifts them again. Call
    // it once on frames that do not yet carry the offsets.
    OffsetFrames(m_XOffset, m_YOffset);
    ComputeBounds();
}

void CSequence::Clear()
{
    // m_Bounds is left as it was; it describes the deleted frames until the bounds are computed or
    // read again.
    m_Frames.clear();
    m_Count = 0;
}

void CSequence::AddFrame(CFrame* frame)
{
    // The slot deletes the frame later, so the pointer must come from new and must not be owned
    // elsewhere. The bounds are recomputed over all slots on each call.
    m_Frames.emplace_back(frame);
    m_Count = static_cast<uint32_t>(m_Frames.size());
    ComputeBounds();
}

void CSequence::OnXOffsetChanged(int32_t offset)
{
    // Takes the old offset back before applying the new one: from 5 to 8 the corners go up by 5
    // and down by 8, a net move of -3. This relies on the frames already carrying m_XOffset, so
    // the member may not be changed before this first step.
    OffsetFrames(-m_XOffset, 0);
    m_XOffset = offset;
    OffsetFrames(m_XOffset, 0);
    ComputeBounds();
}

void CSequence::OnYOffsetChanged(int32_t offset)
{
    // Same order as for x: undo with the old value, store, then apply the new one.
    OffsetFrames(0, -m_YOffset);
    m_YOffset = offset;
    OffsetFrames(0, m_YOffset);
    ComputeBounds();
}

void CSequence::OnBlitTypeChanged(int32_t index)
{
    // Compared before the store, and stored before the reload, because ReloadSequence begins by
    // saving the sequence and must find the new value in it. Setting the same value again costs no
    // rebuild.
    const bool changed = index != m_BlitTypeIndex;
    m_BlitTypeIndex = index;
    if (changed)
        ReloadSequence(*this);
}

void CSequence::OnUseEveryChanged(uint32_t useEvery)
{
    // The value decides which images get a slot, so the present frames cannot simply be adjusted
    // and have to be made again.
    const bool changed = useEvery != m_UseEvery;
    m_UseEvery = useEvery;
    if (changed)
        ReloadSequence(*this);
}

void CSequence::OnJpegQualityChanged(uint32_t quality)
{
    const bool changed = quality != m_JpegQuality;
    m_JpegQuality = quality;
    if (changed)
        ReloadSequence(*this);
}

template <uint32_t Mask>
void CSequence::OnFlagChanged(bool on)
{
    // Touches only the bit of Mask: with flags 55, switching SequenceCropColor0 (4) off gives 51.
    const uint32_t flags = on ? m_Flags | Mask : m_Flags & ~Mask;
    const bool changed = flags != m_Flags;
    m_Flags = flags;
    if (changed)
        ReloadSequence(*this);
}

void ReloadSequence(CSequence& sequence)
{
    // While loading, the callbacks only store their values. While reloading, this stops the save
    // and load below from starting a second rebuild inside the first.
    if (g_SequenceLoading || g_SequenceReloading)
        return;
    g_SequenceReloading = true;
    // Saved first, because the rebuild works from the files and would otherwise miss the option
    // that has just changed.
    SaveObjectFileReportingFailure(&sequence);
    CJString path;
    // A sequence without a file name keeps its present frames, as there is nothing to load them
    // from.
    if (GetObjectFileName(&sequence, path)) {
        CJString folder;
        CJString file;
        path.SplitPath(&folder, &file);
        const CJString properties("Properties.txt");
        CJString name;
        bool singleFile = true;
        if (file.CompareNoCase(properties) == 0) {
            // Folder form: the file lies in F/-N.
            CJString sequenceFolder = folder;
            // Splits a second time to get from the sequence's own folder to its parent:
            // "Units/-Walk/Properties.txt" ends as folder "Units" and name "Walk", the first
            // character being dropped. In the other form, "Units/Tree.txt" gives "Units" and
            // "Tree" with singleFile true. The copy keeps the path being split apart from the
            // string that receives the parent.
            sequenceFolder.SplitPath(&folder, &name);
            if (name.IsNotEmpty())
                name.Delete(0, 1);
            singleFile = false;
        } else {
            name = file;
            name.RemoveSuffix(".txt");
        }
        // The old frames go before the load, so a load that fails leaves the sequence empty
        // instead of showing frames made with the former options.
        sequence.Clear();
        // A sequence that found no picture draws nothing; its Load has said which one is gone.
        (void)sequence.Load(folder.GetText(), name.GetText(), singleFile, nullptr);
    }
    // Each path past the first test has to reach this line; a return added above it would leave
    // the flag set and block all later reloads.
    g_SequenceReloading = false;
}

CBlitType& GetBlitTypeFromIndex(const CSequence& sequence)
{
    // The list answers its first entry, "Transparent Mask", for -1 and for any index a damaged file gives.
    return *GetBlitTypeList().GetBlitType(sequence.GetBlitTypeIndex());
}

CSequenceOfCoordinates* GetCoordinates(CSequence& sequence)
{
    const CPObjectProperty& property = GetCoordinatesProperty();
    // Null when the sequence's registry does not hold the property, so callers have to test the
    // result even though the list is otherwise made on demand.
    if (!sequence.GetDynamicPropertyRegistry()->Contains(&property))
        return nullptr;
    if (CObject* const attached = property.GetDynamicValue(&sequence))
        return static_cast<CSequenceOfCoordinates*>(attached);
    auto* const made = new CSequenceOfCoordinates;
    made->ResetToDefaults();
    // Attached to the sequence so that later calls find this same list instead of making another.
    property.SetDynamicObject(&sequence, made);
    return made;
}

const char* GetSequenceSingleFileKinds()
{
    return "TGA,RLA,PNG";
}

const char* GetSequenceCacheExtension()
{
    // The settings are read on each call, so a change of compression or bit depth changes the
    // extension from the next call on.
    if (GetFrameCompression())
        return "SEQUENCE";
    return GetPixelFormatOrTrueColor(GetDefaultBitDepth()).m_SequenceCacheExtension;
}
