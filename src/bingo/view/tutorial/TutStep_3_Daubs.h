#pragma once

#include "bingo/view/tutorial/TutStep_3_FirstDaub.h"

namespace bingo {

// Marks time for the further daubs, as the first daub does.
class TutStep_3_Daubs : public TutStep_3_FirstDaub {};

}  // namespace bingo
