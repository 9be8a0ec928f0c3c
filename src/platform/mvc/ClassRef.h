#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "platform/mvc/ClassInfo.h"

namespace platform::mvc {

// A handle to a class known to the registry, or null: what the source language passes around as
// a class value. Equal handles name the same class.
class ClassRef {
public:
    ClassRef() = default;
    explicit ClassRef(const ClassInfo* info) : info_(info) {}

    template <typename T>
    static ClassRef of();

    explicit operator bool() const { return info_ != nullptr; }
    bool operator==(const ClassRef& other) const { return info_ == other.info_; }

    // The qualified name ("com.torvik.bingo.commands.app::CmdBackKeyHandler") when registered,
    // otherwise the C++ name; empty for null.
    const std::string& name() const;
    // The name after its last "::".
    std::string shortName() const;
    std::type_index type() const;
    const ClassInfo* info() const { return info_; }

    // A new object of the class, not injected; null when it cannot be made.
    std::shared_ptr<NativeObject> create() const;
    bool canCreate() const { return info_ && info_->create; }
    bool isEvent(const events::Event& event) const { return info_ && info_->isEvent && info_->isEvent(event); }

private:
    const ClassInfo* info_ = nullptr;
};

}  // namespace platform::mvc

#include "platform/mvc/ClassRegistry.h"
