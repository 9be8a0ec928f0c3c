#pragma once

#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The settings popup: whether it offers the back-to-lobby button.
class PopupVOSettings : public core::PopupDataVO {
public:
    explicit PopupVOSettings(bool showLobby) : _showLobby(showLobby) {}
    bool showLobby() const { return _showLobby; }

private:
    bool _showLobby;
};

}  // namespace bingo
