#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/mvc/ClassRef.h"
#include "platform/mvc/ReleasePool.h"

namespace platform::mvc {

class Injector;
class Mediator;

// Binds view classes to mediator classes. It listens on the context view, in the capture phase,
// for views arriving on and leaving the stage: a view whose exact class is bound gets a new
// mediator when it arrives, and loses it when it leaves. Exact classes, so that a view class and
// a class derived from it can each have their own mediator.
class MediatorMap {
public:
    MediatorMap(std::shared_ptr<display::DisplayObjectContainer> contextView, Injector& injector);
    ~MediatorMap();
    MediatorMap(const MediatorMap&) = delete;
    MediatorMap& operator=(const MediatorMap&) = delete;

    // Rebinding a view class replaces its mediator class. Mapping the context view's own class
    // mediates the context view at once.
    void mapView(ClassRef viewClass, ClassRef mediatorClass, bool autoCreate = true, bool autoRemove = true);
    // Mediators already made stay until their views leave.
    bool unmapView(ClassRef viewClass);
    bool hasMapping(ClassRef viewClass) const;

    // Makes and registers the bound mediator of the view unless it has one; null when the view's
    // class is not bound or the mediator cannot be made.
    std::shared_ptr<Mediator> createMediator(const display::DisplayObjectPtr& view);
    void registerMediator(const display::DisplayObjectPtr& view, std::shared_ptr<Mediator> mediator,
                          bool autoRemove = true);
    std::shared_ptr<Mediator> removeMediator(const std::shared_ptr<Mediator>& mediator);
    std::shared_ptr<Mediator> removeMediatorByView(const display::DisplayObject* view);
    std::shared_ptr<Mediator> retrieveMediator(const display::DisplayObject* view) const;
    bool hasMediatorForView(const display::DisplayObject* view) const;
    std::size_t numMediators() const { return mediators_.size(); }

private:
    struct Binding {
        ClassRef mediatorClass;
        bool autoCreate;
        bool autoRemove;
    };
    struct Registered {
        std::shared_ptr<Mediator> mediator;
        bool autoRemove;
    };

    void onViewAdded(events::Event& event);
    void onViewRemoved(events::Event& event);

    std::shared_ptr<display::DisplayObjectContainer> contextView_;
    Injector& injector_;
    std::map<std::type_index, Binding> bindings_;
    std::map<const display::DisplayObject*, Registered> mediators_;
    events::ListenerId addedListener_ = 0;
    events::ListenerId removedListener_ = 0;
    ReleasePool released_;
};

}  // namespace platform::mvc
