// The export of a sequence as numbered pictures, from which a video can be made outside the game. Only the pictures
// are written: no batch file and no outside program is started, so nothing in a folder name can become a command.

#include "graphics/frames/sequences/Sequence.h"

#include "core/files/File.h"
#include "core/strings/JString.h"
#include "object/libraries/ObjectFileHooks.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <vector>

namespace {

void PutLittle16(std::vector<uint8_t>& bytes, uint32_t value)
{
    bytes.push_back(static_cast<uint8_t>(value));
    bytes.push_back(static_cast<uint8_t>(value >> 8));
}

void PutLittle32(std::vector<uint8_t>& bytes, uint32_t value)
{
    PutLittle16(bytes, value & 0xFFFF);
    PutLittle16(bytes, value >> 16);
}

// A 24-bit bottom-up BMP of the 32-bit frame's blue, green and red; rows padded to four bytes.
bool WriteBmp(const CFrame& frame, const char* path)
{
    const uint32_t width = static_cast<uint32_t>(frame.GetWidth());
    const uint32_t height = static_cast<uint32_t>(frame.GetHeight());
    const uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const uint32_t pixelBytes = rowBytes * height;
    std::vector<uint8_t> bytes;
    bytes.reserve(54 + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittle32(bytes, 54 + pixelBytes);
    PutLittle32(bytes, 0);
    PutLittle32(bytes, 54);
    PutLittle32(bytes, 40);
    PutLittle32(bytes, width);
    PutLittle32(bytes, height);
    PutLittle16(bytes, 1);
    PutLittle16(bytes, 24);
    PutLittle32(bytes, 0);
    PutLittle32(bytes, pixelBytes);
    PutLittle32(bytes, 2835);
    PutLittle32(bytes, 2835);
    PutLittle32(bytes, 0);
    PutLittle32(bytes, 0);
    for (uint32_t y = height; y-- > 0;) {
        const uint8_t* const row = frame.GetPixels() + 4 * frame.GetRowOffsets()[y];
        for (uint32_t x = 0; x < width; ++x)
            for (uint32_t channel = 0; channel < 3; ++channel)
                bytes.push_back(row[4 * x + channel]);
        for (uint32_t pad = width * 3; pad < rowBytes; ++pad)
            bytes.push_back(0);
    }
    CFile file;
    if (!file.Open(path, kOpenCreate | kOpenWrite | kOpenWorkingFolder | kOpenMakeFolders))
        return false;
    const bool written = file.Write(bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
    return file.Close() && written;
}

} // namespace

void CSequence::SaveAsAVI()
{
    if (m_Frames.empty())
        return;
    for (int32_t i = 0; i < GetCount(); ++i)
        GetFrame(i);
    ComputeBounds();
    if (m_Bounds.IsEmpty())
        return;

    CJString path;
    if (!GetObjectFileName(this, path))
        return;
    CJString folder;
    CJString file;
    path.SplitPath(&folder, &file);
    if (file.CompareNoCase("Properties.txt") != 0) {
        // A single image's properties file F/N.txt stands for the sequence F/-N.
        file.RemoveSuffix(".txt");
        folder.AppendPathComponent(CJString("-", file.GetText()).GetText());
    }

    CBlitType& normal = GetBlitNormal();
    CColor black;
    black.SetRGBA(0, 0, 0, 255);
    for (size_t i = 0; i < m_Frames.size(); ++i) {
        CFrame picture;
        if (picture.Create(m_Bounds.GetWidth(), m_Bounds.GetHeight(), 32) == 0)
            return;
        picture.SetCornerOffset(m_Bounds.m_Left, m_Bounds.m_Top);
        picture.Fill(black);
        if (m_Frames[i])
            picture.BlitAt(*m_Frames[i], 0, 0, normal);
        CJString picturePath;
        picturePath.Format("AVIs/%s/%04d.BMP", folder.GetEightBitForm().GetText(), static_cast<int>(i));
        if (!WriteBmp(picture, picturePath.GetText()))
            return;
    }
}
