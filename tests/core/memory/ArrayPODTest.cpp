/*
 * Exercises the growable array with integers and with owned pointers. ArrayOf fills an array
 * through Add and Elements copies it into a vector, so whole contents can be compared at once.
 * Memory is followed through the block count of the shared small block pool, and ownership through
 * COwned, which records its death and can remove itself from the array that is deleting it.
 */
#include "core/memory/ArrayPOD.h"

#include "core/math/Random.h"
#include "core/memory/SmallBlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int32_t> Elements(const CArrayPOD<int32_t>& array)
{
    return std::vector<int32_t>(array.begin(), array.end());
}

// Adding one by one leaves a doubled capacity, not an exact one: five values end up in room for
// eight.
CArrayPOD<int32_t> ArrayOf(const std::vector<int32_t>& values)
{
    CArrayPOD<int32_t> array;
    for (const int32_t value : values)
        array.Add(value);
    return array;
}

TEST(ArrayPOD, GrowsToTwiceTheCapacityAndGivesItsBlocksBackToThePool)
{
    // The pool is shared, so only the change from this count means anything. The inner scope ends
    // before the last check so that the arrays' destructors have run by then.
    const int64_t blocksBefore = GetSmallBlockPool().GetTotalBlocksInUse();
    {
        CArrayPOD<int32_t> array;
        std::vector<uint32_t> capacities;
        for (int32_t i = 0; i < 9; ++i) {
            EXPECT_EQ(array.Add(i), static_cast<uint32_t>(i));
            capacities.push_back(array.GetCapacity());
        }
        EXPECT_EQ(capacities, (std::vector<uint32_t>{1, 2, 4, 4, 8, 8, 8, 8, 16}));
        EXPECT_EQ(Elements(array), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));

        // Reserve never shrinks, and it grows to exactly the size asked for, 40 here, instead of
        // doubling.
        array.Reserve(4);
        EXPECT_EQ(array.GetCapacity(), 16u);
        array.Reserve(40);
        EXPECT_EQ(array.GetCapacity(), 40u);
        EXPECT_EQ(array.GetCount(), 9u);
        EXPECT_EQ(GetSmallBlockPool().GetTotalBlocksInUse(), blocksBefore + 1);

        // An element of the array itself, added while the block must move.
        CArrayPOD<int32_t> full = ArrayOf({5});
        // One Add leaves capacity 1, so this one must grow while its argument still refers to the
        // old block.
        full.Add(full[0]);
        EXPECT_EQ(Elements(full), (std::vector<int32_t>{5, 5}));
    }
    EXPECT_EQ(GetSmallBlockPool().GetTotalBlocksInUse(), blocksBefore);
}

TEST(ArrayPOD, InsertsAtAClampedIndexAndRemovesOnlyInside)
{
    // InsertAt opens a gap and returns the slot for the caller to fill. Index 100 is clamped to
    // the count, 5 by then, so the 4 lands at the end.
    CArrayPOD<int32_t> array = ArrayOf({1, 2, 3});
    *array.InsertAt(0) = 0;
    *array.InsertAt(2) = 9;
    *array.InsertAt(100) = 4;
    EXPECT_EQ(Elements(array), (std::vector<int32_t>{0, 1, 9, 2, 3, 4}));

    array.RemoveAt(2);
    // The first removal left five elements, so 5 is already outside and changes nothing.
    array.RemoveAt(5); // at the count
    array.RemoveAt(4); // the last
    EXPECT_EQ(Elements(array), (std::vector<int32_t>{0, 1, 2, 3}));
}

TEST(ArrayPOD, RemoveValuePrefersTheHintAndAnswersTheCountWhenAbsent)
{
    // The answer is the index the value was removed from, or the count when nothing matched: 3 for
    // the absent 5, and 0 for the empty array.
    struct Case {
        std::vector<int32_t> before;
        int32_t value;
        int32_t hint;
        uint32_t answer;
        std::vector<int32_t> after;
    } const cases[] = {
        {{7, 8, 7}, 7, 2, 2, {7, 8}},     // the hinted element
        {{7, 8, 7}, 7, 1, 0, {8, 7}},     // the hint holds another value: the first equal one
        {{7, 8, 7}, 7, -1, 0, {8, 7}},
        {{7, 8, 7}, 7, 30, 0, {8, 7}},    // a hint past the end is not read
        {{7, 8, 7}, 5, -1, 3, {7, 8, 7}}, // absent
        {{}, 5, 0, 0, {}},
    };
    for (const Case& c : cases) {
        CArrayPOD<int32_t> array = ArrayOf(c.before);
        EXPECT_EQ(array.RemoveValue(c.value, c.hint), c.answer) << c.value << " hint " << c.hint;
        EXPECT_EQ(Elements(array), c.after) << c.value << " hint " << c.hint;
    }
}

TEST(ArrayPOD, ContainsAndIsAbsent)
{
    const CArrayPOD<int32_t> array = ArrayOf({3, 4});
    EXPECT_TRUE(array.Contains(4));
    EXPECT_FALSE(array.IsAbsent(4));
    EXPECT_TRUE(array.IsAbsent(5));
    const CArrayPOD<int32_t> empty;
    EXPECT_FALSE(empty.Contains(0));
    EXPECT_TRUE(empty.IsAbsent(0));
}

TEST(ArrayPOD, AssignCopiesTheOtherArrayAndGrowsOnlyWhenNeeded)
{
    const CArrayPOD<int32_t> source = ArrayOf({1, 2, 3, 4, 5});
    CArrayPOD<int32_t> target = ArrayOf({9, 9});
    target.Assign(source);
    EXPECT_EQ(Elements(target), Elements(source));
    // Growth here is to the source's count of 5, neither to its capacity of 8 nor to a doubling of
    // the target's 2.
    EXPECT_EQ(target.GetCapacity(), 5u);

    target.Assign(ArrayOf({6}));
    EXPECT_EQ(Elements(target), std::vector<int32_t>{6});
    EXPECT_EQ(target.GetCapacity(), 5u);

    target.Assign(CArrayPOD<int32_t>());
    EXPECT_TRUE(target.IsEmpty());
}

TEST(ArrayPOD, ShuffleIsAPermutationThatASeedReplays)
{
    CArrayPOD<int32_t> first;
    CArrayPOD<int32_t> second;
    for (int32_t i = 0; i < 50; ++i) {
        first.Add(i);
        second.Add(i);
    }
    CRandom a;
    CRandom b;
    a.Seed(1234);
    b.Seed(1234);
    first.Shuffle(a);
    second.Shuffle(b);
    EXPECT_EQ(Elements(first), Elements(second));
    // One draw per element.
    EXPECT_EQ(a.GetDraws(), 50u);

    // Sorting must bring back 0 to 49, which shows that no element was lost or doubled.
    std::vector<int32_t> sorted = Elements(first);
    std::sort(sorted.begin(), sorted.end());
    for (int32_t i = 0; i < 50; ++i)
        EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
    // Without this a shuffle that moved nothing would pass; the fixed seed keeps the outcome the
    // same on every run.
    EXPECT_NE(Elements(first), sorted);
}

// An owned element that may take itself out of its array when it dies, as windows and sprites do.
class COwned {
public:
    COwned(CArrayPOD<COwned*>* array, std::vector<int>& deaths, int id) : m_Array(array), m_Deaths(deaths), m_Id(id) {}
    virtual ~COwned()
    {
        m_Deaths.push_back(m_Id);
        // The array may be in the middle of deleting this element, so it has to cope with the
        // count dropping under it. A null array stands for an element that leaves its removal to
        // the owner.
        if (m_Array)
            m_Array->RemoveValue(this);
    }

private:
    CArrayPOD<COwned*>* m_Array;
    std::vector<int>& m_Deaths;
    int m_Id;
};

TEST(ArrayPOD, DeletesOwnedElementsLastFirstEvenWhenTheyTakeThemselvesOut)
{
    for (const bool selfRemoving : {false, true}) {
        // Declared before the array because the elements keep a reference to it and write to it as
        // they die.
        std::vector<int> deaths;
        CArrayPOD<COwned*> array;
        CArrayPOD<COwned*>* const owner = selfRemoving ? &array : nullptr;
        for (int id = 0; id < 4; ++id)
            array.Add(new COwned(owner, deaths, id));
        // A null element must be passed over by DeleteAll, and it adds nothing to the deaths.
        array.Add(nullptr);

        array.DeleteAt(1);
        EXPECT_EQ(deaths, std::vector<int>{1});
        // Five elements less one is 4 in both rounds; 3 would mean that a self-removing element
        // had cost its neighbour its place too.
        ASSERT_EQ(array.GetCount(), 4u) << selfRemoving;
        array.DeleteAt(9);
        EXPECT_EQ(array.GetCount(), 4u);

        array.DeleteAll();
        EXPECT_EQ(deaths, (std::vector<int>{1, 3, 2, 0})) << selfRemoving;
        EXPECT_EQ(array.GetCount(), 0u);
    }
}

TEST(ArrayPOD, FreeEmptiesTheArrayAndMovesLeaveTheSourceEmpty)
{
    CArrayPOD<int32_t> array = ArrayOf({1, 2});
    CArrayPOD<int32_t> moved(std::move(array));
    EXPECT_EQ(Elements(moved), (std::vector<int32_t>{1, 2}));
    // Reading the moved-from array is deliberate: being left empty with no capacity is part of
    // what the class promises.
    EXPECT_TRUE(array.IsEmpty());
    EXPECT_EQ(array.GetCapacity(), 0u);

    moved.Free();
    EXPECT_TRUE(moved.IsEmpty());
    EXPECT_EQ(moved.GetCapacity(), 0u);
    EXPECT_EQ(moved.GetData(), nullptr);
    // Free leaves a usable array, and the next Add allocates afresh.
    moved.Add(3);
    EXPECT_EQ(Elements(moved), std::vector<int32_t>{3});
}

} // namespace
