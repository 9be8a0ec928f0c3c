#pragma once

#include <memory>
#include <string>
#include <vector>

#include "bingo/core/view/popups/BingoBasePopup.h"
#include "core/ns/nsViewSetter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextField.h"
#include "platform/value/Value.h"

namespace bingo {

class BingoPopupMediator;

// Base of the game's popups that have a mediator of their own: the three background kinds with
// their close buttons, a share box hidden from guests, scaling about the screen centre, a
// forgiving text setter, class loading through the mediator and the opening sound.
class BingoPopup : public BingoBasePopup, protected core::nsViewSetter::Open {
public:
    static constexpr const char* LOAD_CLASS_FROM_ASSET = "BingoPopup.loadClassFromAsset";
    // The opening sound of every game popup.
    static constexpr const char* SOUND_OPEN = "12";

    bool shareChecked() const;
    void cleanUp() override;

protected:
    static constexpr int BG_TYPE_1 = 0;
    static constexpr int BG_TYPE_2 = 1;
    static constexpr int BG_TYPE_3 = 2;

    void registerShareCheck(const std::shared_ptr<platform::display::MovieClip>& clip);
    void shareCheckClickListener(platform::events::Event& event);
    void afterAnimComplete() override;
    void scalePopup(double scale);
    void hideCloseBtn();
    void addBg(int kind);
    static void setText(const std::shared_ptr<platform::display::TextField>& field, const std::string* text);
    static void setText(const std::shared_ptr<platform::display::TextField>& field, const std::string& text) {
        setText(field, &text);
    }
    void loadClasses(const std::string& assetId, const std::vector<std::string>& classNames,
                     platform::Callback callback, const platform::Value& data = platform::Value(nullptr));
    // Locale text, empty without the locale document.
    std::string msg(const std::string& id) const;
    // A named part of the display (or of the given container) as T, or null.
    template <typename T>
    static std::shared_ptr<T> part(const std::shared_ptr<platform::display::DisplayObjectContainer>& in,
                                   const std::string& name) {
        return in ? std::dynamic_pointer_cast<T>(in->getChildByName(name)) : nullptr;
    }

    std::shared_ptr<platform::display::DisplayObjectContainer> _bg;
    std::shared_ptr<platform::display::MovieClip> _shareCheck;
    bool _isGuestUser = false;

private:
    friend class BingoPopupMediator;
    void setGuestUserFlag(bool isGuest);

    platform::events::ListenerId _shareListener = 0;
};

}  // namespace bingo
