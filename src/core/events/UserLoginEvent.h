/*
 * Names the login messages and passes their type and payload straight to GameEvent, adding no
 * state of its own.
 */
#pragma once

#include <string>

#include "core/events/GameEvent.h"

namespace core {

// The login flow's requests and notices.
class UserLoginEvent : public GameEvent {
public:
    static constexpr const char* ASK_TO_CHOOSE = "UserLoginEvent.askToChoose";
    static constexpr const char* DO_GUEST_LOGIN = "UserLoginEvent.doGuestLogin";
    static constexpr const char* DO_FB_LOGIN = "UserLoginEvent.doFBLogin";
    static constexpr const char* LOGIN_COMPLETE = "UserLoginEvent.loginComplete";
    static constexpr const char* FB_APP_LOGIN_SUCCESS = "UserLoginEvent.fbAppLoginSuccess";
    static constexpr const char* FB_APP_LOGIN_FAIL = "UserLoginEvent.fbAppLoginFail";
    static constexpr const char* FB_CONNECT_CLICK = "UserLoginEvent.fbConnectClick";
    static constexpr const char* FB_DIS_CONNECT_CLICK = "UserLoginEvent.fbDisConnectClick";

    // The type is not checked against the constants above. With data left out, as in
    // UserLoginEvent(LOGIN_COMPLETE), listeners still get a payload: an EventDataVO wrapping null.
    explicit UserLoginEvent(std::string type, const platform::Value& data = platform::Value(nullptr),
                            bool bubbles = false, bool cancelable = false)
        : GameEvent(std::move(type), data, bubbles, cancelable) {}
};

}  // namespace core
