/*
 * Turns a frame's own option bits into the filter chain and cache settings its image is loaded
 * with. Registration ties most options to single bits of one mask. A load copies a base chain,
 * edits the copy by those bits, changes the shared cache settings while it runs and then sets them
 * again. The black-bias bit and the blit type express one choice in two members, so the change
 * callbacks write both. An edit made in the level editor takes the same path as a load, but builds
 * from the source image.
 */
#include "graphics/frames/frame/StandAloneFrame.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/BitProperty.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/Property.h"
#include "object/properties/UintProperty.h"
#include "object/services/CustomEditorsService.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/FrameLoad.h"

namespace {

constexpr const char* kBlackBiasName = "Blend Black Bias";
constexpr const char* kDefaultBlitTypeName = "Transparent Mask";
// The quality frames other than stand-alone ones are cached at.
constexpr int32_t kSharedCacheJpegQuality = 65;
// No run is longer than a fill may be, so frames that must draw as textures exactly get literals only.
constexpr int32_t kNoFillThreshold = 64;

int32_t GetBlackBiasIndex()
{
    return GetBlitTypeList().Find(kBlackBiasName, -1);
}

void RegisterStandAloneFrame(CClassInfo* classInfo)
{
    CStandAloneFrame::RegisterProperties(classInfo);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStandAloneFrame, CFrame, 9.0f, &RegisterStandAloneFrame)

void CStandAloneFrame::RegisterProperties(CClassInfo* classInfo)
{
    // The options registered through this helper share m_Options and differ only in their mask.
    // Those registered as on add up to 0x11E: run-length, bit depth, crop, dither and blended with
    // black.
    const auto bit = [classInfo](const char* name, uint32_t mask, int32_t kind, bool on, const char* help) {
        auto* const property = new CBitProperty(name, TATTERLY_MEMBER(CStandAloneFrame, m_Options), mask, kind, on,
                                                nullptr);
        if (help)
            property->SetDescription(help);
        classInfo->AddProperty(property);
        return property;
    };
    bit("Run Length Encode", RunLengthEncode, kPropertyListed, true,
        "This controls if the image is held in memory in a compressed format.  Images with tanslucency must be RLE to "
        "see the tanslucency.           Images that are designed to wrap (like window background textures) or that "
        "draw directly to the screen (like a load spinner) cannont be RLE encoded.");
    bit("RLE All Copy", RleAllCopy, kPropertyListed, false,
        "This forces a frame that is RLEed to have no Fills in it.  Fills are   when the same pixel is repeated many "
        "times.  Things like JWindow Skin Alpha channels should set this so that they get the correct texture.   ");
    bit("Crop Color 0", CropColor0, kPropertyListed, true, nullptr);
    bit("Do Dither", DoDither, kPropertyListed, true, nullptr);
    bit("Change Bit Depth", ChangeBitDepth, kPropertyHidden, true, nullptr);
    bit("Loss Less 2", LossLess, kPropertyListed, false,
        "This controls if the image is saved with lossy or loss less   compression.  Lossy compression makes a lower "
        "quality image   and a smaller file size, Loss Less is perfect quality but a   larger file size.");
    auto* const quality = new CUintProperty("JPEG Quality 2", TATTERLY_MEMBER(CStandAloneFrame, m_JpegQuality),
                                            kPropertyListed, 80, nullptr, 0, 100);
    quality->SetDescription(
        "This controls the quality of the lossy compression.  A higher number makes a higher quality image with a "
        "larger file size.  A lower number will make a lower quality image with a smaller file size.");
    classInfo->AddProperty(quality);
    bit("Center Hot Spot", CenterHotSpot, kPropertyListed, false, nullptr);
    bit("Blended With Black", BlendedWithBlack, kPropertyListed, true, nullptr);
    // Registered without the helper, which passes no change callback: this bit has to move the
    // blit type along with it.
    classInfo->AddProperty(new CBitProperty("Load Black Biased", TATTERLY_MEMBER(CStandAloneFrame, m_Options),
                                            LoadBlackBiased, kPropertyListed, false,
                                            AsChangeCallback(&CStandAloneFrame::OnLoadBlackBiasedChanged)));
    classInfo->AddProperty(new CListProperty("Blit Type", TATTERLY_MEMBER(CStandAloneFrame, m_BlitType),
                                             &GetBlitTypeList(), kPropertyListed, kDefaultBlitTypeName,
                                             AsChangeCallback(&CStandAloneFrame::OnBlitTypeChanged)));
    classInfo->AddProperty(new CBoolProperty("Mipmap For Native Version", TATTERLY_MEMBER(CStandAloneFrame, m_Option),
                                             kPropertyListed, true, nullptr));
    // None of these names is registered above; "Loss Less" and "JPEG Quality", for instance,
    // differ from the "Loss Less 2" and "JPEG Quality 2" in use.
    for (const char* old : {"Loss Less", "JPEG Quality", "Quality", "Image Quality", "Dither", "Remove Dead Alpha",
                            "Remove Black Blending", "Final Bit Depth"})
        classInfo->AddIgnoredPropertyName(old);
}

CStandAloneFrame::CStandAloneFrame()
{
    ConstructMembers();
}

CStandAloneFrame::~CStandAloneFrame()
{
    DestroyMembers();
}

void CStandAloneFrame::OnLoadBlackBiasedChanged(bool value)
{
    m_Options = value ? m_Options | LoadBlackBiased : m_Options & ~static_cast<uint32_t>(LoadBlackBiased);
    const int32_t blackBias = GetBlackBiasIndex();
    const int32_t plain = GetBlitTypeList().Find(kDefaultBlitTypeName, -1);
    // Switching the bit off selects the default entry; a type chosen before it was switched on is
    // not remembered. The member is assigned directly, so the other callback does not run in turn.
    m_BlitType = value ? blackBias : plain;
}

void CStandAloneFrame::OnBlitTypeChanged(int32_t value)
{
    m_BlitType = value;
    // The lookup gives -1 when the list has no black-bias entry. Without the sign test, an unset
    // value of -1 would equal it and switch the bit on.
    const bool blackBias = value >= 0 && value == GetBlackBiasIndex();
    m_Options = blackBias ? m_Options | LoadBlackBiased : m_Options & ~static_cast<uint32_t>(LoadBlackBiased);
}

void CStandAloneFrame::AfterRead(CGenericTypedCObjectPointer* handle)
{
    CFrame::AfterRead(handle);
    // After a read the bit decides: when set, it replaces whatever index was read, and when clear
    // it leaves the index alone.
    if (m_Options & LoadBlackBiased)
        m_BlitType = GetBlackBiasIndex();
}

CBlitType* CStandAloneFrame::GetBlitType() const
{
    return GetBlitTypeList().GetBlitType(m_BlitType);
}

void CStandAloneFrame::BuildLoadChain(CFrameFilter* given, CFrameFilter& chain) const
{
    const CFrameFilter& source = given ? *given : *GetDefaultFrameFilter();
    source.CopyInto(chain);
    // These two go out whatever the options say, so that a base chain cannot impose them on a
    // frame whose own bits are off.
    chain.Remove(kFilterRLEColor0);
    chain.Remove(kFilterChangeBitDepth);
    if (m_Options & BlendedWithBlack)
        chain.Add(kFilterRemoveBlackBlending);
    else
        chain.Remove(kFilterRemoveBlackBlending);
    // Has to follow the black-blending step, because it overrules it: with both bits set, the
    // filter just added is taken out again and only the black bias stays.
    if (m_Options & LoadBlackBiased) {
        chain.Remove(kFilterRemoveBlackBlending);
        chain.Add(kFilterBlackBias);
    }
    // DoDither has no effect alone; it only picks which of the two filters is added once
    // ChangeBitDepth is set.
    if (m_Options & ChangeBitDepth)
        chain.Add((m_Options & DoDither) ? 12 : 11);
    if (m_Options & RunLengthEncode)
        chain.Add(8);
    if (m_Options & CenterHotSpot)
        chain.Add(kFilterCenterHotSpot);
    else
        chain.Remove(kFilterCenterHotSpot);
    if (m_Options & CropColor0)
        chain.Add(kFilterCropColor0);
    else
        chain.Remove(kFilterCropColor0);
}

bool CStandAloneFrame::Load(const char* folder, const char* name, CFrameFilter* chain, int32_t reserved,
                            uint32_t flags)
{
    (void)reserved;
    return LoadWithOptions(folder, name, chain, flags, false);
}

bool CStandAloneFrame::LoadWithOptions(const char* folder, const char* name, CFrameFilter* chain, uint32_t flags,
                                       bool rebuild)
{
    CFrameFilter local;
    BuildLoadChain(chain, local);
    SetCacheLossless((m_Options & LossLess) != 0);
    SetCacheJpegQuality(static_cast<int32_t>(m_JpegQuality));
    // Read before it is changed, because the threshold goes back to its earlier value, whatever
    // that was.
    const int32_t threshold = GetFillThreshold();
    // RleAllCopy counts only together with RunLengthEncode.
    if ((m_Options & RunLengthEncode) && (m_Options & RleAllCopy))
        SetFillThreshold(kNoFillThreshold);
    const bool ok = rebuild ? RebuildFrameFromSource(*this, folder, name, &local, flags)
                            : CFrame::Load(folder, name, &local, 0, flags);
    // Reached after a failed load as well as a good one. The threshold returns to its earlier
    // value, but the other two go to fixed ones, lossy and 65, even if they were different before
    // the call.
    SetFillThreshold(threshold);
    SetCacheLossless(false);
    SetCacheJpegQuality(kSharedCacheJpegQuality);
    return ok;
}

void CStandAloneFrame::OnPropertyEdited(CProperty* property, CObjectEditor* editor)
{
    CFrame::OnPropertyEdited(property, editor);
    if (!GetCustomEditorsService().Get().IsLevelEditorOpen())
        return;
    // The property file is the folder, the name and ".txt".
    CJString path;
    if (!GetObjectFileName(this, path))
        return;
    CJString folder;
    CJString name;
    path.SplitPath(&folder, &name);
    // Both a test and a trim: "a/b.txt" goes on as folder "a" and name "b", while a file with
    // another ending is left alone.
    if (!name.RemoveSuffix(".txt"))
        return;
    // An empty folder stays empty, as a lone slash would turn a relative name into one at the
    // root.
    if (folder.IsNotEmpty())
        folder.Append("/");
    // The edit is kept either way; whoever edits learns that the picture could not be rebuilt with it.
    if (!LoadWithOptions(folder.GetText(), name.GetText(), nullptr, 0, true))
        ReportLoadFailureOf("the picture of", path.GetText());
}
