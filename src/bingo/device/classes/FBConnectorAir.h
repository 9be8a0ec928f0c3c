#pragma once

#include <memory>
#include <string>

#include "core/services/social/FBConnectorBase.h"

namespace bingo {

class FacebookAdapter;

// Between the game and the Facebook service: opens the social session for the Facebook login
// (answering with UserLoginEvent.FB_APP_LOGIN_SUCCESS and its session record, or
// FB_APP_LOGIN_FAIL) and, from its connect on, turns ViralPostEvent.POST requests into feed
// posts, invites, gift requests and action posts built from the settings' virality records.
class FBConnectorAir : public core::FBConnectorBase {
public:
    void postConstruct() override;

    bool isSupported() const override;
    void connect(const std::string& appId) override;
    void onSessionOpened(bool ok, bool userCancelled = false, const std::string& error = "");
    std::string getFacebookToken() const;
    platform::Value getUserData() const;
    void sendViral(const std::string& viralId, const platform::Value& callback = {},
                   const platform::Value& modifier = {}, const platform::Value& data = {}) override;
    void cleanUp() override;

    bool listening() const { return _postListener != 0; }

protected:
    virtual void userGet();
    // A post request off the bus: counted, then sent.
    virtual void postRequest(const core::EventVOViralPost& post);
    void buildAndSend(const std::string& viralId, const platform::Value& callback, const platform::Value& modifier,
                      const platform::Value& data);

    std::shared_ptr<FacebookAdapter> _fbAdapter;

private:
    platform::events::ListenerId _postListener = 0;
};

}  // namespace bingo
