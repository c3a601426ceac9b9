/*
 * Draws a wrapped message in a black box with a white border, centred on the origin of the proxy
 * frame. Draw wraps and measures the text, fills the two boxes, prints the lines and keeps the
 * outer box in m_LastBox. GetExtent only hands that box back, so it reflects the last completed
 * Draw and not a later change of message or width.
 */
#include "game/framework/display/WorkInProgress.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/UintProperty.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontList.h"
#include "game/framework/display/PowerUpTextDisplayOptions.h"

#include <algorithm>

namespace {

constexpr int32_t kLineSpacing = 2;
constexpr int32_t kBorder = 10;
constexpr int32_t kInset = 2;

void RegisterWorkInProgress(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Message", TATTERLY_MEMBER(CWorkInProgress, m_Message),
                                                kPropertyListed, "Work In Progress", nullptr, 3));
    classInfo->AddProperty(new CUintProperty("Width", "pixels", TATTERLY_MEMBER(CWorkInProgress, m_Width),
                                             kPropertyListed, 200, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CWorkInProgress, CSpriteAI, 1.0f, &RegisterWorkInProgress)

CWorkInProgress::CWorkInProgress()
{
    ConstructMembers();
    m_Message = "Work In Progress";
}

void CWorkInProgress::Update(const CSpriteAIUpdateRecord&) {}

void CWorkInProgress::Draw(const CSpriteAIDrawRecord& record)
{
    // Any early return in this method leaves m_LastBox as the previous drawing set it.
    if (!record.m_Proxy || GetFontList().GetCount() == 0)
        return;
    CFont* const font = GetFontList().GetAt(CPowerUpTextDisplayOptions::Get().m_FontToPrintWith);
    if (!font)
        return;
    // The width is unsigned but wrapping takes a signed one. Without the cap, a width of
    // 3000000000 would turn negative in the cast.
    const int32_t width = static_cast<int32_t>(std::min<uint32_t>(m_Width, INT32_MAX));
    CJString lines;
    font->WrapText(lines, m_Message, width);
    const int32_t blockWidth = font->GetMaxLineWidth(lines);
    const int32_t blockHeight = font->GetMultilineHeight(lines, kLineSpacing);
    // Right and bottom are worked out from left and top, not by halving again, so odd sizes stay
    // exact: a block 101 wide runs from -50 to 51.
    CRect box{-blockWidth / 2, -blockHeight / 2, 0, 0};
    box.m_Right = box.m_Left + blockWidth;
    box.m_Bottom = box.m_Top + blockHeight;

    CColor white;
    white.Set(255, 255, 255, 255);
    CColor black;
    black.Set(0, 0, 0, 255);
    CRect border = box;
    border.Inflate(kBorder, kBorder);
    // The white box has to be filled first, because the smaller black one covers its middle. With
    // margins of 10 and 2, a white ring 8 pixels wide remains.
    record.m_Proxy->FillRect(border, white);
    CRect inner = box;
    inner.Inflate(kInset, kInset);
    record.m_Proxy->FillRect(inner, black);
    font->DrawLines(*record.m_Proxy, 0, box.m_Top, lines, kLineSpacing, JustifyCenter);
    m_LastBox = border;
}

void CWorkInProgress::GetExtent(CRect& extent)
{
    extent = m_LastBox;
}
