/*
 * Holds a frame's pixels in up to five planes with matching row tables, and allocates, fills,
 * reads, clips and blits them. Depth, run-length storage and borrowing are bits of one flag word,
 * and the pixel size is looked up from the depth bits. Drawing and reading calls take hot-spot
 * coordinates, subtract the corner (m_Left, m_Top) and clip; BlitRaw and GetPixelAddress expect
 * pixel coordinates that are clipped already. Create makes both the pixels and the row table,
 * while Allocate makes the pixels alone, so SetupRows must follow it before rows are addressed.
 */
#include "graphics/frames/frame/Frame.h"

#include "core/services/DataProblemReports.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"
#include "core/timing/PerformanceMonitor.h"
#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/dynamic/DynamicPropertyValues.h"
#include "object/libraries/ObjectFileHooks.h"
#include "object/properties/PObjectProperty.h"
#include "object/services/CustomEditorsService.h"
#include "graphics/blit/AntiAliasedLine.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/blit/BlitType.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/cache/RunPlane.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/colours/PaletteHolder.h"
#include "graphics/frames/frame/PixelBlend.h"
#include "graphics/frames/frame/FramePixelFormat.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/frame/RenderableObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Row tables hold 32-bit offsets: a frame is held to the bytes they reach, so no offset into it, counted in pixels
// or in bytes, passes them.
constexpr size_t kLargestFrameBytes = static_cast<size_t>(INT32_MAX);

// The monitor is built on the first call, so a frame constructed during static initialisation
// finds it ready.
CPerformanceMonitor& GetConstructionMonitor()
{
    static CPerformanceMonitor monitor("CFrame_CFrame", 0, 0.0f);
    return monitor;
}

// Gives 0 for a depth without a pixel format. Allocate turns that into a refusal, and
// CompactStorage into a size of 0 bytes that leaves the block alone.
int32_t GetBytesPerPixelOfDepth(int32_t depth)
{
    const CFramePixelFormat* const format = FindPixelFormat(depth);
    return format ? format->m_BytesPerPixel : 0;
}

// Rounds down: 256 and 300 both give 8. The values 0 and 1 both give 0, so an empty frame needs no
// special case.
uint8_t FloorLog2(uint32_t value)
{
    uint8_t log = 0;
    while (value > 1) {
        value >>= 1;
        ++log;
    }
    return log;
}

int32_t GetStoredBlockSize(const uint8_t* block)
{
    // A run-length plane begins with its own size in bytes. Copying the four bytes out avoids any
    // demand on the block's alignment.
    int32_t size = 0;
    std::memcpy(&size, block, 4);
    return size;
}

// A value of a run-length plane as a colour, by the plane's value width: 5-6-5, else blue, green and red bytes.
void SetFromRunValue(CColor& color, uint32_t value, int32_t depth, uint8_t alpha)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, sizeof bytes);
    GetPixelFormatOrTrueColor(depth == 16 ? 16 : 24).m_ReadColor(bytes, color);
    color.m_Alpha = alpha;
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CFrame, CFrameInterface, 2.0f, nullptr)

// The value block is the holder pointer itself.
const CPObjectProperty& GetPaletteProperty()
{
    // The property is made and registered once, on the first use, and is not deleted here, so a
    // frame destroyed late in shutdown can still name it in RemovePalette.
    static const CPObjectProperty* const property = [] {
        auto* const made = new CPObjectProperty("Palette", 0, static_cast<int32_t>(sizeof(CPaletteHolder*)),
                                                CPaletteHolder::SGetClassInfo(), kPropertyReadOnly, nullptr, nullptr);
        RegisterDynamicProperty(made, CFrame::SGetClassInfo(), kDynamicPropertySetByCode, nullptr);
        return made;
    }();
    return *property;
}

CFrame::CFrame()
{
    CPerformanceMonitorScope scope(GetConstructionMonitor());
    ConstructMembers();
    // An empty frame has no row table to make, so only the corner and the sizes' logarithms are set: nothing fails.
    static_cast<void>(SetupRows(0, true));
}

CFrame::~CFrame()
{
    RemovePalette();
    FreeStorage();
    DestroyMembers();
}

int32_t CFrame::Allocate(int32_t width, int32_t height, int32_t depth)
{
    // The result is the pitch in pixels, not bytes, and 0 stands for failure. A width of 0 also
    // gives 0.
    const int32_t bytesPerPixel = GetBytesPerPixelOfDepth(depth);
    // Storage that already fits is kept together with its old pixels. A caller that needs blank
    // pixels has to clear them, as CopyFrom does.
    if (KeepsStorageFor(width, height, depth))
        return GetPitch();
    FreeStorage();
    if (bytesPerPixel == 0 || width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
        return 0;
    // The product is formed in size_t because it can pass 32 bits. A 32-bit frame of 16384 by
    // 32768 needs 2147483648 bytes, one more than the limit, and is refused.
    const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * bytesPerPixel;
    if (bytes > kLargestFrameBytes)
        return 0;
    m_Width = static_cast<uint16_t>(width);
    m_Height = static_cast<uint16_t>(height);
    SetDepthFlags(depth);
    if (bytes > 0) {
        m_Planes[0] = static_cast<uint8_t*>(std::calloc(bytes, 1));
        // Out of memory: the frame keeps no storage and the caller hears of the failure.
        if (!m_Planes[0]) {
            FreeStorage();
            return 0;
        }
    }
    return width;
}

int32_t CFrame::Create(int32_t width, int32_t height, int32_t depth)
{
    // After a failed Allocate the height is 0, so SetupRows makes no table and succeeds; the pitch
    // of 0 then carries the failure to the caller.
    const int32_t pitch = Allocate(width, height, depth);
    return SetupRows(pitch, true) ? pitch : 0;
}

bool CFrame::SetupRows(int32_t pitch, bool rebuild)
{
    // The corner goes back to (0, 0) on each call, so a caller that wants another corner must set
    // it afterwards, as CopyFrame does.
    m_Left = 0;
    m_Top = 0;
    m_Log2Width = FloorLog2(m_Width);
    m_Log2Height = FloorLog2(m_Height);
    if (m_Height != 0 && rebuild) {
        // At least two entries are made, so entry 1 holds the pitch even in a frame of one row.
        // With a pitch of 640 the table runs 0, 640, 1280 and so on, counted in pixels.
        const size_t entries = std::max<size_t>(m_Height, 2);
        // A table whose last offset would not fit its 32 bits is never made: such a frame keeps no storage.
        if (pitch < 0 || (entries - 1) * static_cast<size_t>(pitch) > kLargestFrameBytes) {
            FreeStorage();
            return false;
        }
        auto* rows = static_cast<int32_t*>(std::malloc(sizeof(int32_t) * entries));
        if (!rows) {
            FreeStorage();
            return false;
        }
        for (size_t i = 0; i < entries; ++i)
            rows[i] = static_cast<int32_t>(i * static_cast<size_t>(pitch));
        // The old table is released only once the new one exists and is filled.
        std::free(m_Rows[0]);
        m_Rows[0] = rows;
    }
    return true;
}

void CFrame::SetDepthFlags(int32_t depth)
{
    // The old depth bits go first, because two depth flags at once would make the depth ambiguous.
    // An unknown depth leaves none set, and GetBitDepth then reports 0.
    m_Flags &= ~static_cast<uint32_t>(FrameDepthBits);
    if (const CFramePixelFormat* const format = FindPixelFormat(depth))
        m_Flags |= format->m_DepthFlag;
}

void CFrame::FreeStorage()
{
    // Borrowed blocks belong to someone else. Their pointers are dropped here, so the loop below
    // frees null pointers, which does nothing.
    if (m_Flags & FrameBorrowed) {
        for (int32_t i = 0; i < 5; ++i) {
            m_Planes[i] = nullptr;
            m_Rows[i] = nullptr;
        }
        m_Flags &= ~static_cast<uint32_t>(FrameBorrowed);
    }
    m_Width = 0;
    m_Height = 0;
    for (int32_t i = 0; i < 5; ++i) {
        std::free(m_Planes[i]);
        std::free(m_Rows[i]);
        m_Planes[i] = nullptr;
        m_Rows[i] = nullptr;
    }
    // The run-length bits go with the planes they describe; the palette and the corner stay as
    // they were.
    m_Flags &= ~static_cast<uint32_t>(FrameDepthBits | FrameRunLength);
}

void CFrame::CompactStorage()
{
    // Borrowed blocks may not be resized, since their owner still holds the old addresses.
    if (m_Flags & FrameBorrowed)
        return;
    // A size of 0 is turned away because realloc may then free the block. When realloc fails, the
    // old block is still valid and stays in place.
    const auto shrink = [](uint8_t*& block, size_t bytes) {
        if (!block || bytes == 0)
            return;
        if (void* smaller = std::realloc(block, bytes))
            block = static_cast<uint8_t*>(smaller);
    };
    if (IsRunLength()) {
        for (uint8_t*& plane : m_Planes) {
            // At least four bytes are kept, so the size field at the head of the plane survives
            // whatever it says.
            if (plane)
                shrink(plane, static_cast<size_t>(std::max(GetStoredBlockSize(plane), 4)));
        }
    } else {
        shrink(m_Planes[0], static_cast<size_t>(GetPitch()) * m_Height * GetBytesPerPixel());
    }
}

void CFrame::SetPlane(int32_t plane, uint8_t* data, int32_t* rows)
{
    if (plane < 0 || plane > 4)
        return;
    // An owning frame frees what the slot held and will later free the new blocks too, so these
    // must come from malloc, calloc or realloc and must not be the blocks already in the slot.
    // Size and flags are left to the caller.
    if (!(m_Flags & FrameBorrowed)) {
        std::free(m_Planes[plane]);
        std::free(m_Rows[plane]);
    }
    m_Planes[plane] = data;
    m_Rows[plane] = rows;
}

void CFrame::TakeStorage(CFrame& other)
{
    // Taking from itself would free the storage before it could be moved.
    if (&other == this)
        return;
    FreeStorage();
    // The borrowed bit travels with the pointers, so the duty to free, or not to free, moves to
    // the new holder. The source ends with no planes, no depth and size 0 by 0; palettes and
    // corners are not exchanged.
    constexpr uint32_t storageFlags = FrameDepthBits | FrameRunLength | FrameBorrowed;
    for (int32_t i = 0; i < 5; ++i) {
        m_Planes[i] = std::exchange(other.m_Planes[i], nullptr);
        m_Rows[i] = std::exchange(other.m_Rows[i], nullptr);
    }
    m_Flags = (m_Flags & ~storageFlags) | (other.m_Flags & storageFlags);
    other.m_Flags &= ~storageFlags;
    SetSize(other.m_Width, other.m_Height);
    other.SetSize(0, 0);
}

void CFrame::SetSize(int32_t width, int32_t height)
{
    // The sizes are held in 16 bits, so they are clamped rather than wrapped: 70000 becomes 65535
    // and -3 becomes 0. No storage is made or freed, so the caller must keep the planes in step.
    m_Width = static_cast<uint16_t>(std::clamp(width, 0, 0xFFFF));
    m_Height = static_cast<uint16_t>(std::clamp(height, 0, 0xFFFF));
    m_Log2Width = FloorLog2(m_Width);
    m_Log2Height = FloorLog2(m_Height);
}

void CFrame::SetCornerOffset(int32_t left, int32_t top)
{
    // The corner is held in 16 bits as well, but without a clamp: callers must stay within -32768
    // to 32767.
    m_Left = static_cast<int16_t>(left);
    m_Top = static_cast<int16_t>(top);
}

void CFrame::MoveCorner(int32_t dx, int32_t dy)
{
    SetCornerOffset(m_Left + dx, m_Top + dy);
    FreeDynamicValues();
}

CPaletteHolder* CFrame::GetPaletteHolder() const
{
    return static_cast<CPaletteHolder*>(GetPaletteProperty().GetDynamicValue(this));
}

CPalette* CFrame::GetPalette() const
{
    CPaletteHolder* const holder = GetPaletteHolder();
    return holder ? &holder->GetPalette() : nullptr;
}

CPalette& CFrame::EnsurePalette()
{
    // The holder is created on first demand, so unlike GetPalette this gives a palette even for a
    // frame that had none.
    CPaletteHolder* holder = GetPaletteHolder();
    if (!holder) {
        holder = new CPaletteHolder;
        GetPaletteProperty().SetDynamicObject(this, holder);
    }
    return holder->GetPalette();
}

void CFrame::RemovePalette()
{
    if (CDynamicPropertyValues* const values = GetDynamicValues())
        values->Remove(&GetPaletteProperty());
}

void CFrame::AddCustomEditors(CObjectEditor* editor)
{
    if (editor)
        GetCustomEditorsService().Get().AddFrameEditor(*editor, *this);
}

int32_t CFrame::GetObjectSize()
{
    int64_t size = CFrameInterface::GetObjectSize();
    // Run-length planes report their own sizes, and a negative one counts as 0. For plain pixels
    // the size is computed: 640 by 480 at 16 bits adds 614400 bytes.
    if (IsRunLength()) {
        for (const uint8_t* plane : m_Planes)
            if (plane)
                size += std::max(GetStoredBlockSize(plane), 0);
        size += static_cast<int64_t>(m_Height) * 4;
    } else if (HasPixels()) {
        size += static_cast<int64_t>(m_Width) * m_Height * GetBytesPerPixel();
    }
    // The largest frames hold more than 2 GB; the report saturates rather than wraps.
    return static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX));
}

int32_t CFrame::GetBitDepth() const
{
    const CFramePixelFormat* const format = FindPixelFormatOfFlags(m_Flags);
    return format ? format->m_BitsPerPixel : 0;
}

int32_t CFrame::GetBytesPerPixel() const
{
    return GetBytesPerPixelOfDepth(GetBitDepth());
}

void CFrame::GetRect(CRect& rect) const
{
    rect = CRect{m_Left, m_Top, m_Left + m_Width, m_Top + m_Height};
}

uint8_t* CFrame::GetPixelAddress(int32_t px, int32_t py) const
{
    // Row offsets count pixels, so the pixel size multiplies the whole sum. In a 16-bit frame with
    // pitch 640, pixel (3, 2) lies (1280 + 3) * 2 = 2566 bytes in. Nothing is checked: the point
    // must lie inside the frame and the row table must exist.
    return m_Planes[0] + (static_cast<ptrdiff_t>(m_Rows[0][py]) + px) * GetBytesPerPixel();
}

bool CFrame::ToPixelRect(const CRect& rect, CRect& pixelRect) const
{
    CRect bounds;
    GetRect(bounds);
    // Clipping comes before the shift, because both rectangles are still in hot-spot coordinates.
    // With the corner at (-10, -10) in a frame of 20 by 20, the rectangle (-20, -20, 0, 0) is cut
    // to (-10, -10, 0, 0) and becomes (0, 0, 10, 10).
    if (!pixelRect.Intersect(rect, bounds))
        return false;
    pixelRect.Offset(-m_Left, -m_Top);
    return true;
}

uint32_t CFrame::GetPixelValue(const CColor& color) const
{
    return GetPixelFormatOrTrueColor(GetBitDepth()).m_ValueOf(color);
}

void CFrame::StorePixel(uint8_t* address, uint32_t value) const
{
    // Little-endian: the value's low bytes are the pixel's bytes in memory order.
    std::memcpy(address, &value, static_cast<size_t>(GetBytesPerPixel()));
}

namespace {

// Clips a stretched blit: the destination to the bounds, and the source by the same fractions, so the part that
// shows keeps the scale of the whole (shifting the source by the destination's pixels would squeeze it).
bool ClipScaledBlit(const CRect& bounds, CRect& from, CRect& to)
{
    const CRect wholeTo = to;
    const CRect wholeFrom = from;
    if (wholeTo.GetWidth() <= 0 || wholeTo.GetHeight() <= 0 || !to.Intersect(wholeTo, bounds) || to.IsEmpty())
        return false;
    // The offset is multiplied before it is divided, in 64 bits, so neither precision nor range is
    // lost on the way.
    const auto along = [](int32_t start, int32_t size, int32_t offset, int32_t fullSize) {
        return start + static_cast<int32_t>(int64_t{offset} * size / fullSize);
    };
    // Each edge is worked out from the whole rectangles, so rounding does not pile up. A source of
    // 0 to 100 stretched over -50 to 150, with bounds 0 to 100, keeps destination 0 to 100 and
    // source 50 * 100 / 200 = 25 to 150 * 100 / 200 = 75.
    from.m_Left = along(wholeFrom.m_Left, wholeFrom.GetWidth(), to.m_Left - wholeTo.m_Left, wholeTo.GetWidth());
    from.m_Right = along(wholeFrom.m_Left, wholeFrom.GetWidth(), to.m_Right - wholeTo.m_Left, wholeTo.GetWidth());
    from.m_Top = along(wholeFrom.m_Top, wholeFrom.GetHeight(), to.m_Top - wholeTo.m_Top, wholeTo.GetHeight());
    from.m_Bottom = along(wholeFrom.m_Top, wholeFrom.GetHeight(), to.m_Bottom - wholeTo.m_Top, wholeTo.GetHeight());
    return !from.IsEmpty();
}

} // namespace

bool CFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                  CBlitType& blitType)
{
    if (!HasPixels())
        return false;
    CRect from = sourceRect;
    // The source rectangle turns into pixel coordinates at once, while the destination stays in
    // hot-spot coordinates until it has been clipped to this frame's bounds.
    from.Offset(-source.GetLeft(), -source.GetTop());
    CRect to = destinationRect;
    CRect bounds;
    GetRect(bounds);
    if (blitType.ScalesSource()) {
        if (!ClipScaledBlit(bounds, from, to))
            return false;
    } else if (!ClipRectWithOffset(bounds, from, to) || to.IsEmpty()) {
        return false;
    }
    to.Offset(-m_Left, -m_Top);
    if (blitType.KeepsSourceSize()) {
        // Kernels read as many source pixels as they write: the source rectangle is kept inside the source frame
        // too, and the destination cut by the same amounts.
        const int32_t width = std::min(from.GetWidth(), to.GetWidth());
        const int32_t height = std::min(from.GetHeight(), to.GetHeight());
        from.m_Right = from.m_Left + width;
        from.m_Bottom = from.m_Top + height;
        to.m_Right = to.m_Left + width;
        to.m_Bottom = to.m_Top + height;
        const CRect sourceBounds{0, 0, source.GetWidth(), source.GetHeight()};
        // The roles are swapped here: the source rectangle is clipped and the destination follows.
        // Source columns 6 to 16 of a frame 10 wide, going to 0 to 10, shrink to 6 to 10 and 0 to
        // 4.
        if (!ClipRectWithOffset(sourceBounds, to, from) || from.IsEmpty())
            return false;
    }
    return BlitRaw(source, from, to, blitType);
}

bool CFrame::BlitRaw(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                     CBlitType& blitType)
{
    // The kernel is chosen from the blit type and both frames, and gets the rectangles as they
    // stand. Clipping is therefore the caller's duty.
    if (const BlitFunction function = blitType.FindBlitFunction(source, *this)) {
        function(source, sourceRect, *this, destinationRect, blitType);
        return true;
    }
    if (IsRunLength())
        ExitWithFatalError("Blitting To A Compressed Frame Error",
                           "The game is trying to Blit to a compressed frame.\nThis is possiblly a programming issue, "
                           "but just as likely a problem in the settings of a CFrames' property file.");
    // The blit type is recognised by its address, so this holds for the one shared wrap object and
    // not for another object of the same class.
    if ((source.GetFlags() & FrameRunLength) != 0 && &blitType == &GetBlitNormalWrapPow2()) {
        CJString text("The game is trying to Blit Wrapped (tile) a compressed frame.  This is possiblly a programming "
                      "issue, but just as likely a problem in the settings of a CFrames' property file.");
        CJString fileName;
        if (GetObjectFileName(const_cast<CFrameInterface*>(&source), fileName)) {
            text.Append("  The frame with the problem is ");
            text.Append(fileName);
        }
        ReportDataProblem(text);
    }
    return false;
}

bool CFrame::Render(CRenderableObject& renderable)
{
    if (!HasPixels())
        return false;
    // The renderable chooses how it is drawn; a CBlitXParams, for one, calls back into
    // CFrame::BlitX. The result tells that drawing was attempted, not that a pixel changed.
    renderable.RenderTo(*this);
    return true;
}

void CFrame::Clear()
{
    if (HasPlainPixels())
        std::memset(m_Planes[0], 0, static_cast<size_t>(GetPitch()) * m_Height * GetBytesPerPixel());
}

// The value goes into each byte, not each pixel: 0x12 makes every 16-bit pixel 0x1212.
void CFrame::FillBytes(uint8_t value)
{
    if (HasPlainPixels())
        std::memset(m_Planes[0], value, static_cast<size_t>(m_Width) * m_Height * GetBytesPerPixel());
}

void CFrame::Fill(const CColor& color)
{
    if (!HasPlainPixels())
        return;
    // Every pixel takes the colour's value, alpha included: a fill replaces, it does not blend.
    const uint32_t value = GetPixelValue(color);
    const int32_t bytesPerPixel = GetBytesPerPixel();
    for (int32_t y = 0; y < m_Height; ++y) {
        uint8_t* row = GetPixelAddress(0, y);
        for (int32_t x = 0; x < m_Width; ++x)
            StorePixel(row + x * bytesPerPixel, value);
    }
}

void CFrame::ClearRect(const CRect& rect)
{
    CRect area;
    if (!HasPlainPixels() || !ToPixelRect(rect, area))
        return;
    const size_t bytes = static_cast<size_t>(area.GetWidth()) * GetBytesPerPixel();
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y)
        std::memset(GetPixelAddress(area.m_Left, y), 0, bytes);
}

void CFrame::FillRect(const CRect& rect, const CColor& color)
{
    // Corners may come in either order. They are sorted first, because a reversed rectangle has a
    // negative width and would not clip properly.
    CRect ordered = rect;
    if (ordered.m_Left > ordered.m_Right)
        std::swap(ordered.m_Left, ordered.m_Right);
    if (ordered.m_Top > ordered.m_Bottom)
        std::swap(ordered.m_Top, ordered.m_Bottom);
    CRect area;
    if (!HasPlainPixels() || !ToPixelRect(ordered, area))
        return;
    const int32_t width = area.GetWidth();
    const int32_t depth = GetBitDepth();
    // At 16 bits any alpha below 255 is blended. The processor decides which of the two run
    // routines does it, once for the whole rectangle.
    if (depth == 16 && color.m_Alpha != 255) {
        const bool vector = GetProcessorInfo().m_Mmx != 0;
        for (int32_t y = area.m_Top; y < area.m_Bottom; ++y) {
            auto* row = reinterpret_cast<uint16_t*>(GetPixelAddress(area.m_Left, y));
            if (vector)
                TintRGB565Run(row, color.m_Packed, color.m_Alpha, width);
            else
                BlendRGB565Run(row, color.m_Packed, color.m_Alpha, width);
        }
        return;
    }
    // Alpha is treated in three bands at 32 bits: below 8 nothing is drawn, 8 to 247 is blended,
    // and from 248 the colour counts as opaque and is stored below.
    if (depth == 32 && color.m_Alpha < 248) {
        if (color.m_Alpha < 8)
            return;
        for (int32_t y = area.m_Top; y < area.m_Bottom; ++y)
            BlendBGRA32Run(reinterpret_cast<uint32_t*>(GetPixelAddress(area.m_Left, y)), width, color.GetWord());
        return;
    }
    // The remaining cases overwrite the pixels. At 8 and 24 bits this happens whatever the alpha.
    const uint32_t value = GetPixelValue(color);
    const int32_t bytesPerPixel = GetBytesPerPixel();
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y) {
        uint8_t* row = GetPixelAddress(area.m_Left, y);
        for (int32_t x = 0; x < width; ++x)
            StorePixel(row + x * bytesPerPixel, value);
    }
}

void CFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    const int32_t px = x - m_Left;
    const int32_t py = y - m_Top;
    if (!HasPlainPixels() || px < 0 || py < 0 || px >= m_Width || py >= m_Height)
        return;
    StorePixel(GetPixelAddress(px, py), GetPixelValue(color));
}

void CFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    if (!HasPlainPixels())
        return;
    x1 -= m_Left;
    x2 -= m_Left;
    y1 -= m_Top;
    y2 -= m_Top;
    // The line is clipped after the shift to pixel coordinates, since the loop below writes
    // without any bounds check.
    if (!ClipLine(CRect{0, 0, m_Width, m_Height}, &x1, &y1, &x2, &y2))
        return;
    const uint32_t value = GetPixelValue(color);
    const int32_t dx = std::abs(x2 - x1);
    const int32_t dy = std::abs(y2 - y1);
    const int32_t stepX = x2 >= x1 ? 1 : -1;
    const int32_t stepY = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const int32_t major = xMajor ? dx : dy;
    const int32_t minor = xMajor ? dy : dx;
    // Starting at half the major length centres the minor steps. From (0, 0) to (4, 2) the error
    // starts at 2 and the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4, 2).
    int32_t error = major / 2;
    int32_t x = x1;
    int32_t y = y1;
    // The count includes both ends, so a line of length 0 still draws its one pixel.
    for (int32_t i = 0; i <= major; ++i) {
        StorePixel(GetPixelAddress(x, y), value);
        error += minor;
        const bool moveMinor = error >= major && major > 0;
        if (moveMinor)
            error -= major;
        if (xMajor) {
            x += stepX;
            if (moveMinor)
                y += stepY;
        } else {
            y += stepY;
            if (moveMinor)
                x += stepX;
        }
    }
}

void CFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    if (!colorWord)
        return;
    CColor color;
    // The word has alpha in its top byte, and the other three follow in the order Set takes them:
    // 0x80FF0000 gives 255, 0, 0 with alpha 128.
    color.Set(static_cast<int32_t>((*colorWord >> 16) & 0xFF), static_cast<int32_t>((*colorWord >> 8) & 0xFF),
              static_cast<int32_t>(*colorWord & 0xFF), static_cast<int32_t>(*colorWord >> 24));
    if ((m_Flags & FrameDepthBits) == FrameDepth32) {
        // 32-bit frames stroke the segment with the shape outline, which honours the width.
        Corvane::CShape2D path(1, 2);
        path.MoveTo(x1, y1);
        path.LineTo(x2, y2);
        CShape2DOutlineRenderer outline;
        outline.m_Shape = &path;
        outline.m_Width = width;
        outline.m_Color = color;
        Render(outline);
        return;
    }
    // The one-pixel anti-aliased line, whatever the width.
    DrawAntiAliasedLine(*this, x1, y1, x2, y2, color);
}

int32_t CFrame::GetRunValueBytes() const
{
    return GetBytesPerPixel();
}

bool CFrame::FindRunValue(int32_t plane, int32_t px, int32_t py, uint32_t* value, int32_t* ordinal) const
{
    // The reader is a view made for this one lookup. Either output pointer may be null when the
    // caller needs only the yes or no.
    const CRunPlane reader(m_Planes[plane], m_Rows[plane], m_Height, GetRunValueBytes());
    return GetRunValueBytes() > 0 && reader.Find(px, py, m_Width, value, ordinal);
}

bool CFrame::IsCoveredByRuns(int32_t px, int32_t py) const
{
    if (m_Flags & FrameRunBanded) {
        for (const int32_t plane : {0, 4, 3, 2, 1}) {
            if (FindRunValue(plane, px, py, nullptr, nullptr))
                return true;
        }
        return false;
    }
    // Outside the banded form, only planes 0 and 4 hold colour runs; plane 3 holds the alphas for
    // plane 4 and must not count as coverage.
    return FindRunValue(0, px, py, nullptr, nullptr) || FindRunValue(4, px, py, nullptr, nullptr);
}

uint32_t CFrame::GetPixel(int32_t x, int32_t y) const
{
    const int32_t px = x - m_Left;
    const int32_t py = y - m_Top;
    if (!HasPixels() || px < 0 || py < 0 || px >= m_Width || py >= m_Height)
        return 0;
    // Run-length frames answer with a mask, all ones or 0, rather than with a colour.
    // GetPixelColor is the call that decodes their values.
    if (m_Flags & FrameRunBanded)
        return IsCoveredByRuns(px, py) ? 0xFFFFFFFFu : 0;
    if (m_Flags & FrameRunTranslucent)
        return GetBitDepth() == 16 && IsCoveredByRuns(px, py) ? 0xFFFFFFFFu : 0;
    // The value is zeroed first because fewer than four bytes may be copied: a 16-bit pixel 0xF800
    // has to come out as 0x0000F800.
    uint32_t value = 0;
    std::memcpy(&value, GetPixelAddress(px, py), static_cast<size_t>(GetBytesPerPixel()));
    return value;
}

bool CFrame::IsOpaqueAt(int32_t x, int32_t y) const
{
    const int32_t px = x - m_Left;
    const int32_t py = y - m_Top;
    if (!HasPixels() || px < 0 || py < 0 || px >= m_Width || py >= m_Height)
        return false;
    if (m_Flags & FrameRunBanded)
        return IsCoveredByRuns(px, py);
    if (m_Flags & FrameRunTranslucent)
        return GetBitDepth() != 32 && IsCoveredByRuns(px, py);
    // The top byte of a 32-bit pixel is its alpha, and faint pixels count as clear: 5 fails and 6
    // passes.
    return (GetPixel(x, y) >> 24) >= 6;
}

bool CFrame::GetPixelColor(int32_t x, int32_t y, CColor& color) const
{
    const int32_t px = x - m_Left;
    const int32_t py = y - m_Top;
    if (!HasPixels() || px < 0 || py < 0 || px >= m_Width || py >= m_Height) {
        color.SetRGBA(0, 0, 0, 0);
        return false;
    }
    const int32_t depth = GetBitDepth();
    if (m_Flags & FrameRunBanded) {
        uint32_t value = 0;
        // The planes are tried in a fixed order and the first non-zero value wins. A run holding 0
        // counts as no hit, so the search goes on, and if no plane answers the colour is that of
        // palette index 0.
        for (const int32_t plane : {0, 4, 3, 2, 1}) {
            if (FindRunValue(plane, px, py, &value, nullptr) && value != 0)
                break;
            value = 0;
        }
        color.SetFromPaletteIndex(static_cast<int32_t>(value & 0xFF));
        return true;
    }
    if (m_Flags & FrameRunTranslucent) {
        uint32_t value = 0;
        // Plane 0 holds the opaque runs and is asked first; a value of 0 there falls through to
        // the translucent runs.
        if (FindRunValue(0, px, py, &value, nullptr) && value != 0) {
            SetFromRunValue(color, value, depth, 255);
            return true;
        }
        int32_t ordinal = 0;
        uint8_t alpha = 0;
        value = 0;
        // The ordinal tells where the value stands among those of its row in plane 4, and it picks
        // the matching alpha from plane 3. Both planes must therefore list their entries in the
        // same order.
        if (FindRunValue(4, px, py, &value, &ordinal))
            alpha = CRunPlane::ReadAlpha(m_Planes[3], m_Rows[3], m_Height, py, ordinal);
        if (alpha != 0)
            SetFromRunValue(color, value, depth, alpha);
        else
            color.SetRGBA(0, 0, 0, 0);
        return true;
    }
    GetPixelFormatOrTrueColor(depth).m_ReadColor(GetPixelAddress(px, py), color);
    return true;
}

void CFrame::GetContentBounds(CRect& bounds) const
{
    // The result is in pixel coordinates, without the corner, and stays an empty rectangle when no
    // pixel counts.
    bounds = CRect{};
    const bool byAlpha = HasPlainPixels() && GetBitDepth() == 32;
    const auto counts = [&](int32_t px, int32_t py) {
        // At 32 bits a pixel counts from alpha 8 up, whatever its colour; in other frames any
        // non-zero value counts.
        if (byAlpha)
            return GetPixelAddress(px, py)[3] >= 8;
        return GetPixel(px + m_Left, py + m_Top) != 0;
    };
    const auto rowCounts = [&](int32_t py) {
        for (int32_t px = 0; px < m_Width; ++px) {
            if (counts(px, py))
                return true;
        }
        return false;
    };
    int32_t top = 0;
    while (top < m_Height && !rowCounts(top))
        ++top;
    if (top == m_Height)
        return;
    int32_t bottom = m_Height;
    // No lower limit is needed: the row found from above counts, so the search stops there at the
    // latest. The same holds for the columns, which are searched within the rows found.
    while (!rowCounts(bottom - 1))
        --bottom;
    const auto columnCounts = [&](int32_t px) {
        for (int32_t py = top; py < bottom; ++py) {
            if (counts(px, py))
                return true;
        }
        return false;
    };
    int32_t left = 0;
    while (!columnCounts(left))
        ++left;
    int32_t right = m_Width;
    while (!columnCounts(right - 1))
        --right;
    bounds = CRect{left, top, right, bottom};
}

bool CFrame::HasVisiblePixels() const
{
    if (!HasPlainPixels())
        return false;
    // A format without a visibility test gives false, as does a frame without plain pixels.
    const CFramePixelFormat* const format = FindPixelFormat(GetBitDepth());
    if (!format || !format->m_IsVisible)
        return false;
    for (int32_t py = 0; py < m_Height; ++py) {
        const uint8_t* pixel = GetPixelAddress(0, py);
        for (int32_t px = 0; px < m_Width; ++px, pixel += format->m_BytesPerPixel)
            if (format->m_IsVisible(pixel))
                return true;
    }
    return false;
}

void CFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    CRect area;
    if (!HasPlainPixels() || !remap.m_Table || !ToPixelRect(rect, area))
        return;
    const int32_t depth = GetBitDepth();
    if (depth == 8) {
        for (int32_t y = area.m_Top; y < area.m_Bottom; ++y) {
            uint8_t* row = GetPixelAddress(area.m_Left, y);
            for (int32_t x = 0; x < area.GetWidth(); ++x)
                row[x] = remap.m_Table[row[x]];
        }
        return;
    }
    if (depth != 16 && depth != 24)
        return;
    // The remap's strength is measured on mid grey: how it changes the blue of the palette's grey.
    CPalette& palette = GetGamePalette();
    // The palette is checked before it is searched, because the measure needs three colour bytes
    // for each entry.
    if (palette.GetType() != EPaletteType::Colours || !palette.GetData())
        return;
    const uint8_t grey = palette.FindNearest(128, 128, 128, 0, 256);
    const uint8_t* entries = palette.GetData();
    const uint8_t before = entries[3 * grey];
    const uint8_t after = entries[3 * remap.m_Table[grey]];
    // A black grey entry gives no measure: the remap then counts as changing nothing.
    const float ratio = before != 0 ? static_cast<float>(after) / static_cast<float>(before) : 1.0f;
    if (depth == 16) {
        CColor shade;
        // Darkening becomes a black veil and brightening a white one, at a fifth of the gain. A
        // grey going from 128 to 64 has ratio 0.5 and gives black with alpha 127; going to 192 it
        // has ratio 1.5 and gives white with alpha 25.
        if (ratio > 1.0f)
            shade.Set(255, 255, 255, static_cast<int32_t>(255.0f * std::min(1.0f, (ratio - 1.0f) * 0.2f)));
        else
            shade.Set(0, 0, 0, static_cast<int32_t>(255.0f * (1.0f - ratio)));
        // The corner is added back because FillRect takes hot-spot coordinates and subtracts it
        // again.
        FillRect(CRect{area.m_Left + m_Left, area.m_Top + m_Top, area.m_Right + m_Left, area.m_Bottom + m_Top},
                 shade);
        return;
    }
    // One table serves all three bytes of a pixel. At ratio 1.5 the byte 100 becomes 150, while
    // 200 would become 300 and is held at 255.
    uint8_t scale[256];
    for (int32_t i = 0; i < 256; ++i)
        scale[i] = static_cast<uint8_t>(std::min<long>(255, std::lrintf(ratio * static_cast<float>(i))));
    for (int32_t y = area.m_Top; y < area.m_Bottom; ++y) {
        uint8_t* row = GetPixelAddress(area.m_Left, y);
        for (int32_t i = 0; i < area.GetWidth() * 3; ++i)
            row[i] = scale[row[i]];
    }
}

void CFrame::CopyFrom(const CFrameInterface& source, const CRect& rect)
{
    // New storage comes zeroed; only pixels this frame already had, of the same size and depth, are cleared.
    const bool keepsItsPixels = KeepsStorageFor(rect.GetWidth(), rect.GetHeight(), source.GetBitDepth());
    // A frame that gets no storage stays empty: the copy below has nowhere to go and writes nothing.
    (void)Create(rect.GetWidth(), rect.GetHeight(), source.GetBitDepth());
    if (keepsItsPixels)
        Clear();
    // A source without a palette leaves this frame's own palette in place.
    if (const CPalette* const palette = source.GetPalette())
        EnsurePalette().CopyFrom(*palette);
    CRect sourceBounds;
    source.GetRect(sourceBounds);
    CRect from = rect;
    CRect to{0, 0, rect.GetWidth(), rect.GetHeight()};
    // Where the rectangle reaches past the source, both sides are cut together. Columns -5 to 5 of
    // a source starting at 0 become source 0 to 5 and destination 5 to 10, and the first five
    // columns stay zero.
    if (!HasPixels() || !ClipRectWithOffset(sourceBounds, to, from) || from.IsEmpty())
        return;
    from.Offset(-source.GetLeft(), -source.GetTop());
    BlitRaw(source, from, to, GetBlitNormal());
    // A plain 16-bit pixel has no room for a full alpha, so such a frame may carry one alpha byte
    // per pixel in plane 4. The blit does not bring it along here, so it is copied separately.
    const bool alphaPlane = source.GetBitDepth() == 16 && !(source.GetFlags() & FrameRunLength) &&
                            source.GetPlane4() != nullptr;
    if (alphaPlane) {
        auto* alpha = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(m_Width) * m_Height, 1));
        // The plane has one byte for each pixel, so the source's row offsets, counted in pixels,
        // serve as byte offsets into it.
        const int32_t* sourceRows = source.GetRowOffsets();
        for (int32_t y = 0; y < from.GetHeight(); ++y) {
            std::memcpy(alpha + static_cast<size_t>(to.m_Top + y) * m_Width + to.m_Left,
                        source.GetPlane4() + sourceRows[from.m_Top + y] + from.m_Left,
                        static_cast<size_t>(from.GetWidth()));
        }
        std::free(m_Planes[4]);
        m_Planes[4] = alpha;
    }
}

void CFrame::CopyFrame(const CFrameInterface& source)
{
    CRect rect;
    source.GetRect(rect);
    CopyFrom(source, rect);
    // The corner is set last, because Create inside CopyFrom puts it back to (0, 0).
    SetCornerOffset(source.GetLeft(), source.GetTop());
}

bool CopyIntoPlainFrame(const CFrameInterface& source, int32_t depth, CFrame& copy)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    // Empty sources are refused before Create, so the copy keeps its old contents in that case.
    if (source.GetPixels() == nullptr || width <= 0 || height <= 0)
        return false;
    if (copy.Create(width, height, depth) == 0 || !copy.HasPixels())
        return false;
    const CRect whole{0, 0, width, height};
    // The blit converts between the depths and fails when no kernel fits the pair. The copy's
    // corner is (0, 0), and the source's palette is not passed on.
    return copy.BlitRaw(source, whole, whole, GetBlitNormal());
}
