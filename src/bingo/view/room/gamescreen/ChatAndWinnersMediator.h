#pragma once

#include "bingo/view/room/gamescreen/GameScreenComponentMediator.h"

namespace bingo {

// The chat and winners panel's mediator; its lists have mediators of their own.
class ChatAndWinnersMediator : public GameScreenComponentMediator {};

}  // namespace bingo
