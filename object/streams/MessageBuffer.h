#pragma once

#include "object/streams/MessageNameTable.h"

#include <cstdint>
#include <vector>

class CJString;
class CMessage;
class CVirtualArray;

// The bytes of a message for another computer running the same game: whole bytes, 4- and 8-byte little-endian
// values, strings and packed bits, and indices into named lists sent as small numbers whose item names travel only
// the first time. Bits are packed least significant first into the free high bits of the last byte written.
//
// The exchange of buffers belongs to a network layer this system does not have. A buffer read past the end of its
// data answers fillers (207 for a byte) and is marked failed, so that a reader can refuse a truncated message.
class CMessageBuffer {
public:
    // `messageTypes` is the list of the message types this buffer's messages use; by default the process's.
    CMessageBuffer();
    explicit CMessageBuffer(CVirtualArray* messageTypes);
    ~CMessageBuffer();
    CMessageBuffer(const CMessageBuffer&) = delete;
    CMessageBuffer& operator=(const CMessageBuffer&) = delete;

    // Received bytes, read from the start.
    void SetData(const void* data, int32_t length);
    const uint8_t* GetData() const { return m_Data.data(); }
    int32_t GetLength() const { return static_cast<int32_t>(m_Data.size()); }
    int32_t GetReadPosition() const { return m_ReadPosition; }
    // Bits not read yet: the unread high bits of the last byte read and the bytes after it.
    int64_t GetBitsLeft() const;
    // The message being handled, named in error reports; null for none.
    void SetCurrentMessage(const CMessage* message) { m_CurrentMessage = message; }
    // Whether any list's count or item name was written.
    bool HaveNamesBeenSent() const { return m_NamesSent; }
    bool HasFailed() const { return m_Failed; }
    // Marks data the reader cannot take.
    void SetFailed() { m_Failed = true; }

    void WriteByte(uint8_t value);
    // Answers the position written at.
    int32_t WriteInt(int32_t value);
    void WriteInt64(int64_t value);
    // The low n bits of the value, n from 1 to 32.
    void WriteBits(uint32_t value, int32_t n);
    void WriteBit(bool on);
    // 8-bit text and its terminator; null writes an empty text.
    void WriteCString(const char* text);
    // 8-bit text as WriteCString; UTF-16 text as FF FE, its units and a two-byte terminator.
    void WriteString(const CJString& text);
    // A value of [min, max] in a truncated binary code: as few bits as the range needs, none when it has one value.
    void WriteRanged(int32_t value, int32_t min, int32_t max);
    int32_t ReadRanged(int32_t min, int32_t max);
    // The list's count once per buffer, the index in the ranged code, and the item's name the first time.
    void WriteListIndex(int32_t index, CVirtualArray& list);

    // False at the end of the data (a byte then reads as 207).
    [[nodiscard]] bool ReadByte(uint8_t& value);
    [[nodiscard]] bool ReadInt(int32_t& value);
    // The value stays as it was at the end of the data.
    void ReadInt64(int64_t& value);
    uint32_t ReadBits(int32_t n);
    bool ReadBit();
    // Stops the program when the data holds UTF-16 text here. Text without a terminator in the data reads as
    // empty and is not consumed.
    CJString ReadCString();
    // Either kind of string; false, with the text unchanged, when it runs past the end.
    [[nodiscard]] bool ReadString(CJString& text);
    // The local index of the sender's item; an item this side does not have, or a list announced with an
    // impossible count, stops the program with a report that names the message.
    int32_t ReadListIndex(CVirtualArray& list);

    // The fatal report for a name or count the list cannot take; it does not return while the list lacks the name.
    void ReportFatalError(CVirtualArray& list, const CJString& name) const;

private:
    // A whole byte, or the filler past the end (marking the buffer failed); bits left over are dropped.
    uint8_t TakeByte();
    const char* GetCurrentMessageName() const;

    std::vector<uint8_t> m_Data;
    int32_t m_FreeBits = 0;
    int32_t m_ReadPosition = 0;
    int32_t m_ReadBitsLeft = 0;
    // The byte the unread bits come from; past the end it is the filler, which is not consumed.
    uint8_t m_BitByte = 0;
    CVirtualArray* m_MessageTypes;
    const CMessage* m_CurrentMessage = nullptr;
    CMessageNameTable m_ReceivingNames;
    CMessageNameTable m_SendingNames;
    bool m_NamesSent = false;
    bool m_Failed = false;
};
