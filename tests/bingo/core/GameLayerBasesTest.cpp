/*
 * Checks the game's view, mediator, model and service base classes through small subclasses run in
 * the test context. One test follows an event from a view through its mediator to the context
 * dispatcher and then cuts that path with cleanUp. The other has the injector build a model and a
 * service and ends both with a single shutdown event.
 */
#include <gtest/gtest.h>

#include "bingo/core/models/BingoModel.h"
#include "bingo/core/services/BingoService.h"
#include "bingo/core/view/BingoMediator.h"
#include "bingo/core/view/BingoView.h"
#include "core/mvc/ContextFixture.h"
#include "platform/mvc/MediatorMap.h"

namespace bingo {
namespace {

using platform::mvc::ClassRef;

class LobbyView : public BingoView {};
class LobbyMediator : public BingoMediator {
public:
    // Exposes the inherited _view, so the test can see it set after retrieval and null after
    // cleanUp.
    std::shared_ptr<core::BaseView> view() const { return _view; }
};
class RoomModel : public BingoModel {};
class TutorialService : public BingoService {};

class GameLayerBasesTest : public core::testing::ContextFixture {};

TEST_F(GameLayerBasesTest, GameMediatorsRelayAndCleanUpLikeTheFrameworkBase) {
    context->mediatorMap()->mapView(ClassRef::of<LobbyView>(), ClassRef::of<LobbyMediator>());
    int heard = 0;
    context->eventDispatcher()->addEventListener("LobbyEvent.loadComplete", [&](platform::events::Event&) { ++heard; });
    auto view = std::make_shared<LobbyView>();
    root->addChild(view);
    auto mediator = std::static_pointer_cast<LobbyMediator>(context->mediatorMap()->retrieveMediator(view.get()));
    ASSERT_TRUE(mediator);
    EXPECT_EQ(mediator->view(), view);
    view->dispatchContextEvent(std::make_shared<core::GameEvent>("LobbyEvent.loadComplete"));
    EXPECT_EQ(heard, 1);
    mediator->cleanUp();
    EXPECT_EQ(mediator->view(), nullptr);
    // The same event goes out again, and heard staying at 1 shows that cleanUp also ended the
    // relay.
    view->dispatchContextEvent(std::make_shared<core::GameEvent>("LobbyEvent.loadComplete"));
    EXPECT_EQ(heard, 1);
}

TEST_F(GameLayerBasesTest, GameModelsAndServicesGetTheInjectorAndShutDown) {
    injector().mapClass<RoomModel>();
    // A singleton mapping is what lets the model's own lookup return the very object held in
    // service.
    injector().mapSingleton<TutorialService>();
    auto model = injector().getInstance<RoomModel>();
    auto service = injector().getInstance<TutorialService>();
    EXPECT_EQ(model->getInjectedInstance<TutorialService>(), service);
    dispatch(std::make_shared<core::GameEvent>(core::GameEvent::CLEANUP_FOR_CONTEXT_SHUTDOWN));
    EXPECT_TRUE(model->isCleaned());
    EXPECT_TRUE(service->isCleaned());
}

}  // namespace
}  // namespace bingo
