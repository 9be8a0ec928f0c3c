#pragma once

#include <memory>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/mvc/Injectable.h"

namespace platform::mvc {

class MediatorMap;

// Base of mediators: made by the mediator map for one view, filled by the injector, given its
// view, then registered (preRegister → onRegister); removal runs preRemove → onRemove.
class Mediator : public Injectable {
public:
    void injectFields(Injector& injector) override;

    virtual void preRegister() { onRegister(); }
    virtual void onRegister() {}
    virtual void preRemove() {
        removed_ = true;
        onRemove();
    }
    virtual void onRemove() {}

    const display::DisplayObjectPtr& getViewComponent() const { return viewComponent_; }
    void setViewComponent(display::DisplayObjectPtr view) { viewComponent_ = std::move(view); }
    bool isRemoved() const { return removed_; }

    std::shared_ptr<MediatorMap> mediatorMap() const { return mediatorMap_.lock(); }
    const std::shared_ptr<display::DisplayObjectContainer>& contextView() const { return contextView_; }
    const std::shared_ptr<events::EventDispatcher>& eventDispatcher() const { return eventDispatcher_; }

    // Dispatches on the bus when anything listens for the type.
    bool dispatch(const events::EventPtr& event);

protected:
    std::shared_ptr<events::EventDispatcher> eventDispatcher_;
    std::weak_ptr<MediatorMap> mediatorMap_;
    std::shared_ptr<display::DisplayObjectContainer> contextView_;
    display::DisplayObjectPtr viewComponent_;
    bool removed_ = false;
};

}  // namespace platform::mvc
