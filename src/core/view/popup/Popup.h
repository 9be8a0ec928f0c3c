#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/classes/gamesettings/LocaleXML.h"
#include "core/mvc/BaseView.h"
#include "core/ns/nsTorvik.h"
#include "core/ns/nsVOSetter.h"
#include "core/ns/nsViewSetter.h"
#include "core/services/assetsloader/AssetsClassPool.h"
#include "core/vo/popup/PopupDataVO.h"
#include "platform/display/Shape.h"
#include "platform/mvc/ClassRef.h"

namespace core {

// Base of every dialog: a dimming overlay under the popup's art, the status from built to
// closed, and the close notification the popup controller waits for.
class Popup : public BaseView {
public:
    // Sent on the popup itself when it has been cleaned up.
    static constexpr const char* CLOSE_NOTIFICATION = "Popup.closeNotification";
    using InjectedLookup = std::function<std::shared_ptr<void>(platform::mvc::ClassRef, const std::string&)>;

    static constexpr unsigned STATUS_NOT_INITED = 0;
    static constexpr unsigned STATUS_DISPLAY_LOADED = 2;
    static constexpr unsigned STATUS_PLAYING_TWEEN = 5;
    static constexpr unsigned STATUS_ON_STAGE = 6;
    static constexpr unsigned STATUS_CLOSING = 7;
    static constexpr unsigned STATUS_CLOSED = 8;

    explicit Popup(bool modal = true);

    void setClassPool(nsTorvik, std::shared_ptr<AssetsClassPool> pool) { _classPool = std::move(pool); }
    virtual void setVO(nsVOSetter, std::shared_ptr<PopupDataVO> vo) { _vo = std::move(vo); }
    virtual void setDisplay(nsViewSetter, const platform::art::ArtClassPtr& displayClass);
    virtual void setAsset(nsViewSetter, platform::display::DisplayObjectPtr display);
    void initAfterMediatorRegister(nsTorvik, std::shared_ptr<LocaleXML> localeXML, InjectedLookup lookup);
    // The popup's operation of that name, called by the create command right after building;
    // false when the popup has none.
    virtual bool callPostConstruct(const std::string& operation, const platform::Value& params);

    virtual void show();
    virtual void close();
    void cleanUp() override;

    bool nonStrictModal() const { return _nonStrictModal; }
    bool strictModal() const { return _strictModal; }
    const std::shared_ptr<PopupDataVO>& vo() const { return _vo; }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& customContainer() const {
        return _customContainer;
    }
    void setContainerReady(nsTorvik, bool value) { _containerReady = value; }
    unsigned status() const { return _status; }

protected:
    void setDisplayAsset(const std::string& key);
    std::shared_ptr<void> getInjectedInstance(platform::mvc::ClassRef type, const std::string& name = "") const;
    template <typename T>
    std::shared_ptr<T> getInjectedInstance(const std::string& name = "") const {
        return std::static_pointer_cast<T>(getInjectedInstance(platform::mvc::ClassRef::of<T>(), name));
    }
    virtual void initAfterMediator() {}
    // A null display means the art never came: the popup logs it and closes itself, so that
    // the queue and the GPU layer are not held for ever.
    virtual void loadCompleteListener(platform::display::DisplayObjectPtr display,
                                      const platform::Value& data = platform::Value(nullptr));
    void afterLoadComplete() { show(); }
    void addOverlay();
    virtual void playAnim() { afterAnimComplete(); }
    virtual void afterAnimComplete();
    virtual void playCloseAnim() { cleanUp(); }
    // A display made from a class of the class pool or of the layout table.
    static platform::display::DisplayObjectPtr makeDisplay(const platform::art::ArtClassPtr& displayClass);
    static platform::display::DisplayObjectPtr makeDisplay(platform::mvc::ClassRef displayClass);

    std::shared_ptr<platform::display::DisplayObjectContainer> _display;
    std::shared_ptr<platform::display::Shape> _overlay;
    bool _modal;
    double _overlayAlpha = 0.7;
    std::shared_ptr<PopupDataVO> _vo;
    std::shared_ptr<AssetsClassPool> _classPool;
    std::shared_ptr<LocaleXML> _localeXML;
    InjectedLookup _getInjectedInstance;
    bool _containerReady = false;
    unsigned _status = STATUS_NOT_INITED;
    bool _requestedToClose = false;
    bool _strictModal = false;
    bool _nonStrictModal = false;
    std::shared_ptr<platform::display::DisplayObjectContainer> _customContainer;

private:
    void notifyClosed();
    bool _closeNotified = false;
};

}  // namespace core
