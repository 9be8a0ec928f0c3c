/*
 * Fills the process-wide extension slots with desktop implementations and empties them again on
 * destruction. Code elsewhere reaches the extensions through those slots, so this object's
 * lifetime decides when they are available. Pushes arrive through a watcher registered on the
 * shell and are handed to the push extension along with the window's state.
 */
#include "bingo/root/DesktopDeviceServices.h"

#include <sys/utsname.h>

#include <string>

#include "bingo/root/DesktopShell.h"
#include "core/events/GameEvent.h"
#include "core/events/sfs/BingoSFSEvent.h"
#include "core/utils/HttpLoads.h"
#include "core/utils/Log.h"
#include "platform/device/CollectorClient.h"
#include "platform/device/DesktopNotifier.h"
#include "platform/device/DeviceExtension.h"
#include "platform/device/PushExtension.h"

namespace bingo {

using namespace platform::device;

namespace {

// The system's own name and release ("Linux 6.1.0-18-amd64").
std::string osVersion() {
    utsname system{};
    // uname reports failure with a non-zero result and the struct is then of no use, so a bare
    // system name stands in.
    if (uname(&system) != 0) return "Linux";
    return std::string(system.sysname) + " " + system.release;
}

}  // namespace

DesktopDeviceServices::DesktopDeviceServices(DesktopShell& shell) {
    CollectorClient::installed() = std::make_shared<CollectorClient>(core::HttpLoads::httpClient());
    DeviceExtension::Details details{.manufacturer = "Desktop",
                                     .model = "PC",
                                     .osVersion = osVersion(),
                                     .deviceName = "desktop",
                                     .diagonalInches = 15.6};
    DeviceExtension::shared() = std::make_shared<DeviceExtension>(
        details, DesktopNotifier::make([](const std::string& line) { core::Log::log("[DesktopNotifier] " + line); }));
    PushExtension::shared() = std::make_shared<PushExtension>();
    // Registered with the shell rather than on one bus, so pushes keep arriving after a reload
    // replaces the context.
    shell.watch({core::BingoSFSEvent::DEVICE_PUSH}, [this](platform::events::Event& e) { pushArrived(e); });
}

DesktopDeviceServices::~DesktopDeviceServices() {
    // Empties the slots only; an extension that someone else still holds lives on until released.
    CollectorClient::installed().reset();
    DeviceExtension::shared().reset();
    PushExtension::shared().reset();
}

void DesktopDeviceServices::minimised(bool minimised) {
    if (auto device = DeviceExtension::shared()) device->setMinimised(minimised);
}

void DesktopDeviceServices::pushArrived(platform::events::Event& e) {
    auto* event = dynamic_cast<core::GameEvent*>(&e);
    auto push = PushExtension::shared();
    // Events of another type, or without data, are dropped.
    if (!event || !event->eventData() || !push) return;
    auto device = DeviceExtension::shared();
    // The flag is true while the window is not minimised, and also when there is no device
    // extension to ask.
    push->deliver(event->eventData()->data(), !(device && device->minimised()));
}

}  // namespace bingo
