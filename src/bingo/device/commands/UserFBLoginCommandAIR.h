#pragma once

#include <cstdint>
#include <memory>

#include "core/commands/login/UserFBLoginCommand.h"
#include "core/ns/nsGameEnvSetter.h"
#include "platform/value/Value.h"

namespace bingo {

class FBConnectorAir;

// The device layer of the Facebook login: signs in to the social network through the connector,
// then logs in to the game with the session's user id and token. A sign-in that fails, or that
// has not answered in SIGN_IN_TIMEOUT_MS, falls back to the guest login for this session; the
// stored login type stays "fb" for the next start.
class UserFBLoginCommandAIR : public core::UserFBLoginCommand, protected core::nsGameEnvSetter::Open {
public:
    static constexpr std::int64_t SIGN_IN_TIMEOUT_MS = 240000;

    void execute() override;
    void release() override;

protected:
    void getUrlParams(platform::net::HttpFields& vars) override;

    std::shared_ptr<FBConnectorAir> _fbConnector;
    platform::Value _fbSessionInfo;

private:
    void loginSuccess(const platform::Value& session);
    void loginFail();
    void stopWaiting();

    platform::events::ListenerId _successListener = 0, _failListener = 0;
    std::uint64_t _timeout = 0;
    bool _answered = false;
};

}  // namespace bingo
