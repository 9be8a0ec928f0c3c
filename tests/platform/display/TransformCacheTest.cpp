/*
 * Checks that values which may be kept or worked out late read the same as values worked out
 * afresh. Matrices are compared with a walk up the parents, poses with a second object changed
 * through its setters, and text fields by reading their size straight after a change. The two
 * helpers serve the matrix and pose tests: walked rebuilds a matrix from the public getters, and
 * near compares two of them within a small tolerance.
 */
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
    // Starts from the object's own matrix; the loop then adds its ancestors from the nearest up to
    // the root, the stage included when there is one.
    Matrix m = o.matrix();
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) {
        // rotation is in degrees, while the cosine and sine take radians.
        double rad = p->rotation() * 3.14159265358979323846 / 180;
        Matrix local{p->scaleX() * std::cos(rad),
                     p->scaleX() * std::sin(rad),
                     -p->scaleY() * std::sin(rad),
                     p->scaleY() * std::cos(rad),
                     p->x(),
                     p->y()};
        // The order matters: a point goes through the child's matrix first, then the parent's.
        m = m.concat(local);
    }
    return m;
}

bool near(const Matrix& a, const Matrix& b) {
    // Comparing with not-a-number is false, so a matrix holding one never counts as near, not even
    // to itself.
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
    // Sets the two parents apart, so a matrix kept from the old one would show once leaf moves.
    other->setX(500);
    struct Step {
        std::string what;
        std::function<void()> change;
    };
    // The steps build on each other and must stay in this order. With leaf at x 10, moving it
    // under other gives 510 across, moving other to -20 gives -10, and leaving other gives 10
    // again.
    std::vector<Step> steps = {
        {"leaf moves", [&] { leaf->setX(10); }},
        {"outer moves", [&] { outer->setY(30); }},
        {"middle turns", [&] { middle->setRotation(45); }},
        {"outer scales", [&] { outer->setScaleX(2); }},
        {"middle set by matrix",
         [&] {
             // Has scale and position but no skew, which walked could not rebuild from an
             // ancestor's getters.
             middle->setMatrix({1, 0, 0, 3, 7, 8});
         }},
        {"leaf moves to another parent", [&] { other->addChild(leaf); }},
        {"the new parent moves", [&] { other->setX(-20); }},
        {"leaf leaves", [&] { other->removeChild(leaf); }},
        {"back under middle", [&] { middle->addChild(leaf); }},
        {"stage scales", [&] { stage->setScaleY(0.5); }},
        {"middle posed", [&] { middle->applyPose({.x = 4, .scaleY = 2, .rotation = 400}); }},
        {"outer faded only", [&] { outer->applyPose({.alpha = 0.5}); }},
    };
    for (const Step& step : steps) {
        (void)leaf->concatenatedMatrix();  // read between changes, so stale values would show
        step.change();
        EXPECT_TRUE(near(leaf->concatenatedMatrix(), walked(*leaf))) << step.what;
        // Checks the point conversion as well, since it too has to follow the change.
        Point p = leaf->localToGlobal({1, 1});
        Point q = walked(*leaf).transformPoint({1, 1});
        EXPECT_NEAR(p.x, q.x, 1e-9) << step.what;
        EXPECT_NEAR(p.y, q.y, 1e-9) << step.what;
    }
}

// A pose leaves an object as setting its values one by one would, and tells what draws it
// exactly when something changed.
TEST(TransformCache, APoseIsTheSetterOfEachValue) {
    const double nan = std::nan("");
    struct Case {
        std::string what;
        DisplayObject::Pose pose;
        bool changes;
    };
    // Every case starts from x 3, y 4 and rotation 30. A turn to 390 is 30 once a whole turn is
    // taken off, so nothing changes.
    const std::vector<Case> cases = {
        {"nothing", {}, false},
        {"the values it has", {.x = 3, .y = 4, .scaleX = 1, .scaleY = 1, .rotation = 30, .alpha = 1}, false},
        {"a move", {.x = 5}, true},
        {"a scale", {.scaleY = 2}, true},
        {"a turn past a whole one", {.rotation = 390}, false},
        {"a turn the other way", {.rotation = -200}, true},
        {"a fade", {.alpha = 0.25}, true},
        {"not-a-number everywhere",
         {.x = nan, .y = nan, .scaleX = nan, .scaleY = nan, .rotation = nan, .alpha = nan},
         false},
        {"all at once", {.x = -1, .y = 2, .scaleX = 0.5, .scaleY = -1, .rotation = 90, .alpha = 0}, true},
    };
    for (const Case& c : cases) {
        auto parent = std::make_shared<Sprite>();
        auto posed = std::make_shared<Shape>();
        auto set = std::make_shared<Shape>();
        parent->addChild(posed);
        for (auto& o : {posed, set}) {
            o->setX(3);
            o->setY(4);
            o->setRotation(30);
        }
        // Read after the set-up, so that just the pose can move it. The other object has no
        // parent, and its setters leave this count alone.
        const auto before = parent->treeVersion();
        posed->applyPose(c.pose);
        const auto& p = c.pose;
        // Each test asks whether the pose names the value, not whether it is nonzero, so an alpha
        // of 0 is still set.
        if (p.x) set->setX(*p.x);
        if (p.y) set->setY(*p.y);
        if (p.scaleX) set->setScaleX(*p.scaleX);
        if (p.scaleY) set->setScaleY(*p.scaleY);
        if (p.rotation) set->setRotation(*p.rotation);
        if (p.alpha) set->setAlpha(*p.alpha);
        EXPECT_TRUE(near(posed->matrix(), set->matrix())) << c.what;
        EXPECT_EQ(posed->rotation(), set->rotation()) << c.what;
        EXPECT_EQ(posed->alpha(), set->alpha()) << c.what;
        // The version is read from the parent, so a change in the child has to be passed upward,
        // and a pose that alters nothing must leave it as it was.
        EXPECT_EQ(parent->treeVersion() != before, c.changes) << c.what;
    }
}

// Text fields lay out when read or drawn, not in every setter; what is read is the new layout.
TEST(TransformCache, TextReadsItsLayoutAfterLazySetters) {
    auto field = std::make_shared<TextField>();
    field->setAutoSize(TextFieldAutoSize::Left);
    field->setDefaultTextFormat(TextFormat("DejaVu Sans", 20.0, 0x000000u, false));
    field->setText("a");
    // Reading the width here forces a layout for the one letter, which the longer text must then
    // replace.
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
    // The field starts at x 100 and its centre is expected at 150, so x must move as the width
    // fits the text: a width of 60 would put x at 120.
    EXPECT_NEAR(centred->x() + centred->width() / 2, 150, 1) << "a centred field keeps its centre at once";
}
