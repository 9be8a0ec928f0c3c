#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/view/FlashSprite.h"
#include "platform/display/MovieClip.h"

namespace bingo {

class FacebookService;

// One cell of the friends grid: the friend's name, picture and check box (frame 1 unticked,
// frame 2 ticked). A click anywhere on the cell flips the box and tells the record's toggle.
class FriendDisplaySlot : public core::FlashSprite {
public:
    struct Record {
        std::string name;
        std::string id;
        std::string url;
        std::function<void(int frame)> toggle;
    };
    static constexpr double PICTURE_SIZE = 100;
    static constexpr double PICTURE_X = 80;
    static constexpr double PICTURE_Y = 5;

    FriendDisplaySlot(std::shared_ptr<platform::display::DisplayObjectContainer> art, std::optional<Record> record,
                      const std::shared_ptr<FacebookService>& network = nullptr);

    void select(int frame);
    bool isSelected() const;
    bool empty() const { return !_record; }
    std::string id() const { return _record ? _record->id : std::string(); }
    const std::shared_ptr<platform::display::DisplayObjectContainer>& art() const { return _art; }
    void cleanUp() override;

private:
    void addPicture(const std::string& url);

    std::shared_ptr<platform::display::DisplayObjectContainer> _art;
    std::optional<Record> _record;
    std::shared_ptr<platform::display::MovieClip> _checkBox;
    platform::events::ListenerId _clickListener = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace bingo
