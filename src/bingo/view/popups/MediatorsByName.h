#pragma once

#include <vector>

#include "core/bootstrap/ViewMediatorPair.h"

namespace bingo {

// Table rows given by qualified class names. A row whose classes are not registered (their
// package is not part of this build) is left out with one log line.
class MediatorsByName {
public:
    struct Row {
        const char* view;
        const char* mediator;
    };

    static void append(core::ViewMediatorPairs& list, const std::vector<Row>& rows);
};

}  // namespace bingo
