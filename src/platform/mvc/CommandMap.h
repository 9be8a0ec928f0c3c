#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "platform/mvc/ClassRef.h"
#include "platform/mvc/ReleasePool.h"

namespace platform::mvc {

class Command;
class Injector;

// Binds event types on the bus to command classes. For each matching event a fresh command is
// made, given the event, filled by the injector and executed, all inside the dispatch. A binding
// is the triple (event type, command class, event class); a null event class matches every
// event, another one only events of that class or derived from it.
class CommandMap {
public:
    CommandMap(std::shared_ptr<events::EventDispatcher> bus, Injector& injector);
    ~CommandMap();
    CommandMap(const CommandMap&) = delete;
    CommandMap& operator=(const CommandMap&) = delete;

    // False when the triple is already bound or the command class cannot be made.
    bool mapEvent(const std::string& eventType, ClassRef commandClass, ClassRef eventClass = {}, bool oneShot = false);
    bool unmapEvent(const std::string& eventType, ClassRef commandClass, ClassRef eventClass = {});
    void unmapEvents();
    bool hasEventCommand(const std::string& eventType, ClassRef commandClass, ClassRef eventClass = {}) const;

    // Keeps a command alive beyond its execute until release.
    void detain(std::shared_ptr<Command> command);
    void release(const Command* command);
    bool isDetained(const Command* command) const;
    // The commands alive beyond their execute: a count that keeps growing is a command that
    // never ends.
    std::size_t detainedCount() const { return detained_.size(); }

private:
    struct Binding {
        std::string eventType;
        ClassRef commandClass;
        ClassRef eventClass;
        bool oneShot;
        events::ListenerId listener;
    };

    std::vector<Binding>::iterator find(const std::string& eventType, ClassRef commandClass, ClassRef eventClass);
    void route(events::Event& event, const std::string& eventType, ClassRef commandClass, ClassRef eventClass,
               bool oneShot);

    std::shared_ptr<events::EventDispatcher> bus_;
    Injector& injector_;
    std::vector<Binding> bindings_;
    std::map<const Command*, std::shared_ptr<Command>> detained_;
    ReleasePool released_;
};

}  // namespace platform::mvc
