#pragma once

#include "bingo/services/tutorial/TutorialService.h"

namespace bingo {

// The tutorial service that start-up maps; it adds nothing.
class TutorialServiceValentine : public TutorialService {};

}  // namespace bingo
