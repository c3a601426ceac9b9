/*
 * Records drawing calls in a file held in memory instead of drawing them, and later plays them
 * back in the same order through the base proxy. Each recording method appends a code word
 * followed by its arguments; Replay reads the code and takes the arguments back through
 * CRecordReader, so a writer and its case must agree on the order and number of words. Writing and
 * reading share m_Recording and its position. Sources, blit types and remap tables are stored as
 * bare pointers, so they must stay alive until the last replay.
 */
#include "graphics/frames/proxies/BatchedProxyFrame.h"

#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "graphics/blit/BlitType.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Rect.h"

#include <cstring>
#include <memory>

TATTERLY_IMPLEMENT_CLASS(CBatchedProxyFrame, CProxyFrame, 0.0f, nullptr)

namespace {

// The first word of every record; the recording never leaves the process, so the values are free.
enum EBatchRecord : uint32_t {
    // Zero is also what Word() gives once reading has failed; Replay stops on either.
    kRecordEnd = 0,
    // Thirteen words (the code, source pointer 2, rectangles 4 and 4, blit type pointer 2), then
    // the opacity in the blit type's own form.
    kRecordBlit,
    kRecordClearRect,
    kRecordFillRect,
    kRecordDrawLine,
    kRecordDrawLineFloat,
    kRecordSetPixel,
    kRecordRemapRect,
};

// Reads one record's words in order; any short read leaves it failed, which ends the replay.
class CRecordReader {
public:
    explicit CRecordReader(CFile& file) : m_File(file) {}

    bool Failed() const { return m_Failed; }
    void Fail() { m_Failed = true; }
    uint32_t Word()
    {
        int32_t value = 0;
        // Once a read has failed the file is not touched again and later words come back as 0, so
        // a caller can read a whole record and test Failed() once, before using any of it.
        m_Failed = m_Failed || !m_File.ReadInt(value);
        return static_cast<uint32_t>(value);
    }
    int32_t Int() { return static_cast<int32_t>(Word()); }
    float Float()
    {
        const uint32_t word = Word();
        float value = 0.0f;
        std::memcpy(&value, &word, sizeof(value));
        return value;
    }
    template <class T>
    T* Pointer()
    {
        // Low half first, as WritePointer stores it. Both halves are widened to 64 bits before the
        // shift, since shifting a 32-bit value by 32 is undefined: words 0x12345678 and 0x00007FF6
        // give 0x00007FF612345678.
        const uint64_t low = Word();
        const uint64_t high = Word();
        return reinterpret_cast<T*>(static_cast<uintptr_t>(low | high << 32));
    }
    CRect Rect()
    {
        CRect rect;
        rect.m_Left = Int();
        rect.m_Top = Int();
        rect.m_Right = Int();
        rect.m_Bottom = Int();
        return rect;
    }
    CColor Color()
    {
        // The top byte goes last: 0x80FF4020 becomes Set(0xFF, 0x40, 0x20, 0x80).
        const uint32_t word = Word();
        CColor color;
        color.Set(static_cast<int32_t>((word >> 16) & 0xFF), static_cast<int32_t>((word >> 8) & 0xFF),
                  static_cast<int32_t>(word & 0xFF), static_cast<int32_t>(word >> 24));
        return color;
    }

private:
    CFile& m_File;
    bool m_Failed = false;
};

} // namespace

CBatchedProxyFrame::CBatchedProxyFrame()
{
    ConstructMembers();
    ResetRecording();
}

CBatchedProxyFrame::CBatchedProxyFrame(CFrameInterface* target) : CProxyFrame(target)
{
    ConstructMembers();
    ResetRecording();
}

CBatchedProxyFrame::~CBatchedProxyFrame()
{
    DestroyMembers();
}

void CBatchedProxyFrame::ResetRecording()
{
    // Opened for reading as well as writing, because Replay reads back through the same file
    // object.
    m_Recording.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite | kOpenRead);
}

// Replay looks at nothing beyond this word. A recording without it still plays, ending where the
// file ends.
void CBatchedProxyFrame::EndRecording()
{
    WriteWord(kRecordEnd);
}

void CBatchedProxyFrame::WriteWord(uint32_t word)
{
    m_Recording.WriteInt(static_cast<int32_t>(word));
}

void CBatchedProxyFrame::WriteFloat(float value)
{
    // The bits are copied, not converted, so the value replayed is exactly the one recorded: 1.0f
    // travels as 0x3F800000.
    uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    WriteWord(word);
}

// Pointers take two words, so the recording holds them whole on 64-bit systems.
void CBatchedProxyFrame::WritePointer(const void* pointer)
{
    const uint64_t value = reinterpret_cast<uintptr_t>(pointer);
    WriteWord(static_cast<uint32_t>(value));
    WriteWord(static_cast<uint32_t>(value >> 32));
}

void CBatchedProxyFrame::WriteRect(const CRect& rect)
{
    WriteWord(static_cast<uint32_t>(rect.m_Left));
    WriteWord(static_cast<uint32_t>(rect.m_Top));
    WriteWord(static_cast<uint32_t>(rect.m_Right));
    WriteWord(static_cast<uint32_t>(rect.m_Bottom));
}

bool CBatchedProxyFrame::Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
                              CBlitType& blitType)
{
    WriteWord(kRecordBlit);
    WritePointer(&source);
    WriteRect(sourceRect);
    WriteRect(destinationRect);
    // Only the opacity is captured as it is now; anything else the blit type or the source holds
    // is used as it stands at replay.
    WritePointer(&blitType);
    // The recording is in memory: a write it could not take is remembered by the file and ends the playback there.
    (void)blitType.WriteOpacity(m_Recording);
    // True means the blit was recorded; whether it can be drawn is not known until Replay, which
    // drops the result.
    return true;
}

void CBatchedProxyFrame::ProxyClearRect(const CRect& rect)
{
    WriteWord(kRecordClearRect);
    WriteRect(rect);
}

void CBatchedProxyFrame::FillRect(const CRect& rect, const CColor& color)
{
    WriteWord(kRecordFillRect);
    WriteRect(rect);
    WriteWord(color.GetWord());
}

void CBatchedProxyFrame::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color)
{
    WriteWord(kRecordDrawLine);
    // The rectangle merely carries the two end points, which need not be ordered: a line from (10,
    // 5) to (2, 8) has left 10 and right 2.
    WriteRect(CRect{x1, y1, x2, y2});
    WriteWord(color.GetWord());
}

void CBatchedProxyFrame::DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width)
{
    WriteWord(kRecordDrawLineFloat);
    WriteFloat(x1);
    WriteFloat(y1);
    WriteFloat(x2);
    WriteFloat(y2);
    // The colour is copied out of the caller's memory, so that pointer need not outlive the call;
    // null is recorded as 0.
    WriteWord(colorWord ? *colorWord : 0);
    WriteFloat(width);
}

void CBatchedProxyFrame::SetPixel(int32_t x, int32_t y, const CColor& color)
{
    WriteWord(kRecordSetPixel);
    WriteWord(static_cast<uint32_t>(x));
    WriteWord(static_cast<uint32_t>(y));
    WriteWord(color.GetWord());
}

void CBatchedProxyFrame::RemapRect(const CRect& rect, const CPaletteRemap& remap)
{
    WriteWord(kRecordRemapRect);
    WriteRect(rect);
    // The table's address is kept, not its bytes: the remap object may go, but changes to the
    // table before the replay show in it.
    WritePointer(remap.m_Table);
}

void CBatchedProxyFrame::Replay()
{
    // Taken before the position moves; it bounds the loop and is where later recording resumes.
    // The recording is not emptied, so another replay draws it again.
    const int32_t end = static_cast<int32_t>(m_Recording.GetSize());
    m_Recording.ReturnTo(0);
    CRecordReader read(m_Recording);
    while (m_Recording.GetPosition() < end) {
        const uint32_t code = read.Word();
        if (read.Failed() || code == kRecordEnd)
            break;
        switch (code) {
        case kRecordBlit: {
            const auto* const source = read.Pointer<const CFrameInterface>();
            const CRect sourceRect = read.Rect();
            const CRect destinationRect = read.Rect();
            auto* const blitType = read.Pointer<CBlitType>();
            if (read.Failed() || !source || !blitType)
                break;
            // The blit type is the caller's shared object: it is lent the recorded opacity for
            // this one blit, then given back its present one, even when the recorded one could not
            // be read.
            const float keptOpacity = blitType->GetOpacity();
            if (blitType->ReadOpacity(m_Recording))
                CProxyFrame::Blit(*source, sourceRect, destinationRect, *blitType);
            blitType->SetOpacity(keptOpacity);
            break;
        }
        case kRecordClearRect: {
            const CRect rect = read.Rect();
            if (!read.Failed())
                CProxyFrame::ClearRect(rect);
            break;
        }
        case kRecordFillRect: {
            const CRect rect = read.Rect();
            const CColor color = read.Color();
            // The base class is named on purpose: a plain FillRect would reach this class's
            // override and append to the recording being read.
            if (!read.Failed())
                CProxyFrame::FillRect(rect, color);
            break;
        }
        case kRecordDrawLine: {
            const CRect ends = read.Rect();
            const CColor color = read.Color();
            if (!read.Failed())
                CProxyFrame::DrawLine(ends.m_Left, ends.m_Top, ends.m_Right, ends.m_Bottom, color);
            break;
        }
        case kRecordDrawLineFloat: {
            const float x1 = read.Float();
            const float y1 = read.Float();
            const float x2 = read.Float();
            const float y2 = read.Float();
            const uint32_t colorWord = read.Word();
            const float width = read.Float();
            if (!read.Failed())
                CProxyFrame::DrawLineFloat(x1, y1, x2, y2, &colorWord, width);
            break;
        }
        case kRecordSetPixel: {
            const int32_t x = read.Int();
            const int32_t y = read.Int();
            const CColor color = read.Color();
            if (!read.Failed())
                CProxyFrame::SetPixel(x, y, color);
            break;
        }
        case kRecordRemapRect: {
            const CRect rect = read.Rect();
            const CPaletteRemap remap{read.Pointer<const uint8_t>()};
            if (!read.Failed())
                CProxyFrame::RemapRect(rect, remap);
            break;
        }
        default:
            // Records carry no length, so an unknown code cannot be skipped and the replay has to
            // end.
            read.Fail();
            break;
        }
        // The breaks above leave only the switch; this one leaves the loop.
        if (read.Failed())
            break;
    }
    // Drawing recorded after a replay goes after what was played.
    m_Recording.ReturnTo(end);
}
