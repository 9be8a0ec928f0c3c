#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "core/ns/nsGameEnvSetter.h"
#include "core/ns/nsModelSetter.h"

namespace core {

// The application parameters: built-in defaults, then the boot-up reply, then the root
// parameters of the build; later extended by the login.
class AppParams : public BaseModel, nsGameEnvSetter::Open, nsModelSetter::Open {
public:
    // The analytics backend's game id and key: build settings (16 letters and digits each),
    // set by the application root before the boot-up reply arrives.
    static inline std::string analyticsGameId = "0000000000000000";
    static inline std::string analyticsGameKey = "0000000000000000";
    // Parameters whose values the log shows only masked.
    static constexpr const char* SECRET_KEYS[] = {"flox_id", "flox_key", "user_sig", "chartboost_sig"};

    AppParams();

    void init(nsModelSetter, const platform::Value& bootJson);
    // Without force only keys that hold a value are replaced; with force any key is set.
    void setParams(nsModelSetter, const platform::Value& values, bool force = false);

    platform::Value getParam(const std::string& key) const;   // null when absent
    platform::Value getString(const std::string& key) const;  // text, or null when absent

private:
    void updatePlayer();
    void storeInEnvironment();
    std::string maskedJson() const;

    platform::Value _data;
};

}  // namespace core
