#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "bingo/vo/popups/PopupVOAchievementsItem.h"
#include "bingo/vo/popups/VOValue.h"
#include "core/vo/popup/PopupDataVO.h"

namespace bingo {

// The achievements popup. Nothing supplies real achievements yet, so it holds SAMPLE_ROWS
// random sample rows.
class PopupVOAchievements : public core::PopupDataVO {
public:
    static constexpr int SAMPLE_ROWS = 20;
    // Uniform numbers from 0 (included) to 1.
    using Random = std::function<double()>;

    explicit PopupVOAchievements(Random random = {});

    const std::vector<std::shared_ptr<PopupVOAchievementsItem>>& list() const { return _list; }
    int completedCount() const { return _completedCount; }

protected:
    void listFields(Fields& fields) const override {
        PopupDataVO::listFields(fields);
        fields.emplace_back("list", voValue(_list));
        fields.emplace_back("completedCount", _completedCount);
    }

private:
    std::vector<std::shared_ptr<PopupVOAchievementsItem>> _list;
    int _completedCount = 0;
};

}  // namespace bingo
