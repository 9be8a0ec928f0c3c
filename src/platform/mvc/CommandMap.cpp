/*
 * Turns events on the bus into short-lived commands. mapEvent adds one bus listener per binding,
 * and that listener calls route, which filters by event class, builds the command, injects it and
 * executes it. The command dies when route returns unless something else, such as detain, holds
 * it. bindings_ keeps each listener id, so unmapping can take the listener off the bus again.
 */
#include "platform/mvc/CommandMap.h"

#include <algorithm>

#include "platform/mvc/Command.h"
#include "platform/mvc/Injector.h"

namespace platform::mvc {

CommandMap::CommandMap(std::shared_ptr<events::EventDispatcher> bus, Injector& injector)
    : bus_(std::move(bus)),
      injector_(injector) {}

CommandMap::~CommandMap() {
    // The listeners capture a raw this, and the shared bus may outlive the map, so they must be
    // gone before it is.
    unmapEvents();
}

std::vector<CommandMap::Binding>::iterator CommandMap::find(const std::string& eventType, ClassRef commandClass,
                                                            ClassRef eventClass) {
    return std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.eventType == eventType && b.commandClass == commandClass && b.eventClass == eventClass;
    });
}

bool CommandMap::hasEventCommand(const std::string& eventType, ClassRef commandClass, ClassRef eventClass) const {
    return std::any_of(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
        return b.eventType == eventType && b.commandClass == commandClass && b.eventClass == eventClass;
    });
}

bool CommandMap::mapEvent(const std::string& eventType, ClassRef commandClass, ClassRef eventClass, bool oneShot) {
    // oneShot is not part of the identity: a triple bound as permanent cannot be bound again as
    // one-shot until it is unmapped.
    if (!commandClass.canCreate() || find(eventType, commandClass, eventClass) != bindings_.end()) return false;
    // The triple is captured by value, because positions in bindings_ shift as bindings are added
    // and erased.
    auto listener =
        bus_->addEventListener(eventType, [this, eventType, commandClass, eventClass, oneShot](events::Event& e) {
            route(e, eventType, commandClass, eventClass, oneShot);
        });
    bindings_.push_back(Binding{eventType, commandClass, eventClass, oneShot, listener});
    return true;
}

bool CommandMap::unmapEvent(const std::string& eventType, ClassRef commandClass, ClassRef eventClass) {
    auto it = find(eventType, commandClass, eventClass);
    if (it == bindings_.end()) return false;
    bus_->removeEventListener(it->listener);
    bindings_.erase(it);
    return true;
}

void CommandMap::unmapEvents() {
    for (const auto& b : bindings_)
        bus_->removeEventListener(b.listener);
    bindings_.clear();
}

void CommandMap::route(events::Event& event, const std::string& eventType, ClassRef commandClass, ClassRef eventClass,
                       bool oneShot) {
    if (eventClass && !eventClass.isEvent(event)) return;
    // Unbinding comes before execute, so the command can map the same triple again from within its
    // own run. An event rejected by the class test above does not use up the binding.
    if (oneShot) unmapEvent(eventType, commandClass, eventClass);
    auto command = std::dynamic_pointer_cast<Command>(commandClass.create());
    if (!command) return;
    // Shares ownership of the event, so a detained command can still read it after the dispatch.
    // It is null when no shared_ptr owns the event.
    command->event = event.weak_from_this().lock();
    injector_.injectInto(*command);
    command->execute();
}

void CommandMap::detain(std::shared_ptr<Command> command) {
    // std::move is just a cast here; the pointer leaves command inside the assignment, after the
    // key has been read from it.
    if (command) detained_[command.get()] = std::move(command);
}

void CommandMap::release(const Command* command) {
    auto it = detained_.find(command);
    if (it == detained_.end()) return;
    // A command may release itself from one of its own methods, so the reference goes to the pool
    // instead of being dropped here.
    released_.hold(std::move(it->second));
    detained_.erase(it);
}

bool CommandMap::isDetained(const Command* command) const {
    return detained_.count(command) > 0;
}

}  // namespace platform::mvc
