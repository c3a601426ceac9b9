/*
 * Covers weak pointers that register themselves in an array belonging to their target, and become
 * null when the target dies and takes the array with it. Setting a pointer moves its registration
 * from the old target to the new one, and destroying a pointer removes it. The tests hold the
 * array either in a plain member or as a dynamic value of an object, and a recorder shows the
 * order in which registrations are nulled.
 */
#include "../TestObjects.h"

#include "object/dynamic/DynamicPropertyRegistry.h"
#include "object/pointers/PointerToBeNulledArray.h"
#include "object/pointers/SmartPointerToBeNulledTemplate.h"
#include "object/properties/PObjectProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A target that keeps its registrations in a member, as the window classes do.
class CNulledTarget {
public:
    CNulledTarget() = default;
    CNulledTarget(const CNulledTarget&) = delete;
    CNulledTarget& operator=(const CNulledTarget&) = delete;
    // Deleting the array is what nulls the registered pointers; without it they would keep the
    // address of the dead target.
    ~CNulledTarget() { delete m_PointerToBeNulledArray; }

    uint32_t RegisteredCount() const { return m_PointerToBeNulledArray ? m_PointerToBeNulledArray->GetCount() : 0; }

    CPointerToBeNulledArray* m_PointerToBeNulledArray = nullptr;
};

using CWeakTarget = CSmartPointerToBeNulledTemplate<CNulledTarget, CPointerToBeNulledArray,
                                                    CNonCObjectPointerToBeNulledArrayAccessor<CNulledTarget>>;

// Records the order in which an array nulls its registrations.
class CNullRecorder : public CGenericPointerToBeNulled {
public:
    CNullRecorder(std::vector<int>& log, int id) : m_Log(log), m_Id(id) {}
    // Only writes down its id, so a recorder that is registered twice would show up twice in the
    // log.
    void Null() override { m_Log.push_back(m_Id); }

private:
    std::vector<int>& m_Log;
    int m_Id;
};

TEST(PointerToBeNulled, EveryPointerToADyingTargetBecomesNull)
{
    auto target = std::make_unique<CNulledTarget>();
    CWeakTarget first(target.get());
    CWeakTarget second(target.get());
    CWeakTarget third;
    third.Set(target.get());
    // Setting the target it already has leaves it registered once.
    third.Set(target.get());
    // One registration for each of the three pointers; the repeated Set adds none.
    EXPECT_EQ(target->RegisteredCount(), 3u);

    target.reset();
    EXPECT_EQ(first.Get(), nullptr);
    EXPECT_EQ(second.Get(), nullptr);
    EXPECT_EQ(third.Get(), nullptr);
    // Nulled pointers may be set again and destroyed without reaching the dead target.
    CNulledTarget next;
    first.Set(&next);
    EXPECT_EQ(next.RegisteredCount(), 1u);
}

TEST(PointerToBeNulled, RepointingOrDestroyingAPointerTakesItOutOfItsTargetsArray)
{
    auto a = std::make_unique<CNulledTarget>();
    CNulledTarget b;
    CWeakTarget moved(a.get());
    auto dropped = std::make_unique<CWeakTarget>(a.get());
    CWeakTarget stays(a.get());

    moved.Set(&b);
    dropped.reset();
    ASSERT_NE(a->m_PointerToBeNulledArray, nullptr);
    EXPECT_FALSE(a->m_PointerToBeNulledArray->Contains(&moved));
    EXPECT_TRUE(a->m_PointerToBeNulledArray->Contains(&stays));
    // Three pointers registered with a; one moved to b and one was destroyed, which leaves only
    // stays.
    EXPECT_EQ(a->RegisteredCount(), 1u);
    EXPECT_EQ(b.RegisteredCount(), 1u);

    a.reset();
    // The death of the old target must not touch a pointer that has moved on.
    EXPECT_EQ(moved.Get(), &b);
    EXPECT_EQ(stays.Get(), nullptr);

    moved.Set(nullptr);
    EXPECT_EQ(b.RegisteredCount(), 0u);
}

TEST(PointerToBeNulled, AnArrayNullsItsRegistrationsNewestFirst)
{
    std::vector<int> log;
    CNullRecorder one(log, 1), two(log, 2), three(log, 3);
    auto array = std::make_unique<CPointerToBeNulledArray>();
    array->Add(&one);
    array->Add(&two);
    array->Add(&three);
    array->Add(&two);
    // The array now holds 1, 2, 3, 2. Remove takes out one registration, the older 2, leaving 1,
    // 3, 2. Nulling from the newest end then logs 2, 3, 1.
    array->Remove(&two);
    array.reset();
    EXPECT_EQ(log, (std::vector<int>{2, 3, 1}));
}

TEST(PointerToBeNulled, AnObjectCarryingItsArrayAsADynamicValueNullsItsPointersWhenItDies)
{
    // The class itself declares the dynamic property, so it is found by name in the class's
    // registry, without an object.
    const auto* const property = static_cast<const CPObjectProperty*>(
        CTestBase::SGetClassInfo()->GetDynamicPropertyRegistry()->Find("PointerToBeNulledArray"));
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetRequiredClass(), CPointerToBeNulledArray::SGetClassInfo());

    std::vector<int> log;
    CNullRecorder recorder(log, 7);
    auto object = std::make_unique<CTestBase>();
    auto* const array = new CPointerToBeNulledArray;
    array->Add(&recorder);
    // From here the object carries the array, so the test doesn't delete it. Destroying the object
    // destroys the array, which nulls the recorder and logs its 7.
    property->SetDynamicObject(object.get(), array);
    object.reset();
    EXPECT_EQ(log, (std::vector<int>{7}));
}

} // namespace
