#pragma once

#include <memory>
#include <vector>

#include "bingo/view/BingoScrollbar.h"
#include "bingo/view/popups/BingoPopup.h"
#include "bingo/view/popups/profile/ProfileAchievementItem.h"
#include "bingo/vo/popups/PopupVOAchievements.h"

namespace bingo {

// The achievements as rows in a clipped, scrolled list, with a footer counting the completed
// ones. Built once its libraries are in the class pool.
class PopupAchievements : public BingoPopup {
public:
    void build();
    void cleanUp() override;

    const std::vector<std::shared_ptr<ProfileAchievementItem>>& rows() const { return _rows; }
    const std::shared_ptr<BingoScrollbar>& scrollbar() const { return _scrollbar; }
    const std::shared_ptr<platform::display::Sprite>& list() const { return _list; }

protected:
    void initAfterMediator() override;

private:
    std::vector<std::shared_ptr<ProfileAchievementItem>> _rows;
    std::shared_ptr<platform::display::Sprite> _list;
    std::shared_ptr<BingoScrollbar> _scrollbar;
    bool _built = false;
};

}  // namespace bingo
