#pragma once

#include <memory>

#include "core/view/FlashSprite.h"
#include "platform/events/EventDispatcher.h"

namespace bingo {

class BingoUtils;

// The holder of a player's picture loaded from a URL. While an issue screenshot is drawn the
// picture is out of the display, so screenshots never show player pictures.
class FbProfilePic : public core::FlashSprite {
public:
    FbProfilePic();
    ~FbProfilePic() override;

    void cleanUp() override;
    const platform::display::DisplayObjectPtr& pic() const { return _pic; }

private:
    friend class BingoUtils;
    friend class FbProfilePicAccess;
    void addPic(const platform::display::DisplayObjectPtr& picture);
    void stopListening();

    platform::display::DisplayObjectPtr _pic;
    std::weak_ptr<platform::events::EventDispatcher> _contextDisptacher;
    platform::events::ListenerId _startListener = 0, _endListener = 0;
};

}  // namespace bingo
