/*
 * Keeps the number of open requests in the injector and brings the overlay in line with it on each
 * event. The overlay's own mapping tells whether it is up, so it is built or removed just when the
 * count leaves or reaches zero. The count outlives the command because each run stores it again at
 * the end.
 */
#include "bingo/commands/app/CmdCoreLoadingScreenAddRemove.h"

#include <algorithm>

#include "bingo/core/assets/LoadingAnimation.h"
#include "bingo/events/BingoEvent.h"
#include "core/view/ViewPort.h"
#include "core/view/popup/Popup.h"

namespace bingo {

void CmdCoreLoadingScreenAddRemove::execute() {
    auto injector = this->injector();
    auto event = eventAs<platform::events::Event>();
    if (injector && event) {
        auto stored = injector->getInstance<int>(COUNTER_NAME);
        int count = stored ? *stored : 0;
        if (event->type() == BingoEvent::LOADING_ANIMATION_ADD) ++count;
        // A remove without a matching add stays at zero, so it cannot cancel a later add.
        if (event->type() == BingoEvent::LOADING_ANIMATION_REMOVE) count = std::max(0, count - 1);

        auto viewport = injector->getInstance<core::ViewPort>();
        const bool shown = injector->hasMapping<LoadingAnimation>();
        if (count > 0 && !shown) {
            auto overlay = std::make_shared<LoadingAnimation>();
            if (viewport) {
                // The popups that must stay answerable (errors, exit, payment) live in this layer
                // too: the overlay goes below the first of them.
                auto layer = viewport->topMostContainer();
                // With no popup in the layer the overlay goes on top; with a popup at index 1 it
                // takes index 1 and the popup moves up.
                std::size_t at = layer->numChildren();
                for (std::size_t i = 0; i < layer->numChildren(); ++i) {
                    if (std::dynamic_pointer_cast<core::Popup>(layer->getChildAt(i))) {
                        at = i;
                        break;
                    }
                }
                layer->addChildAt(overlay, at);
            }
            overlay->init();
            injector->mapValue<LoadingAnimation>(overlay);
            // Raised by one here and lowered by one on removal, so other holders of the count keep
            // theirs.
            if (viewport) viewport->setGpuLayerDisableCount(viewport->gpuLayerDisableCount() + 1);
        } else if (count == 0 && shown) {
            if (auto overlay = injector->getInstance<LoadingAnimation>()) overlay->cleanUp();
            injector->unmap<LoadingAnimation>();
            if (viewport) viewport->setGpuLayerDisableCount(viewport->gpuLayerDisableCount() - 1);
        }
        injector->unmap<int>(COUNTER_NAME);
        injector->mapValue<int>(std::make_shared<int>(count), COUNTER_NAME);
    }
    BingoCommand::execute();
}

}  // namespace bingo
