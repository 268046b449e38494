#pragma once

// The events of the bus. The ids are fixed: they group the events by who sends them (the screens,
// the economy, the daily tasks) and must not be renumbered.
enum class EventType {
    LoadingFinish = 0,
    ChangeLerpLv = 1,
    UpLv = 2,
    UpdatePlayerName = 3,
    UpdatePlayerHead = 4,
    UpdatePlayerRank = 5,
    UpdatePlayerTitle = 6,
    FinishAchievement = 7,

    UnlockCompany = 1001,
    UpdateGold = 1002,
    FinishTarget = 1003,
    WatchedAd = 1004,
    Invest = 1005,
    PartySuccess = 1006,
    ClickCompany = 1007,
    BuyCompany = 1008,
    WinGame = 1009,
    FinishDailyTask = 1010,

    TaskOpenExpress = 2000,
    TaskFinishTarget = 2001,
    TaskFinishInvest = 2002,
    TaskFinishIncome = 2003,
    TaskRewardCityGold = 2004,
    TaskCompanyLevelUp = 2005,
    TaskRewardRandom = 2006,
    TaskActivationDoubleSpeed = 2007,
    TaskPartySuccess = 2008,
    TaskSignIn = 2009,
    ShowGuide = 2010,
    ChangeAccelerate = 2011,
};

// The enumeration name ("UpLv"), as the bus's messages show it; "Unknown" for a value outside the list.
const char* EventTypeName(EventType eventType);
