// The Japanese column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

const std::array<const char*, LocalisationManager::TEXT_COUNT> kJapanese = {
    // m_strSettings
    "設定",
    // m_strCredits
    "クレジット",
    // m_strReset
    "リセット",
    // m_strResetGame
    "ゲームをリセットしますか？",
    // m_strLoseProgress
    "ゲームの進行状況はすべて失われます！",
    // m_strGameReset
    "ゲームをリセットしました",
    // m_strCustomisation
    "着せ替え",
    // m_strLevel
    "レベル",
    // m_strHairstyle
    "髪型",
    // m_strEyewear
    "メガネ",
    // m_strCostume
    "衣装",
    // m_strRestore
    "元に戻す",
    // m_strLoc1Title
    "カウチポテトス",
    // m_strLoc2Title
    "おちゃめなシェフ",
    // m_strLoc3Title
    "すてきなお客さん",
    // m_strLoc4Title
    "ちびっこスプリンクラー",
    // m_strTut1TapBattery
    "「バッテリー」をタップして「電荷」を動かそう",
    // m_strTut2TapBattery
    "バッテリーをタップして影響範囲を見よう",
    // m_strObjective1
    "金の星を3つ集めよう",
    // m_strObjective2
    "色付きの星を3つ集めよう",
    // m_strObjective3
    "時間内に星をすべて集めよう",
    // m_strGameLost
    "ゲームオーバー",
    // m_strPopupQuitGame
    "ゲームを終了しますか？",
    // m_strPopupTutComplete
    "おめでとう！チュートリアルをすべてクリアしました",
    // m_strPopupUniteCouple
    "さあ、もつれたカップルをほどいて結びつけよう！",
    // m_strPopupNewLocation
    "新しい場所が解放されました！",
    // m_strPopupFinishLevels
    "この場所を解放するには、前のレベルをすべてクリアしてください",
    // m_strPopupMoreLevels
    "このアイテムを解放するには、さらにレベルが必要です！",
    // m_strPopupPhotoAchieve
    "おめでとう！写真を見つけて実績を解除しました",
    // m_strPopupSpinsCollected
    "スピンを獲得しました。いつでもルーレットを回せます！",
    // m_strTipUseSpinwheel
    "ルーレットを回してヒントを手に入れよう",
    // m_strTipCustomUnlock
    "髪型、メガネ、衣装はレベルで解放されます",
    // m_strTipHintSolve
    "ヒントを使えばライフを失わずにパズルが解けます",
    // m_strTipSpinToSpin
    "ルーレットを回してスピンを増やそう",
    // m_strTipTrophy
    "3つのモードを星3つでクリアしてトロフィーを獲得しよう",
    // m_strTipHiddenPhoto
    "隠された写真を集めて実績を解除しよう",
    // m_strTipExtraCharge
    "追加チャージで切れたバッテリーが復活します",
    // m_strTipSpinCharge
    "ルーレットを回してバッテリーチャージを手に入れよう",
    // m_strTimeToNextSpin
    "次のスピンまで",
    // m_strUnderConstruction
    "準備中",
    // m_strWatchVideo
    "動画広告を見てゲームを続けよう。",
    // m_strDeathString
    "おっと…ひもが長すぎた！",
    // m_strDeathInsulator
    "おっと…絶縁体に触れた！",
    // m_strDeathLone
    "おっと…はぐれ電荷だ！",
    // m_strVideoHints
    "動画を見てヒントをゲット",
    // m_strVideoCharge
    "動画を見てチャージをゲット",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "ゲームを評価してください。今後の改善に役立てます",
    // m_strTutAttractTitle
    "引力の法則",
    // m_strTutAttractDesc
    "反対どうしは引き合う",
    // m_strTutRepelTitle
    "斥力の法則",
    // m_strTutRepelDesc
    "同じものは反発する",
    // m_strTutRegion
    "バッテリーの影響範囲",
    // m_strTutInsulator
    "絶縁体を避けよう",
    // m_strTutBattery
    "タップ回数に限りがあるバッテリー",
    // m_strTutConductor
    "導体は電荷を速く動かす",
    // m_strTutSemiconductor
    "半導体は電荷をゆっくり動かす",
    // m_strTutLonecharges
    "はぐれ電荷は電荷を引きつけたり反発したりする",
    // m_strTutCage
    "ボタンを押して電荷を解放しよう",
    // m_strHints
    "ヒント",
    // m_strCharge
    "チャージ",
    // m_strFree
    "無料",
    // m_strNoNetworkAds
    "ネットワークか広告がありません",
    // m_strLoc7Title
    "すやすやドリーマー",
    // m_strLoc5Title
    "かわいい子分たち",
    // m_strLoc6Title
    "かしこい学者たち",
    // m_strRedPositive
    "赤 （+）",
    // m_strBlueNegative
    "青 （-）",
    // m_strGameGoal
    "これは赤（プラス）と青（マイナス）の電荷です。電球まで導いてあげよう",
    // m_strBatteryMoveCharge
    "<color=#ffff00ff>バッテリー</color>を使って電荷を電球まで動かそう",
    // m_strTapContinue
    "タップして続ける",
    // m_strTrickyPart
    "<color=#ffff00ff>ここからが難しいところ</"
    "color>\n\n同じ色どうしは反発する\n\n違う色どうしは引き合う",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>引力の法則を\n\n試してみよう</color>",
    // m_strTapBlueAttractRed
    " <color=#ffff00ff>青いバッテリー</color>をタップして赤い電荷を引きつけよう",
    // m_strAttract
    "引きつける",
    // m_strTapRedAttractBlue
    " <color=#ffff00ff>赤いバッテリー</color>をタップして青い電荷を引きつけよう",
    // m_strRepel
    "反発する",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>斥力の法則を\n\n試してみよう</color>",
    // m_strTapRedRepelRed
    " <color=#ffff00ff>赤いバッテリー</color>をタップして赤い電荷を反発させよう",
    // m_strTapBlueRepelBlue
    " <color=#ffff00ff>青いバッテリー</color>をタップして青い電荷を反発させよう",
    // m_strNewTut2
    "ここがバッテリーが電荷に影響を与える<color=#ffff00ff>範囲</color>です。",
};

}  // namespace game::loc
