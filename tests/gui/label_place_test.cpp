#include <gtest/gtest.h>

#include <QPainterPathStroker>

#include "gui/calculator/label_place.h"

namespace {

using gui::calculator::LabelCorner;
using gui::calculator::place_label;

constexpr LabelCorner kAboveRightFirst[] = {LabelCorner::AboveRight, LabelCorner::BelowRight, LabelCorner::AboveLeft,
                                            LabelCorner::BelowLeft};

// A curve rising steeply through (200, 150), as lactate does past the second
// threshold, drawn with a little room around it.
QPainterPath rising_curve() {
    QPainterPath curve;
    curve.moveTo(0, 290);
    curve.lineTo(200, 150);
    curve.lineTo(260, 0);
    QPainterPathStroker stroker;
    stroker.setWidth(6);
    return stroker.createStroke(curve);
}

const QRectF kArea(0, 0, 400, 300);
const QSizeF kText(30, 16);

TEST(LabelPlace, leavesACornerTheCurveRunsThroughForTheNextFreeOne) {
    const QRectF box = place_label(kText, {200, 150}, kAboveRightFirst, rising_curve(), {}, kArea);
    EXPECT_FALSE(rising_curve().intersects(box));
    EXPECT_GT(box.top(), 150) << "above right is where the curve goes";
}

TEST(LabelPlace, keepsClearOfLabelsAlreadyPlaced) {
    const QRectF taken(208, 158, 40, 20);  // where the bottom right corner would be
    const QRectF box = place_label(kText, {200, 150}, kAboveRightFirst, rising_curve(), {&taken, 1}, kArea);
    EXPECT_FALSE(box.intersects(taken));
    EXPECT_FALSE(rising_curve().intersects(box));
    EXPECT_TRUE(kArea.contains(box));
}

TEST(LabelPlace, staysInsideTheFrameWhenEveryCornerTouchesSomething) {
    QPainterPath everywhere;
    everywhere.addRect(kArea);
    // Near the right edge only the corners on the left fit inside.
    const QRectF box = place_label(kText, {390, 150}, kAboveRightFirst, everywhere, {}, kArea);
    EXPECT_TRUE(kArea.contains(box));
    EXPECT_LT(box.right(), 390);
}

}  // namespace
