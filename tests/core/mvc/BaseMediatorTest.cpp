/*
 * Checks how views in the display tree get their mediators: adding a view of a mapped class under
 * the context view creates one, and removing it takes the mediator away. While the mediator
 * exists, events sent by the view reach the context's bus, where the fixture counts them as taps.
 * CardMediator counts its own registrations and removals.
 */
#include "core/mvc/BaseMediator.h"

#include "core/mvc/ContextFixture.h"
#include "platform/mvc/MediatorMap.h"

namespace core::testing {
namespace {

class CardView : public BaseView {};
class SpecialCardView : public CardView {};

class CardMediator : public BaseMediator {
public:
    // Static because the mediator map creates the instances; SetUp resets the counts for each
    // test.
    static inline int registered = 0;
    static inline int removed = 0;
    static inline bool hadInjector = false;
    void onRegister() override {
        BaseMediator::onRegister();
        ++registered;
        hadInjector = injector() != nullptr;
    }
    void cleanUp() override {
        ++removed;
        BaseMediator::cleanUp();
    }
};

class BaseMediatorTest : public ContextFixture {
protected:
    void SetUp() override {
        ContextFixture::SetUp();
        CardMediator::registered = CardMediator::removed = 0;
        CardMediator::hadInjector = false;
        context->mediatorMap()->mapView(ClassRef::of<CardView>(), ClassRef::of<CardMediator>());
        context->eventDispatcher()->addEventListener("card.tap", [this](platform::events::Event&) { ++taps; });
    }
    void tap(BaseView& view) { view.dispatchContextEvent(std::make_shared<GameEvent>("card.tap")); }

    std::shared_ptr<CardView> view = std::make_shared<CardView>();
    int taps = 0;
};

TEST_F(BaseMediatorTest, ViewEventsReachTheBusThroughTheMediator) {
    // The view is not in the tree yet and has no mediator, so its event goes nowhere.
    tap(*view);
    EXPECT_EQ(taps, 0);
    root->addChild(view);
    EXPECT_EQ(CardMediator::registered, 1);
    EXPECT_TRUE(CardMediator::hadInjector);
    tap(*view);
    EXPECT_EQ(taps, 1);
}

TEST_F(BaseMediatorTest, LeavingTheTreeRemovesTheMediatorAndReturningMakesANewOne) {
    root->addChild(view);
    // Held strongly so that the second mediator cannot get the same address and pass for the
    // first.
    auto first = context->mediatorMap()->retrieveMediator(view.get());
    root->removeChild(view);
    EXPECT_EQ(CardMediator::removed, 1);
    EXPECT_FALSE(context->mediatorMap()->hasMediatorForView(view.get()));
    tap(*view);
    EXPECT_EQ(taps, 0);

    root->addChild(view);
    EXPECT_NE(context->mediatorMap()->retrieveMediator(view.get()), first);
    tap(*view);
    // The count would be 2 if the first mediator, still alive here, went on forwarding.
    EXPECT_EQ(taps, 1);
}

TEST_F(BaseMediatorTest, ViewsInsideANestedContainerAreMediatedToo) {
    auto layer = std::make_shared<platform::display::Sprite>();
    layer->addChild(view);
    root->addChild(layer);
    EXPECT_EQ(CardMediator::registered, 1);
    // The view stays inside the layer; losing the connection to the tree is enough to remove its
    // mediator.
    root->removeChild(layer);
    EXPECT_EQ(CardMediator::removed, 1);
}

TEST_F(BaseMediatorTest, OnlyTheExactBoundClassUnderTheContextViewIsMediated) {
    // Neither view qualifies: this one is of a derived class, and the next has the exact class but
    // sits on the stage outside the context view.
    root->addChild(std::make_shared<SpecialCardView>());
    stage->addChild(std::make_shared<CardView>());
    EXPECT_EQ(CardMediator::registered, 0);
}

TEST_F(BaseMediatorTest, AMediatorThatRemovesItsOwnViewSurvivesItsCall) {
    struct Remover : BaseMediator {
        void onRegister() override {
            BaseMediator::onRegister();
            addEventListener("card.drop", [this](platform::events::Event&) {
                auto v = getViewComponent();
                v->parent()->removeChild(v);
                // Writes to a member after the view's removal has removed this mediator, so the
                // object has to outlive the running call.
                dropped = isRemoved();
            });
        }
        bool dropped = false;
    };
    // Takes the place of the mapping from SetUp, which the cast to Remover below relies on.
    context->mediatorMap()->mapView(ClassRef::of<CardView>(), ClassRef::of<Remover>());
    root->addChild(view);
    // Weak, so the test does not keep the mediator alive itself: it must last until the next turn
    // and be gone after it.
    std::weak_ptr<platform::mvc::Mediator> mediator = context->mediatorMap()->retrieveMediator(view.get());
    dispatch(std::make_shared<GameEvent>("card.drop"));
    ASSERT_FALSE(mediator.expired());
    EXPECT_TRUE(std::static_pointer_cast<Remover>(mediator.lock())->dropped);
    host.turn();
    EXPECT_TRUE(mediator.expired());
    EXPECT_FALSE(context->eventDispatcher()->hasEventListener("card.drop"));
}

}  // namespace
}  // namespace core::testing
