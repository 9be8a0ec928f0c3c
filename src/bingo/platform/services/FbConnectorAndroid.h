#pragma once

#include "bingo/device/classes/FBConnectorAir.h"

namespace bingo {

// The connector the injector makes for FBConnectorAir: once the social sign-in succeeded it
// fetches the friends lists into the player, and the invite request whose data names a popup
// (the friends selector) opens that popup instead of the network's own dialog.
class FbConnectorAndroid : public FBConnectorAir {
public:
    static constexpr const char* VIRAL_INVITE = "14";

    void connect(const std::string& appId) override;
    void cleanUp() override;

protected:
    void postRequest(const core::EventVOViralPost& post) override;

private:
    platform::events::ListenerId _signedInListener = 0;
};

}  // namespace bingo
