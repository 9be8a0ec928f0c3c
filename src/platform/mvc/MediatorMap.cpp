/*
 * Pairs views with mediators as views enter and leave the stage. bindings_ says which mediator
 * class serves a view class; mediators_ holds the live mediators by view address. onViewAdded
 * leads to createMediator, which builds, injects and registers; onViewRemoved leads to
 * removeMediatorByView, which unregisters and runs the removal hooks. Both tables can change
 * during injection or hooks, so the code finishes with its iterators before calling out.
 */
#include "platform/mvc/MediatorMap.h"

#include "platform/display/DisplayEvent.h"
#include "platform/mvc/Injector.h"
#include "platform/mvc/Mediator.h"

namespace platform::mvc {

namespace {

// The event's target as an owning pointer; null when it is not a display object or no shared_ptr
// owns it.
display::DisplayObjectPtr viewOf(const events::Event& event) {
    auto* view = dynamic_cast<display::DisplayObject*>(event.target());
    return view ? view->weak_from_this().lock() : nullptr;
}

}  // namespace

MediatorMap::MediatorMap(std::shared_ptr<display::DisplayObjectContainer> contextView, Injector& injector)
    : contextView_(std::move(contextView)),
      injector_(injector) {
    if (!contextView_) return;
    addedListener_ = contextView_->addEventListener(
        display::DisplayEvent::ADDED_TO_STAGE, [this](events::Event& e) { onViewAdded(e); }, true);
    removedListener_ = contextView_->addEventListener(
        display::DisplayEvent::REMOVED_FROM_STAGE, [this](events::Event& e) { onViewRemoved(e); }, true);
}

MediatorMap::~MediatorMap() {
    // Without a view the constructor added no listeners. Otherwise they capture this and must be
    // taken off a view that may live on.
    if (!contextView_) return;
    contextView_->removeEventListener(addedListener_);
    contextView_->removeEventListener(removedListener_);
}

void MediatorMap::mapView(ClassRef viewClass, ClassRef mediatorClass, bool autoCreate, bool autoRemove) {
    if (!viewClass || !mediatorClass) return;
    bindings_.insert_or_assign(viewClass.type(), Binding{mediatorClass, autoCreate, autoRemove});
    // The context view may already be on stage when it is mapped, so its mediator is made at once
    // instead of waiting for an event.
    if (autoCreate && contextView_ && std::type_index(typeid(*contextView_)) == viewClass.type()) {
        createMediator(contextView_);
    }
}

bool MediatorMap::unmapView(ClassRef viewClass) {
    return viewClass && bindings_.erase(viewClass.type()) > 0;
}

bool MediatorMap::hasMapping(ClassRef viewClass) const {
    return viewClass && bindings_.count(viewClass.type()) > 0;
}

std::shared_ptr<Mediator> MediatorMap::createMediator(const display::DisplayObjectPtr& view) {
    if (!view) return nullptr;
    if (auto existing = retrieveMediator(view.get())) return existing;
    // Matches the view's exact dynamic type: a binding for a base class does not serve views of a
    // derived class.
    auto binding = bindings_.find(std::type_index(typeid(*view)));
    if (binding == bindings_.end()) return nullptr;
    // Copied now, because injection may map or unmap views and invalidate the iterator.
    const bool autoRemove = binding->second.autoRemove;
    auto mediator = std::dynamic_pointer_cast<Mediator>(binding->second.mediatorClass.create());
    if (!mediator) return nullptr;
    // The view component is still unset during injection; preRegister is the first hook that can
    // use it.
    injector_.injectInto(*mediator);
    registerMediator(view, mediator, autoRemove);
    return mediator;
}

void MediatorMap::registerMediator(const display::DisplayObjectPtr& view, std::shared_ptr<Mediator> mediator,
                                   bool autoRemove) {
    if (!view || !mediator) return;
    // Entered before preRegister, so a lookup made from onRegister finds this mediator. The
    // mediator holds the view by shared_ptr, which keeps the address used as key valid while it is
    // registered.
    mediators_[view.get()] = Registered{mediator, autoRemove};
    mediator->setViewComponent(view);
    mediator->preRegister();
}

std::shared_ptr<Mediator> MediatorMap::removeMediator(const std::shared_ptr<Mediator>& mediator) {
    if (!mediator) return nullptr;
    // A mediator that has no view yet searches for a null key and gets null back.
    return removeMediatorByView(mediator->getViewComponent().get());
}

std::shared_ptr<Mediator> MediatorMap::removeMediatorByView(const display::DisplayObject* view) {
    auto it = mediators_.find(view);
    if (it == mediators_.end()) return nullptr;
    auto mediator = std::move(it->second.mediator);
    // The entry goes before preRemove, so a second removal of the same view from within onRemove
    // finds nothing and the hooks do not run again.
    mediators_.erase(it);
    released_.hold(mediator);
    // The view component stays set, so onRemove can still reach the view.
    mediator->preRemove();
    return mediator;
}

std::shared_ptr<Mediator> MediatorMap::retrieveMediator(const display::DisplayObject* view) const {
    auto it = mediators_.find(view);
    return it == mediators_.end() ? nullptr : it->second.mediator;
}

bool MediatorMap::hasMediatorForView(const display::DisplayObject* view) const {
    return mediators_.count(view) > 0;
}

void MediatorMap::onViewAdded(events::Event& event) {
    auto view = viewOf(event);
    if (!view) return;
    auto binding = bindings_.find(std::type_index(typeid(*view)));
    // With autoCreate off, the binding takes effect when createMediator is called directly.
    if (binding != bindings_.end() && binding->second.autoCreate) createMediator(view);
}

void MediatorMap::onViewRemoved(events::Event& event) {
    auto* view = dynamic_cast<display::DisplayObject*>(event.target());
    auto it = mediators_.find(view);
    // With autoRemove off, the mediator stays registered and keeps its view alive until it is
    // removed explicitly. A target that is not a display object gives a null key, which has no
    // entry.
    if (it != mediators_.end() && it->second.autoRemove) removeMediatorByView(view);
}

}  // namespace platform::mvc
