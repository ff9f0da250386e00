// The simplified Chinese column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

const std::array<const char*, LocalisationManager::TEXT_COUNT> kChineseSimplified = {
    // m_strSettings
    "设置",
    // m_strCredits
    "鸣谢",
    // m_strReset
    "重置",
    // m_strResetGame
    "重置游戏？",
    // m_strLoseProgress
    "你将失去所有游戏进度！",
    // m_strGameReset
    "游戏已重置",
    // m_strCustomisation
    "装扮",
    // m_strLevel
    "等级",
    // m_strHairstyle
    "发型",
    // m_strEyewear
    "眼镜",
    // m_strCostume
    "服装",
    // m_strRestore
    "恢复",
    // m_strLoc1Title
    "沙发马铃薯",
    // m_strLoc2Title
    "调皮厨师",
    // m_strLoc3Title
    "亲爱的食客",
    // m_strLoc4Title
    "小小洒水员",
    // m_strTut1TapBattery
    "点击“电池”来移动“电荷”",
    // m_strTut2TapBattery
    "点击电池查看影响范围",
    // m_strObjective1
    "收集3颗金星",
    // m_strObjective2
    "收集3颗彩色星",
    // m_strObjective3
    "限时内收集所有星星",
    // m_strGameLost
    "游戏失败",
    // m_strPopupQuitGame
    "确定要退出游戏吗？",
    // m_strPopupTutComplete
    "恭喜！你已成功完成所有教程",
    // m_strPopupUniteCouple
    "现在解开这对情侣，让他们团聚吧！",
    // m_strPopupNewLocation
    "新地点已开放！",
    // m_strPopupFinishLevels
    "要解锁此地点，请先完成之前的所有关卡",
    // m_strPopupMoreLevels
    "此物品需要更多关卡才能解锁！",
    // m_strPopupPhotoAchieve
    "恭喜！你收集到一张照片并解锁了一项成就",
    // m_strPopupSpinsCollected
    "已获得转盘次数，可随时转动转盘！",
    // m_strTipUseSpinwheel
    "转动转盘赢取提示",
    // m_strTipCustomUnlock
    "发型、眼镜和服装随等级解锁",
    // m_strTipHintSolve
    "提示可以解开谜题而不损失生命",
    // m_strTipSpinToSpin
    "转动转盘赢取更多次数",
    // m_strTipTrophy
    "以3星通过3种模式赢得奖杯",
    // m_strTipHiddenPhoto
    "收集隐藏的照片以解锁成就",
    // m_strTipExtraCharge
    "额外电量可让没电的电池复活",
    // m_strTipSpinCharge
    "转动转盘获得电池电量",
    // m_strTimeToNextSpin
    "距下次转动",
    // m_strUnderConstruction
    "建设中",
    // m_strWatchVideo
    "观看视频广告以继续游戏。",
    // m_strDeathString
    "哎呀……线拉得太长了！",
    // m_strDeathInsulator
    "哎呀……你碰到了绝缘体！",
    // m_strDeathLone
    "哎呀……孤立电荷抓住了你！",
    // m_strVideoHints
    "观看视频广告获得一次提示",
    // m_strVideoCharge
    "观看视频广告获得一次电池充电",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "请为我们的游戏评分，帮助我们做得更好",
    // m_strTutAttractTitle
    "吸引定律",
    // m_strTutAttractDesc
    "异性相吸",
    // m_strTutRepelTitle
    "排斥定律",
    // m_strTutRepelDesc
    "同性相斥",
    // m_strTutRegion
    "电池有各自的影响范围",
    // m_strTutInsulator
    "避开绝缘体",
    // m_strTutBattery
    "点击次数有限的电池",
    // m_strTutConductor
    "导体让电荷移动得更快",
    // m_strTutSemiconductor
    "半导体让电荷移动得更慢",
    // m_strTutLonecharges
    "孤立电荷会吸引和排斥电荷",
    // m_strTutCage
    "按下按钮来释放电荷",
    // m_strHints
    "提示",
    // m_strCharge
    "充电",
    // m_strFree
    "免费",
    // m_strNoNetworkAds
    "无网络或未找到广告",
    // m_strLoc7Title
    "甜蜜梦想家",
    // m_strLoc5Title
    "可爱小跟班",
    // m_strLoc6Title
    "机智学者",
    // m_strRedPositive
    "红色（+）",
    // m_strBlueNegative
    "蓝色 （-）",
    // m_strGameGoal
    "这些是红色（正）和蓝色（负）电荷。请帮助它们到达灯泡",
    // m_strBatteryMoveCharge
    "<color=#ffff00ff>电池</color>会帮助你把电荷移向灯泡",
    // m_strTapContinue
    "点击继续",
    // m_strTrickyPart
    "<color=#ffff00ff>接下来是难点</color>\n\n同色的电池和电荷相互排斥\n\n异色的电池和电荷相互吸引",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>来试试\n\n吸引定律</color>",
    // m_strTapBlueAttractRed
    " 点击<color=#ffff00ff>蓝色电池</color>来吸引红色电荷",
    // m_strAttract
    "吸引",
    // m_strTapRedAttractBlue
    " 点击<color=#ffff00ff>红色电池</color>来吸引蓝色电荷",
    // m_strRepel
    "排斥",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>来试试\n\n排斥定律</color>",
    // m_strTapRedRepelRed
    " 点击<color=#ffff00ff>红色电池</color>来排斥红色电荷",
    // m_strTapBlueRepelBlue
    " 点击<color=#ffff00ff>蓝色电池</color>来排斥蓝色电荷",
    // m_strNewTut2
    "这是这些电池影响这些电荷的<color=#ffff00ff>范围</color>。",
};

}  // namespace game::loc
