#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"

using namespace platform::display;

namespace {

// The concatenated matrix worked out from scratch, ancestor by ancestor.
Matrix walked(const DisplayObject& o) {
    Matrix m = o.matrix();
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
        double rad = p->rotation() * 3.14159265358979323846 / 180;
        Matrix local{p->scaleX() * std::cos(rad),
                     p->scaleX() * std::sin(rad),
                     -p->scaleY() * std::sin(rad),
                     p->scaleY() * std::cos(rad),
                     p->x(),
                     p->y()};
        m = m.concat(local);
    }
    return m;
}

bool near(const Matrix& a, const Matrix& b) {
    return std::abs(a.a - b.a) < 1e-9 && std::abs(a.b - b.b) < 1e-9 && std::abs(a.c - b.c) < 1e-9 &&
           std::abs(a.d - b.d) < 1e-9 && std::abs(a.tx - b.tx) < 1e-9 && std::abs(a.ty - b.ty) < 1e-9;
}

}  // namespace

// Kept matrices follow every change above an object: its own transform, an ancestor's, a new
// parent, a parent that lost it.
TEST(TransformCache, ConcatenatedMatricesFollowEveryChangeAbove) {
    auto stage = std::make_shared<Stage>();
    auto outer = std::make_shared<Sprite>();
    auto middle = std::make_shared<Sprite>();
    auto other = std::make_shared<Sprite>();
    auto leaf = std::make_shared<Shape>();
    stage->addChild(outer);
    stage->addChild(other);
    outer->addChild(middle);
    middle->addChild(leaf);
    other->setX(500);
    struct Step {
        std::string what;
        std::function<void()> change;
    };
    std::vector<Step> steps = {
        {"leaf moves", [&] { leaf->setX(10); }},
        {"outer moves", [&] { outer->setY(30); }},
        {"middle turns", [&] { middle->setRotation(45); }},
        {"outer scales", [&] { outer->setScaleX(2); }},
        {"middle set by matrix",
         [&] {
             middle->setMatrix({1, 0, 0, 3, 7, 8});
         }},
        {"leaf moves to another parent", [&] { other->addChild(leaf); }},
        {"the new parent moves", [&] { other->setX(-20); }},
        {"leaf leaves", [&] { other->removeChild(leaf); }},
        {"back under middle", [&] { middle->addChild(leaf); }},
        {"stage scales", [&] { stage->setScaleY(0.5); }},
    };
    for (const Step& step : steps) {
        (void)leaf->concatenatedMatrix();  // read between changes, so stale values would show
        step.change();
        EXPECT_TRUE(near(leaf->concatenatedMatrix(), walked(*leaf))) << step.what;
        Point p = leaf->localToGlobal({1, 1});
        Point q = walked(*leaf).transformPoint({1, 1});
        EXPECT_NEAR(p.x, q.x, 1e-9) << step.what;
        EXPECT_NEAR(p.y, q.y, 1e-9) << step.what;
    }
}

// Text fields lay out when read or drawn, not in every setter; what is read is the new layout.
TEST(TransformCache, TextReadsItsLayoutAfterLazySetters) {
    auto field = std::make_shared<TextField>();
    field->setAutoSize(TextFieldAutoSize::Left);
    field->setDefaultTextFormat(TextFormat("DejaVu Sans", 20.0, 0x000000u, false));
    field->setText("a");
    double narrow = field->width();
    field->setText("a much longer line of text");
    field->setWordWrap(false);
    EXPECT_GT(field->width(), narrow * 5);
    EXPECT_GT(field->textWidth(), 0);
    EXPECT_EQ(field->numLines(), 1);

    auto centred = std::make_shared<TextField>();
    centred->setX(100);
    centred->setAutoSize(TextFieldAutoSize::Center);
    centred->setText("middle");
    EXPECT_NEAR(centred->x() + centred->width() / 2, 150, 1) << "a centred field keeps its centre at once";
}
