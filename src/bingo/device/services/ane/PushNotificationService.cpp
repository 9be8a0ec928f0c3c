/*
 * Claims the rewards that push notifications carry. A notification's custom data may hold a hash
 * under rwd; onNotification checks it and puts it in _waiting, and dispatchAmf sends the waiting
 * hashes to the server one at a time. The answer frees the way for the next claim in
 * claimAnswered, and feedRewardListener can turn it into a popup. Nothing is sent before the
 * preloader is complete; until then dispatchAmf tries again on a host timer.
 */
#include "bingo/device/services/ane/PushNotificationService.h"

#include <algorithm>
#include <cctype>

#include "bingo/bootstrap/StartupClassNames.h"
#include "bingo/core/models/reward/RewardData.h"
#include "bingo/device/services/RewardPopup.h"
#include "bingo/device/services/ane/DeviceServiceKeys.h"
#include "core/events/amf/AMFServerCallEvent.h"
#include "core/events/popup/PopupCreateEvent.h"
#include "core/utils/JsonHelpers.h"
#include "platform/device/DeviceNotice.h"
#include "platform/device/PushExtension.h"
#include "platform/host/Host.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PushNotificationService, bingo::StartupClassNames::PushNotificationService)

namespace bingo {

using platform::Value;
using platform::device::DeviceNotice;
using platform::device::PushExtension;

// Accepts 1 to MAX_HASH_LENGTH letters, digits, hyphens and underscores: ab-12_X passes, ab 12
// does not. The characters are read as unsigned because isalnum is undefined for negative values.
bool PushNotificationService::isRewardHash(const std::string& text) {
    return !text.empty() && text.size() <= MAX_HASH_LENGTH &&
           std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

bool PushNotificationService::isSupported() const {
    return PushExtension::shared() != nullptr;
}

void PushNotificationService::initService(const Value& params) {
    BingoANEServices::initService(params);
    if (_extension) return;
    if (!isSupported()) {
        log("Push extension not supported");
        return;
    }
    // Returns with _extension still empty, so a later initService call tests again.
    if (!PushExtension::shared()->notificationsAvailable()) {
        log("Notifications are not available!");
        return;
    }
    setupOneSignal(true);
}

void PushNotificationService::setupOneSignal(bool create) {
    if (!create) {
        if (_extension) {
            for (auto id : _extensionListeners)
                _extension->removeEventListener(id);
        }
        _extensionListeners.clear();
        _extension.reset();
        return;
    }
    _extension = PushExtension::shared();
    if (!_extension) return;
    // The extension is shared and may already be initialised, in which case just the listeners are
    // added.
    if (!_extension->initialised())
        _extension->init(DeviceServiceKeys::pushAppId, DeviceServiceKeys::pushSenderId, true);
    auto on = [this](const char* type, platform::events::Listener listener) {
        _extensionListeners.push_back(_extension->addEventListener(type, std::move(listener)));
    };
    for (const char* type : {PushExtension::NOTIFICATION_RECEIVED, PushExtension::RESUMED_FROM_NOTIFICATION}) {
        on(type, [this](platform::events::Event& e) {
            if (auto* notice = dynamic_cast<DeviceNotice*>(&e)) onNotification(notice->data);
        });
    }
    on(PushExtension::TOKEN_REGISTERED, [this](platform::events::Event&) { log("Push token registered"); });
    on(PushExtension::TOKEN_REGISTRATION_FAILED, [this](platform::events::Event& e) {
        auto* notice = dynamic_cast<DeviceNotice*>(&e);
        log("Push token registration failed", notice ? notice->data.get("errorId") : Value(),
            notice ? notice->data.get("message") : Value());
    });
    on(PushExtension::ALERT_DISMISSED, [this](platform::events::Event&) { log("Push alert dismissed"); });
}

void PushNotificationService::preloaderCompleteListener() {
    BingoANEServices::preloaderCompleteListener();
    // Opens the gate but sends nothing itself: claims that waited go out with the pending retry or
    // the next notification.
    m_canDispatchAmf = true;
}

void PushNotificationService::onNotification(const Value& notification) {
    log("Notification", notification.get("type"), notification.get("badge"), notification.get("title"));
    const Value custom = notification.get("custom");
    if (!custom.isObject() || !custom.has("rwd")) return;
    const Value rwd = custom.get("rwd");
    const std::string hash = rwd.isString() ? rwd.toString() : std::string();
    if (!isRewardHash(hash)) {
        log("Notification reward not claimed: not a reward hash");
        return;
    }
    // A notification delivered again (or opened twice) is claimed once.
    if (_claimed.count(hash) || std::find(_waiting.begin(), _waiting.end(), hash) != _waiting.end()) return;
    _waiting.push_back(hash);
    dispatchAmf();
}

void PushNotificationService::dispatchAmf() {
    if (m_canDispatchAmf && !m_amfDispatched && !_waiting.empty()) {
        m_hashVal = _waiting.front();
        _waiting.pop_front();
        // Marked as claimed before the answer is known, so a hash whose claim fails is not sent
        // again when its notification returns.
        _claimed.insert(m_hashVal);
        // Set before the dispatch: an answer that came during it would otherwise clear the flag
        // first and leave it stuck at true.
        m_amfDispatched = true;
        Value params = Value::object();
        params.set("type", "notification");
        params.set("hash", m_hashVal);
        std::weak_ptr<bool> alive = _alive;
        platform::Callback success([this, alive](const Value& response) {
            if (!alive.lock()) return;
            // Called ahead of the popup work, so the next claim does not wait for it.
            claimAnswered();
            feedRewardListener(response);
        });
        // A failed claim is not sent again; the next waiting one may go.
        platform::Callback failure([this, alive] {
            if (alive.lock()) claimAnswered();
        });
        dispatch(std::make_shared<core::AMFServerCallEvent>("Feeds.collDeviceNotiRwd", params, success, failure));
        return;
    }
    // With a claim under way claimAnswered carries on, so no timer is needed. Before the preloader
    // is complete one timer serves the whole queue: three notifications in that time start a
    // single retry, which renews itself while the gate is closed.
    if (m_canDispatchAmf || _retryScheduled || _waiting.empty()) return;
    auto* host = platform::host::Host::current();
    if (!host) return;
    _retryScheduled = true;
    std::weak_ptr<bool> alive = _alive;
    host->setTimeout(RETRY_MS, [this, alive] {
        if (!alive.lock()) return;
        _retryScheduled = false;
        dispatchAmf();
    });
}

void PushNotificationService::claimAnswered() {
    m_amfDispatched = false;
    if (!_waiting.empty()) dispatchAmf();
}

void PushNotificationService::feedRewardListener(const Value& response) {
    log("Notification reward answer", core::JsonHelpers::jsonString(response));
    if (!response.isObject()) return;
    const Value rewards = response.get("rwds");
    // Null, 0 and an empty string all mean no reward, and then no popup is shown.
    if (rewards.isNullish() || (rewards.isNumber() && rewards.toNumber() == 0) ||
        (rewards.isString() && rewards.toString().empty()))
        return;
    if (!RewardPopup::shows(response.get("show_popup"))) return;
    std::shared_ptr<RewardData> rewardData;
    // An array goes without RewardData, so the popup gets title and message alone; any other value
    // is loaded into a RewardData.
    if (!rewards.isArray()) {
        rewardData = getInjectedInstance<RewardData>();
        if (rewardData) rewardData->init(nsModelSetterKey(), rewards);
    }
    dispatch(RewardPopup::create(response.get("title"), response.get("message"), rewardData));
}

void PushNotificationService::cleanUp() {
    setupOneSignal(false);
    *_alive = false;
    BingoANEServices::cleanUp();
}

}  // namespace bingo
