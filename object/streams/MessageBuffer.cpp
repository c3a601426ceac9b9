/*
 * Packs message values into a byte vector and takes them out again, so a reader has to mirror the
 * writer's calls, their order and their ranges. Bits share a byte through m_FreeBits when writing
 * and through m_BitByte with m_ReadBitsLeft when reading. Whole-byte calls drop the leftover bits
 * on both sides, which keeps the two aligned. List indices are built on the ranged code, and one
 * name table for each direction remembers what was already announced. A read past the end sets
 * m_Failed, which stays set until SetData.
 */
#include "object/streams/MessageBuffer.h"

#include "core/files/CurrentObjectFile.h"
#include "core/lists/DynamicList.h"
#include "core/lists/VirtualArray.h"
#include "core/math/MathTables.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "core/system/FatalReport.h"

#include <algorithm>
#include <cstring>

namespace {

// What a whole byte read past the end of the data gives.
constexpr uint8_t kFillerByte = 207;
// The most items a list announcement may claim.
constexpr int32_t kMostListItems = 50000;

// Shifting a 32-bit value by 32 is undefined, so the full width is its own case; 3 gives 7 and 0
// gives 0.
uint32_t LowBits(int32_t n)
{
    return n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1u;
}

// Plain ASCII from space to tilde passes. So does an empty name, which is why ReportFatalError
// tests the length first.
bool IsPrintable(const CJString& name)
{
    for (int i = 0; i < name.GetLength(); ++i) {
        const int character = name.GetAt(i);
        if (character < 32 || character > 126)
            return false;
    }
    return true;
}

} // namespace

CMessageBuffer::CMessageBuffer() : m_MessageTypes(&GetMessageTypeList()) {}

// The list is not owned; ReportFatalError compares its address to choose the kind of report.
CMessageBuffer::CMessageBuffer(CVirtualArray* messageTypes) : m_MessageTypes(messageTypes) {}

CMessageBuffer::~CMessageBuffer() = default;

// Rewinds reading and clears the failure mark but leaves both name tables as they are: a list
// whose count was already read is not expected to announce it again. A negative length gives an
// empty buffer.
void CMessageBuffer::SetData(const void* data, int32_t length)
{
    const auto* const bytes = static_cast<const uint8_t*>(data);
    m_Data.assign(bytes, bytes + std::max(length, 0));
    m_FreeBits = 0;
    m_ReadPosition = 0;
    m_ReadBitsLeft = 0;
    m_Failed = false;
}

int64_t CMessageBuffer::GetBitsLeft() const
{
    const int64_t bytes = std::max<int64_t>(GetLength() - m_ReadPosition, 0);
    // After a failure the leftover bits may be filler rather than data, so they are not counted.
    return 8 * bytes + (m_Failed ? 0 : m_ReadBitsLeft);
}

void CMessageBuffer::WriteByte(uint8_t value)
{
    m_Data.push_back(value);
    // The next bits start a new byte; the unused high bits of an earlier, partly filled byte stay
    // zero.
    m_FreeBits = 0;
}

int32_t CMessageBuffer::WriteInt(int32_t value)
{
    const int32_t position = GetLength();
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8)
        m_Data.push_back(static_cast<uint8_t>(bits >> shift));
    m_FreeBits = 0;
    return position;
}

void CMessageBuffer::WriteInt64(int64_t value)
{
    const auto bits = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8)
        m_Data.push_back(static_cast<uint8_t>(bits >> shift));
    m_FreeBits = 0;
}

// Fills the free high bits of the last byte first, then adds bytes. Writing 5 in 3 bits gives the
// byte 0x05 with 5 bits free; writing 0xFF in 8 bits then puts five ones above it (0xFD) and the
// other three in a new byte 0x07, which again leaves 5 free.
void CMessageBuffer::WriteBits(uint32_t value, int32_t n)
{
    n = std::clamp(n, 0, 32);
    // Later writes OR into the free part of the last byte, so a stray bit above n would spoil
    // them.
    value &= LowBits(n);
    if (m_FreeBits > 0 && n > 0) {
        const int32_t taken = std::min(m_FreeBits, n);
        m_Data.back() = static_cast<uint8_t>(m_Data.back() | ((value & LowBits(taken)) << (8 - m_FreeBits)));
        value >>= taken;
        n -= taken;
        m_FreeBits -= taken;
    }
    // Bits remain at this point only when the last byte is full, so whole new bytes can follow.
    for (; n >= 8; n -= 8, value >>= 8)
        m_Data.push_back(static_cast<uint8_t>(value));
    if (n > 0) {
        m_Data.push_back(static_cast<uint8_t>(value));
        m_FreeBits = 8 - n;
    }
}

void CMessageBuffer::WriteBit(bool on)
{
    WriteBits(on ? 1u : 0u, 1);
}

void CMessageBuffer::WriteCString(const char* text)
{
    if (!text)
        text = "";
    m_Data.insert(m_Data.end(), text, text + std::strlen(text) + 1);
    m_FreeBits = 0;
}

void CMessageBuffer::WriteString(const CJString& text)
{
    if (!text.IsWide()) {
        WriteCString(text.GetText());
        return;
    }
    // ReadString tells UTF-16 from 8-bit text by this mark, and ReadCString stops the program on
    // it.
    m_Data.push_back(0xFF);
    m_Data.push_back(0xFE);
    const unsigned short* const units = text.GetWideText();
    for (int i = 0; i < text.GetLength(); ++i) {
        m_Data.push_back(static_cast<uint8_t>(units[i]));
        m_Data.push_back(static_cast<uint8_t>(units[i] >> 8));
    }
    m_Data.push_back(0);
    m_Data.push_back(0);
    m_FreeBits = 0;
}

// Sends the distance from min, with one bit less for some values when the range is no exact power
// of two. For 0 to 4, r is 4, n is 3 and m is 3: the values 1, 2 and 3 go as two bits, while 0 and
// 4 share the low bits 00 and need a third bit to tell them apart.
void CMessageBuffer::WriteRanged(int32_t value, int32_t min, int32_t max)
{
    if (max <= min)
        return;
    value = std::clamp(value, min, max);
    // Differences are taken unsigned: the widest range spans all 32 bits.
    const uint32_t v = static_cast<uint32_t>(value) - static_cast<uint32_t>(min);
    const uint32_t r = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    const int32_t n = BitLength(r);
    // Here r is all ones, so each n-bit pattern is a value and nothing can be saved. The shift is
    // done in 64 bits because n can be 32.
    if (static_cast<uint64_t>(r) >= (uint64_t{1} << n) - 1) {
        WriteBits(v, n);
        return;
    }
    const uint32_t m = LowBits(n - 1);
    WriteBits(v & m, n - 1);
    // A value from r - m to m shares its low bits with no larger value in the range, so the last
    // bit is left out.
    if (!(m >= v && v >= r - m))
        WriteBit(v > m);
}

// Both ends must pass the same min and max, or all later reads shift. No bit pattern decodes above
// max: the extra bit is read only while d is below r - m, so d + m + 1 is at most r.
int32_t CMessageBuffer::ReadRanged(int32_t min, int32_t max)
{
    if (max <= min)
        return min;
    const uint32_t r = static_cast<uint32_t>(max) - static_cast<uint32_t>(min);
    const int32_t n = BitLength(r);
    uint32_t d = 0;
    if (static_cast<uint64_t>(r) >= (uint64_t{1} << n) - 1) {
        d = ReadBits(n);
    } else {
        const uint32_t m = LowBits(n - 1);
        d = ReadBits(n - 1);
        if (d < r - m && ReadBit())
            d += m + 1;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(min) + d);
}

// The first use of item 2 in a list of five sends the count in 4 bytes, the index in 2 bits and
// then the name on a new byte; the next use sends the 2 bits alone.
void CMessageBuffer::WriteListIndex(int32_t index, CVirtualArray& list)
{
    if (!m_SendingNames.HasMap(list)) {
        const auto count = static_cast<int32_t>(std::min<uint32_t>(list.GetCount(), INT32_MAX));
        WriteInt(count);
        m_SendingNames.CreateMap(list, count);
        m_NamesSent = true;
    }
    // The receiver decodes against the count it was told, so the index is sent against that count too.
    const int32_t count = m_SendingNames.GetMapCount(list);
    // An empty list sends its count and nothing more, and ReadListIndex stops at the same point.
    if (count <= 0)
        return;
    index = std::clamp(index, 0, count - 1);
    if (count > 1)
        WriteRanged(index, 0, count - 1);
    if (!m_SendingNames.IsKnown(list, index)) {
        WriteCString(list.GetItemName(index));
        m_SendingNames.SetNamed(list, index);
        m_NamesSent = true;
    }
}

uint8_t CMessageBuffer::TakeByte()
{
    m_ReadBitsLeft = 0;
    if (m_ReadPosition >= GetLength()) {
        m_Failed = true;
        return kFillerByte;
    }
    return m_Data[static_cast<size_t>(m_ReadPosition++)];
}

bool CMessageBuffer::ReadByte(uint8_t& value)
{
    // Taken before TakeByte moves the position, or the last byte of the data would count as
    // missing.
    const bool present = m_ReadPosition < GetLength();
    value = TakeByte();
    return present;
}

bool CMessageBuffer::ReadInt(int32_t& value)
{
    m_ReadBitsLeft = 0;
    // A value cut short is not consumed in part: the position and the caller's value stay as they
    // were.
    if (GetLength() - m_ReadPosition < 4) {
        m_Failed = true;
        return false;
    }
    uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8)
        bits |= static_cast<uint32_t>(m_Data[static_cast<size_t>(m_ReadPosition++)]) << shift;
    value = static_cast<int32_t>(bits);
    return true;
}

void CMessageBuffer::ReadInt64(int64_t& value)
{
    m_ReadBitsLeft = 0;
    if (GetLength() - m_ReadPosition < 8) {
        m_Failed = true;
        return;
    }
    uint64_t bits = 0;
    for (int shift = 0; shift < 64; shift += 8)
        bits |= static_cast<uint64_t>(m_Data[static_cast<size_t>(m_ReadPosition++)]) << shift;
    value = static_cast<int64_t>(bits);
}

// Takes the low unread bits of each byte first and places them above those already gathered. From
// the bytes 0xFD and 0x07, reading 3 bits gives 5; reading 8 more takes 0x1F from the first byte
// and 7 from the second, shifted up by 5, which makes 0xFF.
uint32_t CMessageBuffer::ReadBits(int32_t n)
{
    n = std::clamp(n, 0, 32);
    uint32_t value = 0;
    for (int32_t got = 0; got < n;) {
        if (m_ReadBitsLeft == 0) {
            // Past the end the filler gives the bits and the position stays.
            if (m_ReadPosition < GetLength()) {
                m_BitByte = m_Data[static_cast<size_t>(m_ReadPosition++)];
            } else {
                m_BitByte = kFillerByte;
                m_Failed = true;
            }
            m_ReadBitsLeft = 8;
        }
        const int32_t taken = std::min(m_ReadBitsLeft, n - got);
        const uint32_t bits = (static_cast<uint32_t>(m_BitByte) >> (8 - m_ReadBitsLeft)) & LowBits(taken);
        value |= bits << got;
        got += taken;
        m_ReadBitsLeft -= taken;
    }
    return value;
}

bool CMessageBuffer::ReadBit()
{
    return ReadBits(1) != 0;
}

CJString CMessageBuffer::ReadCString()
{
    m_ReadBitsLeft = 0;
    const auto start = static_cast<size_t>(m_ReadPosition);
    if (start + 1 < m_Data.size() && m_Data[start] == 0xFF && m_Data[start + 1] == 0xFE)
        ExitWithFatalError("Programming BUG",
                           CJString("Error 368:  A UNICODE string was found where the code was expecting an ASCII "
                                    "string. This is a bug in ht e programming."));
    const auto terminator = std::find(m_Data.begin() + static_cast<std::ptrdiff_t>(std::min(start, m_Data.size())),
                                      m_Data.end(), uint8_t{0});
    if (terminator == m_Data.end()) {
        m_Failed = true;
        return CJString();
    }
    const auto end = static_cast<size_t>(terminator - m_Data.begin());
    CJString text(reinterpret_cast<const char*>(m_Data.data() + start), static_cast<int>(end - start));
    // Moves past the terminator, so the next read starts at the byte after it.
    m_ReadPosition = static_cast<int32_t>(end + 1);
    return text;
}

bool CMessageBuffer::ReadString(CJString& text)
{
    m_ReadBitsLeft = 0;
    const auto start = static_cast<size_t>(m_ReadPosition);
    if (!(start + 1 < m_Data.size() && m_Data[start] == 0xFF && m_Data[start + 1] == 0xFE)) {
        const bool hadFailed = m_Failed;
        CJString read = ReadCString();
        if (m_Failed && !hadFailed)
            return false;
        text = std::move(read);
        return true;
    }
    std::vector<unsigned short> units;
    // If the data ends before a zero unit, the text and the read position stay untouched, since
    // both are set only at the terminator.
    for (size_t at = start + 2; at + 1 < m_Data.size(); at += 2) {
        const auto unit = static_cast<unsigned short>(m_Data[at] | (m_Data[at + 1] << 8));
        if (unit == 0) {
            text.AssignWide(units.data(), static_cast<int>(units.size()));
            m_ReadPosition = static_cast<int32_t>(at + 2);
            return true;
        }
        units.push_back(unit);
    }
    m_Failed = true;
    return false;
}

// Zero is a real index but also the answer for an empty list or a message cut short, so callers
// need HasFailed to notice the latter.
int32_t CMessageBuffer::ReadListIndex(CVirtualArray& list)
{
    // A message cut short is the reader's failure to report, not a name or count the sender chose.
    if (!m_ReceivingNames.HasMap(list)) {
        int32_t count = 0;
        if (!ReadInt(count))
            return 0;
        if (count < 0 || count > kMostListItems) {
            ReportFatalError(list, CJString());
            count = 0;
        }
        m_ReceivingNames.CreateMap(list, count);
    }
    const int32_t n = m_ReceivingNames.GetMapCount(list);
    if (n <= 0)
        return 0;
    // This is the sender's numbering, which may differ from the local one until Lookup translates
    // it. A list of one item sends no index bits.
    const int32_t remote = n < 2 ? 0 : ReadRanged(0, n - 1);
    if (!m_ReceivingNames.IsKnown(list, remote)) {
        const CJString name = ReadCString();
        // Checked before SetMapping, because a name cut short reads as empty and would be reported
        // as an item this side lacks.
        if (m_Failed)
            return 0;
        if (!m_ReceivingNames.SetMapping(list, remote, name))
            ReportFatalError(list, name);
    }
    return m_ReceivingNames.Lookup(list, remote);
}

const char* CMessageBuffer::GetCurrentMessageName() const
{
    const char* const name = m_CurrentMessage ? CMessage::GetTypeName(m_CurrentMessage->GetType()) : nullptr;
    return name ? name : "(NULL)";
}

void CMessageBuffer::ReportFatalError(CVirtualArray& list, const CJString& name) const
{
    const char* const current = GetCurrentMessageName();
    if (&list == m_MessageTypes) {
        CJString text("Encountered fatal error while trying to process a message from a networked computer.  ");
        const char* caption = nullptr;
        // A readable name of two or more characters points to a type without a handler here;
        // anything else is treated as garbled data, including an impossible count, which arrives
        // with an empty name.
        if (name.GetLength() >= 2 && IsPrintable(name)) {
            caption = "Missing network message handler";
            text.Append("A message of type \"");
            text.Append(name);
            text.Append("\" was received but no handler for such a message could be found.  ");
            text.Append("This usually means you do not have the same version of the game as the other networked "
                        "computer.  ");
            text.Append("But this could also mean there is an error in the \"");
            text.Append(current);
            text.Append("\" message handler code.");
        } else {
            caption = "Improperly formatted network message";
            text.Append("Received an improperly formatted message of type \"");
            text.Append(current);
            text.Append("\"  This usually means there is a bug in the code that generates and/or handles message of "
                        "that type.");
        }
        text.Append("\r\n\r\nThis error could also be caused by a disruption in the network link.");
        ExitWithFatalError(caption, text);
    }
    // Set before the lookup, so that the network message is already the current source when the
    // list reports the missing name.
    SetCurrentObjectFileName(CJString("Networked Computer ", current));
    list.FindOrReportMissing(name, -1);
}
