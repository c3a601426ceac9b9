#include "graphics/frames/colours/MedianCut.h"

#include <algorithm>
#include <array>
#include <new>
#include <vector>

namespace {

constexpr int32_t kAxisCells = 64;

// Axis 0 is blue, 1 green, 2 red: the order cells are laid out in and the order splits are tried in.
struct SBox {
    // Squared distance of the box's pixels to their mean, in cell units.
    int64_t m_Error = 0;
    int64_t m_Count = 0;
    int64_t m_SumOfSquares = 0;
    std::array<int64_t, 3> m_Sums{};
    // Inclusive cell bounds.
    std::array<int32_t, 3> m_Low{};
    std::array<int32_t, 3> m_High{};

    bool IsSingleCell() const { return m_Low == m_High; }
};

// Pixel totals of a region of the cube. Counts are 64-bit: a large frame overflows 32-bit sums of squares.
struct STotals {
    int64_t m_Count = 0;
    int64_t m_SumOfSquares = 0;
    std::array<int64_t, 3> m_Sums{};

    void Add(const STotals& other)
    {
        m_Count += other.m_Count;
        m_SumOfSquares += other.m_SumOfSquares;
        for (int32_t axis = 0; axis < 3; ++axis)
            m_Sums[axis] += other.m_Sums[axis];
    }
    // Sum of squares minus the squared sums over the count, truncated.
    int64_t GetError() const
    {
        if (m_Count == 0)
            return 0;
        const double spread = static_cast<double>(m_Sums[0]) * static_cast<double>(m_Sums[0]) +
                              static_cast<double>(m_Sums[1]) * static_cast<double>(m_Sums[1]) +
                              static_cast<double>(m_Sums[2]) * static_cast<double>(m_Sums[2]);
        return static_cast<int64_t>(static_cast<double>(m_SumOfSquares) - spread / static_cast<double>(m_Count));
    }
};

int32_t CellAt(const std::array<int32_t, 3>& coordinates)
{
    return coordinates[0] * 4096 + coordinates[1] * 64 + coordinates[2];
}

// Calls visit(coordinates, cell count) for every cell of the region.
template <class Visit>
void ForEachCell(const int32_t* histogram, const std::array<int32_t, 3>& low, const std::array<int32_t, 3>& high,
                 Visit&& visit)
{
    std::array<int32_t, 3> at{};
    for (at[0] = low[0]; at[0] <= high[0]; ++at[0])
        for (at[1] = low[1]; at[1] <= high[1]; ++at[1])
            for (at[2] = low[2]; at[2] <= high[2]; ++at[2])
                visit(at, histogram[CellAt(at)]);
}

STotals SumRegion(const int32_t* histogram, const std::array<int32_t, 3>& low, const std::array<int32_t, 3>& high)
{
    STotals totals;
    ForEachCell(histogram, low, high, [&totals](const std::array<int32_t, 3>& at, int32_t count) {
        if (count <= 0)
            return;
        totals.m_Count += count;
        totals.m_SumOfSquares +=
            int64_t{count} * (int64_t{at[0]} * at[0] + int64_t{at[1]} * at[1] + int64_t{at[2]} * at[2]);
        for (int32_t axis = 0; axis < 3; ++axis)
            totals.m_Sums[axis] += int64_t{count} * at[axis];
    });
    return totals;
}

bool PlaneHasPixels(const int32_t* histogram, const SBox& box, int32_t axis, int32_t position)
{
    std::array<int32_t, 3> low = box.m_Low;
    std::array<int32_t, 3> high = box.m_High;
    low[axis] = high[axis] = position;
    bool found = false;
    ForEachCell(histogram, low, high,
                [&found](const std::array<int32_t, 3>&, int32_t count) { found = found || count > 0; });
    return found;
}

// Moves each bound inward past empty planes and fills in the box's totals. The box must hold a pixel.
void ShrinkAndMeasure(const int32_t* histogram, SBox& box)
{
    for (int32_t axis = 0; axis < 3; ++axis) {
        while (box.m_Low[axis] < box.m_High[axis] && !PlaneHasPixels(histogram, box, axis, box.m_Low[axis]))
            ++box.m_Low[axis];
        while (box.m_High[axis] > box.m_Low[axis] && !PlaneHasPixels(histogram, box, axis, box.m_High[axis]))
            --box.m_High[axis];
    }
    const STotals totals = SumRegion(histogram, box.m_Low, box.m_High);
    box.m_Count = totals.m_Count;
    box.m_SumOfSquares = totals.m_SumOfSquares;
    box.m_Sums = totals.m_Sums;
    box.m_Error = totals.GetError();
}

struct SCut {
    int32_t m_Axis = -1;
    int32_t m_Position = 0;
};

// The cut (the lower part keeps cells up to m_Position) whose two parts have the least error in sum; the first of
// equal ones in axis order, then position order.
SCut FindBestCut(const int32_t* histogram, const SBox& box)
{
    SCut best;
    int64_t bestError = 0;
    for (int32_t axis = 0; axis < 3; ++axis) {
        // Totals of each plane of the box across the axis, so every cut is a sum of planes.
        std::vector<STotals> planes;
        for (int32_t position = box.m_Low[axis]; position <= box.m_High[axis]; ++position) {
            std::array<int32_t, 3> low = box.m_Low;
            std::array<int32_t, 3> high = box.m_High;
            low[axis] = high[axis] = position;
            planes.push_back(SumRegion(histogram, low, high));
        }
        STotals whole;
        for (const STotals& plane : planes)
            whole.Add(plane);
        STotals lower;
        for (size_t i = 0; i + 1 < planes.size(); ++i) {
            lower.Add(planes[i]);
            STotals upper = whole;
            upper.m_Count -= lower.m_Count;
            upper.m_SumOfSquares -= lower.m_SumOfSquares;
            for (int32_t a = 0; a < 3; ++a)
                upper.m_Sums[a] -= lower.m_Sums[a];
            const int64_t error = lower.GetError() + upper.GetError();
            if (best.m_Axis < 0 || error < bestError) {
                best = SCut{axis, box.m_Low[axis] + static_cast<int32_t>(i)};
                bestError = error;
            }
        }
    }
    return best;
}

// A binary max-heap of box indices keyed by the boxes' errors.
class CBoxHeap {
public:
    CBoxHeap(const std::vector<SBox>& boxes, size_t capacity) : m_Boxes(boxes) { m_Items.reserve(capacity); }

    bool IsEmpty() const { return m_Items.empty(); }
    void Push(size_t box)
    {
        m_Items.push_back(box);
        size_t at = m_Items.size() - 1;
        while (at > 0 && Key(m_Items[(at - 1) / 2]) < Key(m_Items[at])) {
            std::swap(m_Items[(at - 1) / 2], m_Items[at]);
            at = (at - 1) / 2;
        }
    }
    size_t Pop()
    {
        const size_t top = m_Items.front();
        m_Items.front() = m_Items.back();
        m_Items.pop_back();
        size_t at = 0;
        for (;;) {
            size_t largest = at;
            for (const size_t child : {2 * at + 1, 2 * at + 2}) {
                if (child < m_Items.size() && Key(m_Items[largest]) < Key(m_Items[child]))
                    largest = child;
            }
            if (largest == at)
                break;
            std::swap(m_Items[largest], m_Items[at]);
            at = largest;
        }
        return top;
    }

private:
    int64_t Key(size_t box) const { return m_Boxes[box].m_Error; }

    const std::vector<SBox>& m_Boxes;
    std::vector<size_t> m_Items;
};

} // namespace

int32_t QuantizeMedianCut(const int32_t* histogram, int32_t count, uint8_t* palette, int32_t* made)
{
    *made = 0;
    if (count <= 0)
        return 0;
    try {
        std::vector<SBox> boxes;
        boxes.reserve(static_cast<size_t>(count));
        CBoxHeap heap(boxes, static_cast<size_t>(count) + 1);
        SBox first;
        first.m_High = {kAxisCells - 1, kAxisCells - 1, kAxisCells - 1};
        if (SumRegion(histogram, first.m_Low, first.m_High).m_Count == 0)
            return 0;
        ShrinkAndMeasure(histogram, first);
        boxes.push_back(first);
        if (!first.IsSingleCell())
            heap.Push(0);
        while (boxes.size() < static_cast<size_t>(count) && !heap.IsEmpty()) {
            const size_t split = heap.Pop();
            const SCut cut = FindBestCut(histogram, boxes[split]);
            SBox upper = boxes[split];
            upper.m_Low[cut.m_Axis] = cut.m_Position + 1;
            boxes[split].m_High[cut.m_Axis] = cut.m_Position;
            ShrinkAndMeasure(histogram, boxes[split]);
            ShrinkAndMeasure(histogram, upper);
            boxes.push_back(upper);
            if (!boxes[split].IsSingleCell())
                heap.Push(split);
            if (!upper.IsSingleCell())
                heap.Push(boxes.size() - 1);
        }
        for (const SBox& box : boxes) {
            for (int32_t axis = 0; axis < 3; ++axis)
                *palette++ = static_cast<uint8_t>((box.m_Count / 2 + box.m_Sums[axis] * 4) / box.m_Count);
        }
        *made = static_cast<int32_t>(boxes.size());
        return 0;
    } catch (const std::bad_alloc&) {
        return 1;
    }
}
