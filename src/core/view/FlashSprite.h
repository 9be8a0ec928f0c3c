#pragma once

#include <exception>
#include <string>

#include "core/interfaces/ICleanable.h"
#include "core/mvc/FrameworkLog.h"
#include "platform/display/Sprite.h"

namespace core {

// Base display container of every own view.
class FlashSprite : public platform::display::Sprite, public ICleanable {
public:
    // Removes every child and takes the sprite off its parent; the children's own cleanUp is not
    // called. The sprite stays usable as an object: isCleaned tells late callbacks to leave it.
    void cleanUp() override;
    bool isCleaned() const { return _cleaned; }
    // The class name without package: the log prefix.
    const std::string& className() const;

protected:
    template <typename... A>
    void log(const A&... values) const {
        FrameworkLog::line(FrameworkLog::prefixed(className(), {platform::Value(values)...}));
    }
    // Only error objects are logged and reported.
    void logError(const std::exception& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;
    void logError(const platform::Value& error, const platform::Value& ignored = platform::Value(nullptr),
                  unsigned severity = 2) const;

    bool _cleaned = false;

private:
    mutable std::string _className;
};

}  // namespace core
