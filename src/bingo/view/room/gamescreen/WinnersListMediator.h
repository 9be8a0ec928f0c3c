#pragma once

#include <memory>
#include <string>

#include "bingo/core/view/BingoMediator.h"
#include "bingo/view/room/gamescreen/WinnersListView.h"

namespace bingo {

// Adds every winner of the round to the winners list, with a picture from an allowed place only.
class WinnersListMediator : public BingoMediator {
public:
    // Application parameter: the hosts, separated by commas, that players' pictures may come from
    // besides the social network's picture host.
    static constexpr const char* PIC_HOSTS_PARAM = "usr_pic_hosts";

    void onRegister() override;
    void cleanUp() override;

protected:
    std::string pictureOf(const platform::Value& winner) const;

    std::shared_ptr<WinnersListView> _winners;

private:
    platform::events::ListenerId _winnerListener = 0;
};

}  // namespace bingo
