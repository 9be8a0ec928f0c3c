/*
 * Decides how a session logs in, either from the remembered login type or from an overlay with two
 * buttons. Both ways end in Steps::login, which records the choice, obtains the advertising id and
 * then dispatches the login event. That id may arrive later through a callback, so the work is
 * held in a small copyable struct that needs nothing from the command.
 */
#include "bingo/platform/commands/UserAskToLoginCommandAir.h"

#include "bingo/bootstrap/RegisteredClass.h"
#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/bootstrap/StartupServices.h"
#include "bingo/device/services/AdvertisingIdSource.h"
#include "bingo/device/view/PopupLoginOptions.h"
#include "bingo/events/UserAnalyticsEvent.h"
#include "bingo/models/AppMemory.h"
#include "bingo/root/BingoAirSettings.h"
#include "core/GameEnvironment.h"
#include "core/data/LocalSavedData.h"
#include "core/events/UserLoginEvent.h"
#include "core/mvc/BaseService.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/events/EventDispatcher.h"
#include "platform/host/Host.h"
#include "platform/mvc/Injector.h"

namespace bingo {

using core::LocalSavedData;
using platform::Value;

// The login steps outlive the command: they hold the bus and the injector, not the command.
struct UserAskToLoginCommandAir::Steps : core::nsGameEnvSetter::Open {
    // The bus is held strongly so a late callback can still dispatch; the injector is held weakly,
    // so pending steps do not keep it alive.
    std::shared_ptr<platform::events::EventDispatcher> bus;
    std::weak_ptr<platform::mvc::Injector> injector;

    void analytics(const char* type, const std::string& value) const {
        bus->dispatchEvent(std::make_shared<UserAnalyticsEvent>(type, value));
    }

    void login(const std::string& type) const {
        const std::string eventType = type == LocalSavedData::VAL_LOGIN_TYPE_FB ? core::UserLoginEvent::DO_FB_LOGIN
                                                                                : core::UserLoginEvent::DO_GUEST_LOGIN;
        if (auto env = core::GameEnvironment::current()) env->setValue(nsGameEnvSetterKey(), "user_type", Value(type));
        auto live = injector.lock();
        // Once the injector has gone, the choice is neither stored nor followed by a login event.
        if (!live) return;
        if (auto store = live->getInstance<LocalSavedData>()) {
            store->data().set(LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE, type);
            store->flush();
        }
        // A local copy lets the callback capture the bus itself. Capturing this would tie it to a
        // Steps object that may be a local variable of a finished function.
        auto bus = this->bus;
        auto deliver = [bus, eventType](const std::string& id) {
            if (auto env = core::GameEnvironment::current())
                env->setValue(Steps::nsGameEnvSetterKey(), "adid_idfa", Value(id));
            bus->dispatchEvent(std::make_shared<core::UserLoginEvent>(eventType));
        };
        // Asks for the service through its start-up name; a result that is no AdvertisingIdSource
        // takes the fallback below, so the login goes ahead either way.
        auto source = std::dynamic_pointer_cast<AdvertisingIdSource>(
            StartupServices::start(*live, StartupClassNames::ANEServiceAdjust));
        if (source)
            source->getAdIdOrIdfa(deliver);
        else
            deliver(AdvertisingIdSource::NOT_SUPPORTED);
    }
};

void UserAskToLoginCommandAir::execute() {
    // The empty braces initialise the base class; the other two values fill bus and injector.
    Steps steps{{}, eventDispatcher(), injector()};
    auto store = getInjectedInstance<LocalSavedData>();
    Value data = store ? store->data() : Value::object();
    Value stored = data.get(LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE);
    const auto& link = AppMemory::of(injector())->launchLink;
    // Only a stored guest choice is forgotten for such a link; a stored Facebook login still goes
    // through automatically.
    if (link && link->find(canvasHost) != std::string::npos &&
        stored.looseEquals(Value(LocalSavedData::VAL_LOGIN_TYPE_GUEST))) {
        data.remove(LocalSavedData::KEY_PAST_SESSION_LOGIN_TYPE);
        if (store) store->flush();
        // Cleared along with the saved entry, so the test below leads to the overlay.
        stored = Value();
    }
    if (!stored.isNullish()) {
        // Overrides even a stored Facebook type, and login then saves guest in its place.
        if (BingoAirSettings::ALWAYS_GUEST) {
            steps.login(LocalSavedData::VAL_LOGIN_TYPE_GUEST);
        } else if (stored.toString() == LocalSavedData::VAL_LOGIN_TYPE_FB) {
            steps.analytics(UserAnalyticsEvent::EVENT_LOGIN, "Auto_Facebook");
            steps.login(LocalSavedData::VAL_LOGIN_TYPE_FB);
        } else {
            steps.analytics(UserAnalyticsEvent::EVENT_LOGIN, "Auto_Guest");
            steps.login(LocalSavedData::VAL_LOGIN_TYPE_GUEST);
        }
    } else {
        showLoginOptions();
    }
    UserAskToLoginCommand::execute();
}

void UserAskToLoginCommandAir::showLoginOptions() {
    Steps steps{{}, eventDispatcher(), injector()};
    steps.analytics(UserAnalyticsEvent::SCREEN_LOGIN_OPTION, "");
    auto overlay = std::make_shared<PopupLoginOptions>();
    auto splash = getInjectedInstance<platform::display::DisplayObject>("splashScreen");
    if (splash && splash->parent()) splash->parent()->addChild(overlay);
    // The listeners are kept by the overlay itself, so a strong pointer in them would form a cycle
    // and the overlay would never be freed.
    std::weak_ptr<PopupLoginOptions> weak = overlay;
    auto chosen = [steps, weak](const char* value, const std::string& type) {
        return [steps, weak, value, type](platform::events::Event&) {
            auto live = weak.lock();
            // After the first click the overlay is invisible, which makes this test reject a
            // second click before the deferred cleanup runs.
            if (!live || live->isCleaned() || !live->visible()) return;
            steps.analytics(UserAnalyticsEvent::EVENT_LOGIN, value);
            // Taken down on the next turn: the overlay is still dispatching this click.
            if (auto* host = platform::host::Host::current())
                host->defer([live] { live->cleanUp(); });
            else
                live->cleanUp();
            live->setVisible(false);
            live->setMouseChildren(false);
            steps.login(type);
        };
    };
    overlay->addEventListener(PopupLoginOptions::CLICK_FB, chosen("Facebook", LocalSavedData::VAL_LOGIN_TYPE_FB));
    overlay->addEventListener(PopupLoginOptions::CLICK_GUEST, chosen("Guest", LocalSavedData::VAL_LOGIN_TYPE_GUEST));
    // Called after the listeners are in place, so no choice can be raised before someone listens.
    overlay->init();
}

}  // namespace bingo
