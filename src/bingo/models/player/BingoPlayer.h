#pragma once

#include <memory>
#include <string>

#include "bingo/models/player/BingoPlayerCore.h"
#include "bingo/models/player/collection/CollectionModel.h"

namespace bingo {

// The one player model: filled from the "User.get" reply, it keeps that reply whole for every
// other part to read and runs the login-bonus, free-tournament and carnival countdowns on the
// game timer once start-up has completed.
class BingoPlayer : public BingoPlayerCore {
public:
    // The social network's public picture address that picUrl and the gift senders' pictures
    // start with, read from the application parameters.
    static constexpr const char* GRAPH_URL_PARAM = "social_graph_url";

    void initData(core::nsModelSetter, const platform::Value& data);
    void initCollections(core::nsModelSetter);
    const std::shared_ptr<CollectionModel>& collections() const { return collections_; }

    // The gift group of a reward type ("1", "3" or "4"), or undefined.
    platform::Value getGifts(const std::string& type) const { return gifts_.get(type); }
    int getGiftsCount() const;
    void clearGifts(core::nsModelSetter, const std::string& type);

    void clearSalesData(core::nsModelSetter) { userData_.remove("popup_data"); }
    std::string picUrl() const;
    int isEuUser() const { return euData_.isNullish() ? 0 : euData_.get("is_eu").toInt(); }
    std::string euUserHash() const;

    void timerListener(core::GameEvent& event) override;
    void cleanUp() override;

private:
    void buildGiftGroups();
    std::string graphUrl() const;
    std::string rewardName(const std::string& type) const;
    // The carnival week ran out: the balloon collection starts again here at once, and the back
    // end, which keeps the week, tells the time of the next one.
    void carnivalWeekEnded();

    std::shared_ptr<CollectionModel> collections_;
    platform::events::ListenerId preloaderListener_ = 0;
    // Lets a late answer find out that this model is gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace bingo
