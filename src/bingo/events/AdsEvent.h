/*
 * Adds the ad request types to BingoEvent and inherits its constructors, so the payload is passed
 * on unchanged.
 */
#pragma once

#include "bingo/events/BingoEvent.h"

namespace bingo {

class AdsEvent : public BingoEvent {
public:
    static constexpr const char* TRIGGER_AD = "AdsEvent.triggerAd";
    static constexpr const char* SHOW_AD = "AdsEvent.showAd";
    static constexpr const char* CHARTBOOST_VIDEO = "AdsEvent.chartboostVideo";
    // ANEServiceChartboost reads "callback" and "adData.location" from the payload; an empty
    // location is answered with false.
    static constexpr const char* CHARTBOOST_REWARDED_VIDEO = "AdsEvent.chartboostRewardedVideo";
    static constexpr const char* CHARTBOOST_STATIC = "AdsEvent.chartboostStatic";
    static constexpr const char* CHARTBOOST_MORE_APPS = "AdsEvent.chartboostMoreApps";
    static constexpr const char* ADMOB_STATIC = "AdsEvent.admobstatic";
    static constexpr const char* ADMOB_VIDEO = "AdsEvent.admobvideo";

    using BingoEvent::BingoEvent;
};

}  // namespace bingo
