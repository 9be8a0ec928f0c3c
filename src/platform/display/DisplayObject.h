#pragma once

#include <memory>
#include <string>

#include "platform/events/EventDispatcher.h"

namespace platform::display {

class DisplayObjectContainer;
class Stage;

// A node of the display tree. Events dispatched on it travel the tree: a capture phase from the
// stage (or the topmost ancestor) down to the parent, the target, and for bubbling events a
// bubbling phase back up.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }

    bool dispatchEvent(const events::EventPtr& event) override;

protected:
    friend class DisplayObjectContainer;
    virtual void setStageRecursive(Stage* stage) { stage_ = stage; }

    Stage* stage_ = nullptr;

private:
    std::string name_;
    DisplayObjectContainer* parent_ = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform::display
