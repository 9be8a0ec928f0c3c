#pragma once

#include <string>

#include "core/mvc/BaseModel.h"
#include "core/ns/nsModelSetter.h"

namespace core {

// The framework's player identity, set by the application parameters and the login; the game's
// player model extends it.
class GamePlayer : public BaseModel {
public:
    const std::string& id() const { return _id; }
    const std::string& userSignature() const { return _userSignature; }
    bool isGuest() const { return _isGuest; }
    virtual std::string name() const { return ""; }
    // The id used in social links.
    const std::string& idForFreed() const { return _id; }
    virtual platform::Value hashObj() const { return platform::Value::object(); }

    void setId(nsModelSetter, const std::string& id) { _id = id; }
    void setUserSignature(nsModelSetter, const std::string& signature) { _userSignature = signature; }
    void setGuestMode(nsModelSetter, bool isGuest) { _isGuest = isGuest; }

protected:
    std::string _id;
    std::string _userSignature;
    bool _isGuest = false;
};

}  // namespace core
