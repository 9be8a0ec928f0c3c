#pragma once

#include <memory>

#include "core/events/GameEvent.h"
#include "core/view/FlashSprite.h"
#include "platform/value/NativeObject.h"

namespace core {

// Base of views that have a mediator. A view never sees the bus: dispatchContextEvent hands the
// event to its mediator, which puts it on the bus; without a mediator it goes nowhere. Views are
// native objects, so that a view class registered by name can be made by name.
class BaseView : public FlashSprite, public platform::NativeObject {
public:
    static constexpr const char* DISPATCH_CONTEXT_EVENT = "BaseView.dispatchContextEvent";

    void dispatchContextEvent(const std::shared_ptr<GameEvent>& event);
};

}  // namespace core
