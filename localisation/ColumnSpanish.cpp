// The Spanish column of the text table.
// Not translated yet: every row still holds the English text.
#include "localisation/Columns.h"

namespace game::loc {

const std::array<const char*, LocalisationManager::TEXT_COUNT> kSpanish = {
    // m_strSettings
    "Settings",
    // m_strCredits
    "Credits",
    // m_strReset
    "Reset",
    // m_strResetGame
    "Reset Game ?",
    // m_strLoseProgress
    "You will lose all game progress !",
    // m_strGameReset
    "Game has been reset",
    // m_strCustomisation
    "Customisation",
    // m_strLevel
    "Level",
    // m_strHairstyle
    "Hairstyle",
    // m_strEyewear
    "Eyewear",
    // m_strCostume
    "Costume",
    // m_strRestore
    "Restore",
    // m_strLoc1Title
    "Couch Potatoes",
    // m_strLoc2Title
    "Saucy Chefs",
    // m_strLoc3Title
    "Dear Diners",
    // m_strLoc4Title
    "Little Sprinklers",
    // m_strTut1TapBattery
    "Tap the 'battery' to move the 'charge'",
    // m_strTut2TapBattery
    "Tap the battery to see the influence region",
    // m_strObjective1
    "Collect 3 golden stars",
    // m_strObjective2
    "Collect 3 colored stars",
    // m_strObjective3
    "Collect all stars in time",
    // m_strGameLost
    "Game Lost",
    // m_strPopupQuitGame
    "Are you sure you want to quit the game ?",
    // m_strPopupTutComplete
    "Congrats! You have successfully completed the tutorials",
    // m_strPopupUniteCouple
    "Now lets untangle the couple and unite them!",
    // m_strPopupNewLocation
    "A new location is available !",
    // m_strPopupFinishLevels
    "To unlock this location, please finish all levels before this",
    // m_strPopupMoreLevels
    "This item requires more levels to get unlocked!",
    // m_strPopupPhotoAchieve
    "Congrats! You have collected a photograph and unlocked an achievement",
    // m_strPopupSpinsCollected
    "Spins were collected. You can spin the wheel anytime !",
    // m_strTipUseSpinwheel
    "Use Spin Wheel to earn hints",
    // m_strTipCustomUnlock
    "Hairstyle, Eyewear and Costumes are unlocked with levels",
    // m_strTipHintSolve
    "Hints will solve the puzzle without losing life",
    // m_strTipSpinToSpin
    "Use Spin Wheel to earn more spins",
    // m_strTipTrophy
    "Clear 3 modes with 3 stars to win a Trophy",
    // m_strTipHiddenPhoto
    "Collect hidden photos to unlock an Achievement",
    // m_strTipExtraCharge
    "Extra charge will power up a dead battery",
    // m_strTipSpinCharge
    "Use Spin Wheel to get battery charge",
    // m_strTimeToNextSpin
    "Time to next spin",
    // m_strUnderConstruction
    "Under Construction",
    // m_strWatchVideo
    "Watch a video ad to continue the game.",
    // m_strDeathString
    "Oops..the string got too long!",
    // m_strDeathInsulator
    "Oops..you touched an insulator!",
    // m_strDeathLone
    "Oops..a lone charge caught you!",
    // m_strVideoHints
    "Watch a video ad to equip a hint",
    // m_strVideoCharge
    "Watch a video ad to equip a battery charge",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "Please rate our game, It helps us serve you better",
    // m_strTutAttractTitle
    "LAW OF ATTRACTION",
    // m_strTutAttractDesc
    "OPPOSITES ATTRACT",
    // m_strTutRepelTitle
    "LAW OF REPULSION",
    // m_strTutRepelDesc
    "SAME REPEL",
    // m_strTutRegion
    "BATTERIES HAVE THEIR INFLUENCE REGION",
    // m_strTutInsulator
    "AVOID THE INSULATOR",
    // m_strTutBattery
    "BATTERY WITH LIMITED TAPS",
    // m_strTutConductor
    "CONDUCTOR MOVES CHARGES FASTER",
    // m_strTutSemiconductor
    "SEMI-CONDUCTOR MOVES CHARGES SLOWER",
    // m_strTutLonecharges
    "LONE CHARGES ATTRACT AND REPEL CHARGES",
    // m_strTutCage
    "GET THE BUTTON PRESSED TO FREE THE CHARGE",
    // m_strHints
    "Hints",
    // m_strCharge
    "Charge",
    // m_strFree
    "Free",
    // m_strNoNetworkAds
    "No network or ads found",
    // m_strLoc7Title
    "Sweet Dreamers",
    // m_strLoc5Title
    "Pretty Minions",
    // m_strLoc6Title
    "Witty Scholars",
    // m_strRedPositive
    "RED+",
    // m_strBlueNegative
    "BLUE-",
    // m_strGameGoal
    "These are <color=#ffff00ff>RED(positive)</color> and <color=#ffff00ff>BLUE(negative)</color> charges. Please help "
    "them <color=#ffff00ff>reach the bulb</color>",
    // m_strBatteryMoveCharge
    "The <color=#ffff00ff>BATTERIES</color> will help you <color=#ffff00ff>move the charges</color> towards the bulb",
    // m_strTapContinue
    "TAP TO CONTINUE",
    // m_strTrickyPart
    "<color=#ffff00ff>HERE COMES THE TRICKY PART\n\nSAME COLOR</color> battery and charge "
    "<color=#ffff00ff>REPEL\n\nOPPOSITE COLOR</color> battery and charge <color=#ffff00ff>ATTRACT</color>",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>LETS TRY\n\nTHE LAW OF ATTRACTION</color>",
    // m_strTapBlueAttractRed
    " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>BLUE BATTERY</color> to <color=#ffff00ff>ATTRACT</color> "
    "the <color=#ffff00ff>RED CHARGE</color>",
    // m_strAttract
    "ATTRACT",
    // m_strTapRedAttractBlue
    " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>RED BATTERY</color> to <color=#ffff00ff>ATTRACT</color> the "
    "<color=#ffff00ff>BLUE CHARGE</color>",
    // m_strRepel
    "REPEL",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>LETS TRY\n\nTHE LAW OF REPULSION</color>",
    // m_strTapRedRepelRed
    " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>RED BATTERY</color> to <color=#ffff00ff>REPEL</color> the "
    "<color=#ffff00ff>RED CHARGE</color>",
    // m_strTapBlueRepelBlue
    " <color=#ffff00ff>TAP</color> on the <color=#ffff00ff>BLUE BATTERY</color> to <color=#ffff00ff>REPEL</color> the "
    "<color=#ffff00ff>BLUE CHARGE</color>",
    // m_strNewTut2
    "This is the <color=#ffff00ff>REGION</color> where these batteries will <color=#ffff00ff>INFLUENCE</color> these "
    "charges.",
};

}  // namespace game::loc
