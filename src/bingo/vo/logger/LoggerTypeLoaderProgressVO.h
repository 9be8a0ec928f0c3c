/*
 * Carries a required loading stage and an optional extra value.
 */
#pragma once

#include "bingo/vo/logger/LoggerEventVO.h"

namespace bingo {

class LoggerTypeLoaderProgressVO : public LoggerEventVO {
public:
    // Without a second argument progressData is a null Value, and listFields still appends it
    // under its key.
    explicit LoggerTypeLoaderProgressVO(std::string progressStage,
                                        platform::Value progressData = platform::Value(nullptr))
        : progressStage(std::move(progressStage)),
          progressData(std::move(progressData)) {}

    std::optional<std::string> progressStage;
    platform::Value progressData = platform::Value(nullptr);

protected:
    void listFields(Fields& fields) const override;
};

}  // namespace bingo
