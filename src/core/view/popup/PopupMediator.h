#pragma once

#include <memory>
#include <string>

#include "core/mvc/BaseMediator.h"
#include "core/ns/nsTorvik.h"
#include "core/ns/nsViewSetter.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/view/popup/Popup.h"

namespace core {

// Hands its popup the class pool, the locale texts and an injector lookup, after which the popup
// builds its content.
class PopupMediator : public BaseMediator, nsTorvik::Open, nsViewSetter::Open {
public:
    void injectFields(platform::mvc::Injector& injector) override;
    void onRegister() override;
    void cleanUp() override;

protected:
    void setDisplay(const std::string& key);

    std::shared_ptr<AssetsClassPool> assetsClassPool;
    std::shared_ptr<Popup> _popup;
};

}  // namespace core
