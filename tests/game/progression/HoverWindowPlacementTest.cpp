#include "game/progression/store/HoverWindowPlacement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A place 100 x 100 in the middle of a floor of 1000 x 700, a window of 200 x 30 and a gap of 20: beside the place
// on the right is (520, 385), on the left (180, 385), above (350, 300) and below (350, 470).
const CRect kPlace{400, 350, 500, 450};
const CRect kFloor{0, 0, 1000, 700};
const CRect kWanted{520, 385, 720, 415};

struct SCase {
    const char* name;
    std::vector<CRect> controls;
    std::vector<CRect> people;
    std::vector<CRect> things;
    CRect expected;
};

} // namespace

TEST(HoverWindowPlacement, StandsByItsPlaceOverNoControlAndOverAThingBeforeAPerson)
{
    // Tags as tall as the place beside it, so that every place beside it covers one.
    const CRect rightTag{520, 340, 620, 460};
    const CRect leftTag{280, 340, 380, 460};
    const CRect personAbove{380, 300, 560, 345};
    const CRect personBelow{380, 460, 560, 520};
    const SCase cases[] = {
        {"where it was wanted, when that is clear", {}, {}, {}, kWanted},
        {"left of the place, when a tag stands on its right", {rightTag}, {}, {}, CRect{180, 385, 380, 415}},
        {"above, when tags stand on both sides", {rightTag, leftTag}, {}, {}, CRect{350, 300, 550, 330}},
        {"below, when a person stands above and tags on both sides",
         {rightTag, leftTag},
         {personAbove},
         {},
         CRect{350, 470, 550, 500}},
        {"over a thing rather than a person",
         {rightTag, leftTag},
         {personAbove},
         {CRect{300, 460, 600, 520}},
         CRect{350, 470, 550, 500}},
        // Above at its right end covers 120 x 30 of the person there, less than every other place.
        {"over the least of a person when every side has one",
         {rightTag, leftTag},
         {personAbove, personBelow},
         {},
         CRect{300, 300, 500, 330}},
    };
    for (const SCase& c : cases) {
        const CRect placed = PlaceHoverWindowBy(kWanted, kPlace, kFloor, c.controls, c.people, c.things, 20);
        EXPECT_TRUE(placed.m_Left == c.expected.m_Left && placed.m_Top == c.expected.m_Top &&
                    placed.m_Right == c.expected.m_Right && placed.m_Bottom == c.expected.m_Bottom)
            << c.name << ": placed at " << placed.m_Left << "," << placed.m_Top;
    }
}

TEST(HoverWindowPlacement, KeepsToTheFloorBesideAPlaceAtItsEdge)
{
    const CRect place{880, 350, 980, 450};
    const CRect wanted{660, 385, 860, 415};
    // Where it was wanted a tag stands; right of the place there is no room, and the window moved back onto the floor
    // would stand over the place itself: it stands above, at the floor's edge.
    const CRect placed = PlaceHoverWindowBy(wanted, place, kFloor, {CRect{600, 380, 700, 400}}, {}, {}, 20);
    EXPECT_TRUE(placed.m_Left == 800 && placed.m_Top == 300 && placed.m_Right == 1000 && placed.m_Bottom == 330)
        << "placed at " << placed.m_Left << "," << placed.m_Top;
    // With a tag as tall as the place on its left and other things above and below it, the window stands over a
    // part of its own place rather than over them: a window over another thing would seem to name that.
    const CRect overItsOwn = PlaceHoverWindowBy(wanted, place, kFloor, {CRect{600, 340, 700, 460}}, {},
                                                {CRect{700, 250, 1000, 340}, CRect{700, 460, 1000, 560}}, 20);
    EXPECT_TRUE(overItsOwn.m_Left == 800 && overItsOwn.m_Top == 385)
        << "placed at " << overItsOwn.m_Left << "," << overItsOwn.m_Top;
}
