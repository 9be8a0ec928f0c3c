/*
 * Tests when the popup controller opens, queues and closes popups. A popup added as immediate
 * opens at once unless a strict modal one is open; others wait in a queue that is served on clock
 * ticks. Tests add popups, close them or advance the virtual clock, then look at popup status, the
 * queue, and the number of holds on the viewport's disabled GPU layer. That number must come back
 * to zero when no popup is left, whichever way the popups ended.
 */
#include "core/services/popup/PopupController.h"

#include <stdexcept>

#include "core/commands/popup/CommandPopupCreate.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/Log.h"
#include "core/view/popup/PopupFixture.h"

namespace core::testing {
namespace {

class PopupControllerTest : public PopupFixture {};

TEST_F(PopupControllerTest, ImmediatePopupsOpenAtOnceAndStackEachHoldingTheGpuLayer) {
    auto first = std::make_shared<ReadyPopup>();
    auto second = std::make_shared<ReadyPopup>();
    controller->add(first, true);
    controller->add(second, true);
    EXPECT_TRUE(isOpen(first));
    EXPECT_TRUE(isOpen(second));
    auto& layer = *viewport->popupContainer();
    // The later popup lies directly above the earlier one and is the topmost child of the
    // container.
    EXPECT_EQ(layer.getChildIndex(second), layer.getChildIndex(first) + 1);
    EXPECT_EQ(layer.getChildAt(layer.numChildren() - 1), second);
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 2);
    first->close();
    EXPECT_EQ(first->status(), Popup::STATUS_CLOSED);
    EXPECT_EQ(first->parent(), nullptr);
    // Each open popup has its own hold on the GPU layer, so closing one of two leaves a count of
    // 1.
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 1);
    second->close();
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
    EXPECT_TRUE(controller->activePopups().empty());
}

// Client time after a close, in ms, and whether the queued popup is open by then.
struct QueueCase {
    int msAfterClose;
    bool open;
};

class PopupQueueTiming : public PopupControllerTest, public ::testing::WithParamInterface<QueueCase> {};

// The 400 ms spent behind the open popup do not count towards the pause: it is measured from the
// close. With 199 ms the queued popup is still shut, with 200 ms it is open.
TEST_P(PopupQueueTiming, QueuedPopupWaitsForNoOpenPopupAnd200msAfterTheLastClose) {
    auto blocking = std::make_shared<ReadyPopup>();
    auto queued = std::make_shared<ReadyPopup>();
    controller->add(blocking, true);
    controller->add(queued);
    host.advance(400);
    EXPECT_FALSE(isOpen(queued)) << "an open popup blocks the queue";
    blocking->close();
    host.advance(GetParam().msAfterClose);
    EXPECT_EQ(isOpen(queued), GetParam().open);
    // The closed popup has released its hold, so a count of 1 can come only from the queued one.
    EXPECT_EQ(viewport->gpuLayerDisableCount(), GetParam().open ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ticks, PopupQueueTiming,
                         ::testing::Values(QueueCase{0, false}, QueueCase{40, false}, QueueCase{160, false},
                                           QueueCase{199, false}, QueueCase{200, true}, QueueCase{240, true}));

TEST_F(PopupControllerTest, QueueServesOnePopupPerTickInOrderAndOnlyOnceStarted) {
    auto first = std::make_shared<ReadyPopup>();
    auto second = std::make_shared<ReadyPopup>();
    // The queue is paused before anything is added, so no tick can serve the first popup early.
    controller->pause();
    controller->add(first);
    controller->add(second);
    host.advance(400);
    EXPECT_EQ(controller->queue().size(), 2u) << "a paused queue serves nothing";
    controller->resume();
    // No popup has closed before, so there is no 200 ms pause to wait for and 40 ms is enough for
    // a tick. The second popup stays queued because the first is now open.
    host.advance(40);
    EXPECT_TRUE(isOpen(first)) << "nothing closed yet: the first tick serves the head";
    EXPECT_FALSE(isOpen(second));
    first->close();
    host.advance(200);
    EXPECT_TRUE(isOpen(second));
}

TEST_F(PopupControllerTest, StrictModalPopupSendsImmediatePopupsToTheHeadOfTheQueue) {
    // The constructor argument makes this popup strictly modal, which keeps even immediate popups
    // from opening above it.
    auto strict = std::make_shared<ReadyPopup>(true);
    auto waiting = std::make_shared<ReadyPopup>();
    auto urgent = std::make_shared<ReadyPopup>();
    controller->add(strict, true);
    controller->add(waiting);
    controller->add(urgent, true);
    EXPECT_FALSE(isOpen(urgent));
    ASSERT_EQ(controller->queue().size(), 2u);
    // The urgent popup is put ahead of the one queued earlier, and is not dropped or placed last.
    EXPECT_EQ(controller->queue().front(), urgent);
    strict->close();
    host.advance(200);
    EXPECT_TRUE(isOpen(urgent));
    // Only one popup is served: the urgent one is open now and blocks the rest of the queue.
    EXPECT_FALSE(isOpen(waiting));
}

// A popup added without art is not initialised yet. Closing it in that state must still lead to a
// closed popup with no hold left on the GPU layer once the art arrives.
TEST_F(PopupControllerTest, CloseRequestedBeforeTheArtArrivesClosesOnceOnStage) {
    class LatePopup : public Popup, public nsViewSetter::Open {
    public:
        void arrive() { setAsset(nsViewSetterKey(), std::make_shared<platform::display::Sprite>()); }
    };
    auto popup = std::make_shared<LatePopup>();
    controller->add(popup, true);
    EXPECT_EQ(popup->status(), Popup::STATUS_NOT_INITED);
    popup->close();
    popup->arrive();
    EXPECT_EQ(popup->status(), Popup::STATUS_CLOSED);
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
}

TEST_F(PopupControllerTest, PopupWhoseArtNeverArrivesClosesItselfWithAnError) {
    class ArtlessPopup : public Popup, public nsViewSetter::Open {
    public:
        // A null asset stands for art that could not be loaded.
        void artFailed() { setAsset(nsViewSetterKey(), nullptr); }
    };
    auto popup = std::make_shared<ArtlessPopup>();
    auto next = std::make_shared<ReadyPopup>();
    controller->add(popup, true);
    controller->add(next);
    popup->artFailed();
    EXPECT_EQ(popup->status(), Popup::STATUS_CLOSED);
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
    // The failed popup counts as closed, so the queue moves on after the usual 200 ms and is not
    // blocked by it.
    host.advance(200);
    EXPECT_TRUE(isOpen(next));
    bool logged = false;
    for (const auto& line : lines)
        logged = logged || line.find("art is missing") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(PopupControllerTest, ControllerHearsOfTheCloseEvenWhenTheCloseCallbackFails) {
    auto popup = std::make_shared<ReadyPopup>();
    auto vo = std::make_shared<PopupDataVO>();
    // The exception must not escape from close, nor keep the controller from removing the popup
    // and releasing the GPU layer.
    vo->setCloseCallback(nsVOSetterKey(), [] { throw std::runtime_error("callback broke"); });
    popup->setVO(nsVOSetterKey(), vo);
    controller->add(popup, true);
    popup->close();
    EXPECT_TRUE(controller->activePopups().empty());
    EXPECT_EQ(viewport->gpuLayerDisableCount(), 0);
    EXPECT_EQ(popup->parent(), nullptr);
}

TEST_F(PopupControllerTest, CloseCallbackRunsAfterThePopupIsGoneAndTheDataIsDropped) {
    auto popup = std::make_shared<ReadyPopup>();
    auto vo = std::make_shared<PopupDataVO>(platform::Value("payload"));
    bool goneFirst = false;
    // The callback looks at the parent while it runs, so goneFirst is true only if the popup had
    // already left the display list.
    vo->setCloseCallback(nsVOSetterKey(), [&] { goneFirst = popup->parent() == nullptr; });
    popup->setVO(nsVOSetterKey(), vo);
    controller->add(popup, true);
    popup->close();
    EXPECT_TRUE(goneFirst);
    EXPECT_EQ(popup->vo(), nullptr);
    // The test keeps its own pointer to the data object, and so can see that the object itself was
    // emptied, not just detached from the popup.
    EXPECT_TRUE(vo->data().isNull());
    EXPECT_FALSE(vo->closeCallback());
}

TEST_F(PopupControllerTest, CreateEventBuildsThePopupGivesItsDataAndQueuesIt) {
    context->commandMap()->mapEvent(PopupCreateEvent::CREATE, ClassRef::of<CommandPopupCreate>());
    auto vo = std::make_shared<PopupDataVO>();
    // The last argument asks for an immediate popup, which becomes active during the dispatch. The
    // second event leaves it and the data out, so that popup goes to the queue.
    dispatch(std::make_shared<PopupCreateEvent>(
        std::make_shared<PopupCreateEventVO>(PopupCreateEventVO::classOf<ReadyPopup>(), vo, true)));
    ASSERT_EQ(controller->activePopups().size(), 1u);
    EXPECT_EQ(controller->activePopups()[0]->vo(), vo);
    dispatch(std::make_shared<PopupCreateEvent>(
        std::make_shared<PopupCreateEventVO>(PopupCreateEventVO::classOf<ReadyPopup>())));
    EXPECT_EQ(controller->queue().size(), 1u);
}

TEST_F(PopupControllerTest, PopupsClosingAfterTheControllerIsCleanedUpAreLeftAlone) {
    auto popup = std::make_shared<ReadyPopup>();
    auto queued = std::make_shared<ReadyPopup>();
    controller->add(popup, true);
    controller->add(queued);
    // After the cleanup the popups live on through the test's pointers. Closing one must work
    // without the controller, and the 400 ms, twice the usual pause, must not open the queued one.
    controller->cleanUp();
    controller = nullptr;
    popup->close();
    host.advance(400);
    EXPECT_EQ(popup->status(), Popup::STATUS_CLOSED);
    EXPECT_EQ(queued->status(), Popup::STATUS_DISPLAY_LOADED) << "the queue no longer runs";
}

TEST_F(PopupControllerTest, ModalPopupDimsThreeTimesTheGameAreaAroundItself) {
    auto popup = std::make_shared<ReadyPopup>();
    controller->add(popup, true);
    // Child 0 is the dimming area, measured in the popup's own coordinates. With a game area of
    // 1024 by 768 it starts one full area to the left and above, at (-1024, -768), and is 3 * 1024
    // = 3072 wide and 3 * 768 = 2304 high.
    auto bounds = popup->getChildAt(0)->getBounds(popup.get());
    EXPECT_EQ(bounds, platform::display::Rectangle(-1024, -768, 3072, 2304));
}

// Differs from its base only in its class name, so the order of the queue can be read from the
// output.
class StorePopupStandIn : public ReadyPopup {};

TEST_F(PopupControllerTest, QueueingWritesTheQueuedClassesToTheDebugOutputOnly) {
    controller->add(std::make_shared<ReadyPopup>(), true);
    controller->add(std::make_shared<StorePopupStandIn>());
    controller->add(std::make_shared<ReadyPopup>());
    ASSERT_GE(lines.size(), 2u);
    // Each addition to the queue writes the whole queue again, so the last two lines show it with
    // one and then two entries. The popup opened at once is in neither.
    EXPECT_EQ(lines[lines.size() - 2],
              "[PopupController] - queue: core::testing::(anonymous namespace)::StorePopupStandIn");
    EXPECT_EQ(lines.back(), "[PopupController] - queue: core::testing::(anonymous namespace)::StorePopupStandIn, "
                            "core::testing::ReadyPopup");
    EXPECT_EQ(Log::logTraces().find("[PopupController] - queue"), std::string::npos)
        << "the queue is not written to the log";
}

}  // namespace
}  // namespace core::testing
