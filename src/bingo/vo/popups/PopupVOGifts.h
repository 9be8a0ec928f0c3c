#pragma once

#include <memory>
#include <vector>

#include "bingo/vo/popups/PopupVOGiftsAccept.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The gifts popup: one group per reward type, filled by the popup's mediator.
class PopupVOGifts : public core::PopupDataVO {
public:
    const std::vector<std::shared_ptr<PopupVOGiftsAccept>>& listToAccept() const { return _listToAccept; }
    void pushToAcceptList(core::nsVOSetter, std::shared_ptr<PopupVOGiftsAccept> group) {
        _listToAccept.push_back(std::move(group));
    }

private:
    std::vector<std::shared_ptr<PopupVOGiftsAccept>> _listToAccept;
};

}  // namespace bingo
