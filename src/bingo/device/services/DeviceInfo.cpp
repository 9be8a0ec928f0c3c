/*
 * Keeps the opener and the single extension context in function-local statics, which are created
 * on first use; the constructor opens the context and read() passes selectors to it.
 */
#include "bingo/device/services/DeviceInfo.h"

#include <stdexcept>

namespace bingo {

DeviceInfo::Opener& DeviceInfo::opener() {
    static Opener open;
    return open;
}

std::unique_ptr<DeviceInfo::Extension>& DeviceInfo::context() {
    static std::unique_ptr<Extension> extension;
    return extension;
}

void DeviceInfo::setOpener(Opener open) {
    opener() = std::move(open);
}

void DeviceInfo::closeContext() {
    context().reset();
    _opened = false;
}

DeviceInfo::DeviceInfo() {
    if (_opened) return;
    // Set even when there is no opener or it returns null, so an opener set later takes effect
    // only after closeContext() has cleared the flag.
    _opened = true;
    if (opener()) context() = opener()();
    if (context()) context()->initMe();
}

std::string DeviceInfo::read(int selector) {
    if (!context()) throw std::runtime_error("the device-information extension is not available");
    return context()->showMe(selector);
}

}  // namespace bingo
