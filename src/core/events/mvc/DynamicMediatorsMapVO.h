/*
 * Carries the view and mediator pairs of one request, fixed at construction and readable while
 * this object lives.
 */
#pragma once

#include "core/bootstrap/ViewMediatorPair.h"
#include "core/vo/EventDataVO.h"

namespace core {

class DynamicMediatorsMapVO : public EventDataVO {
public:
    explicit DynamicMediatorsMapVO(ViewMediatorPairs classes) : _classes(std::move(classes)) {}

    const ViewMediatorPairs& classes() const { return _classes; }

private:
    ViewMediatorPairs _classes;
};

}  // namespace core
