// The French column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

// Supplies the French wording as constant pointers to string literals, where an entry's position
// is its only key and the name above it is a comment the compiler never checks. Entries must
// therefore keep the order of the other columns, even where that order is uneven, as with Loc7
// standing before Loc5 and Loc6. Dropping the third entry, for example, would put "Réinitialiser
// le jeu ?" at index 2, shift all later texts up by one and leave the last slot null, still
// without a compile error. An entry too many does fail to compile, because TEXT_COUNT fixes the
// size.
const std::array<const char*, LocalisationManager::TEXT_COUNT> kFrench = {
    // m_strSettings
    "Paramètres",
    // m_strCredits
    "Crédits",
    // m_strReset
    "Réinitialiser",
    // m_strResetGame
    "Réinitialiser le jeu ?",
    // m_strLoseProgress
    "Toute votre progression sera perdue !",
    // m_strGameReset
    "Le jeu a été réinitialisé",
    // m_strCustomisation
    "Garde-robe",
    // m_strLevel
    "Niveau",
    // m_strHairstyle
    "Coiffure",
    // m_strEyewear
    "Lunettes",
    // m_strCostume
    "Costume",
    // m_strRestore
    "Rétablir",
    // m_strLoc1Title
    "Patates sur Canapé",
    // m_strLoc2Title
    "Chefs en Sauce",
    // m_strLoc3Title
    "Chers Convives",
    // m_strLoc4Title
    "Petits Arroseurs",
    // m_strTut1TapBattery
    "Touchez la « batterie » pour déplacer la « charge »",
    // m_strTut2TapBattery
    "Touchez la batterie pour voir sa zone d’influence",
    // m_strObjective1
    "3 étoiles dorées",
    // m_strObjective2
    "3 étoiles colorées",
    // m_strObjective3
    "Toutes les étoiles à temps",
    // m_strGameLost
    "Jeu perdu",
    // m_strPopupQuitGame
    "Voulez-vous vraiment quitter le jeu ?",
    // m_strPopupTutComplete
    "Bravo ! Vous avez terminé les tutoriels avec succès",
    // m_strPopupUniteCouple
    "Maintenant, démêlez le couple et réunissez-le !",
    // m_strPopupNewLocation
    "Un nouveau lieu est disponible !",
    // m_strPopupFinishLevels
    "Pour débloquer ce lieu, terminez d’abord tous les niveaux précédents",
    // m_strPopupMoreLevels
    "Cet objet nécessite plus de niveaux pour être débloqué !",
    // m_strPopupPhotoAchieve
    "Bravo ! Vous avez trouvé une photo et débloqué un succès",
    // m_strPopupSpinsCollected
    "Tours récupérés. Vous pouvez tourner la roue à tout moment !",
    // m_strTipUseSpinwheel
    "Tournez la roue pour gagner des indices",
    // m_strTipCustomUnlock
    "Coiffures, lunettes et costumes se débloquent avec les niveaux",
    // m_strTipHintSolve
    "Les indices résolvent le puzzle sans perdre de vie",
    // m_strTipSpinToSpin
    "Tournez la roue pour gagner plus de tours",
    // m_strTipTrophy
    "Finissez 3 modes avec 3 étoiles pour gagner un trophée",
    // m_strTipHiddenPhoto
    "Trouvez les photos cachées pour débloquer un succès",
    // m_strTipExtraCharge
    "Une charge en plus ranime une batterie vide",
    // m_strTipSpinCharge
    "Tournez la roue pour gagner des charges de batterie",
    // m_strTimeToNextSpin
    "Prochain tour dans",
    // m_strUnderConstruction
    "En construction",
    // m_strWatchVideo
    "Regardez une vidéo pour continuer la partie.",
    // m_strDeathString
    "Oups... le fil est devenu trop long !",
    // m_strDeathInsulator
    "Oups... vous avez touché un isolant !",
    // m_strDeathLone
    "Oups... une charge solitaire vous a eu !",
    // m_strVideoHints
    "Une vidéo pour un indice",
    // m_strVideoCharge
    "Une vidéo pour une charge de batterie",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "Notez notre jeu, cela nous aide à mieux vous servir",
    // m_strTutAttractTitle
    "LOI DE L’ATTRACTION",
    // m_strTutAttractDesc
    "LES OPPOSÉS S’ATTIRENT",
    // m_strTutRepelTitle
    "LOI DE LA RÉPULSION",
    // m_strTutRepelDesc
    "LES SEMBLABLES SE REPOUSSENT",
    // m_strTutRegion
    "LES BATTERIES ONT UNE ZONE D’INFLUENCE",
    // m_strTutInsulator
    "ÉVITEZ L’ISOLANT",
    // m_strTutBattery
    "BATTERIE À USAGES LIMITÉS",
    // m_strTutConductor
    "LE CONDUCTEUR ACCÉLÈRE LES CHARGES",
    // m_strTutSemiconductor
    "LE SEMI-CONDUCTEUR RALENTIT LES CHARGES",
    // m_strTutLonecharges
    "LES CHARGES SOLITAIRES ATTIRENT ET REPOUSSENT LES CHARGES",
    // m_strTutCage
    "APPUYEZ SUR LE BOUTON POUR LIBÉRER LA CHARGE",
    // m_strHints
    "Indices",
    // m_strCharge
    "Charge",
    // m_strFree
    "Gratuit",
    // m_strNoNetworkAds
    "Pas de réseau ni de publicité",
    // m_strLoc7Title
    "Doux Rêveurs",
    // m_strLoc5Title
    "Jolis Lutins",
    // m_strLoc6Title
    "Savants Malins",
    // m_strRedPositive
    "Rouge (+)",
    // m_strBlueNegative
    "Bleu (-)",
    // m_strGameGoal
    "Voici des charges ROUGES (positives) et BLEUES (négatives). Aidez-les à atteindre l’ampoule",
    // m_strBatteryMoveCharge
    "Les <color=#ffff00ff>BATTERIES</color> vous aident à déplacer les charges vers l’ampoule",
    // m_strTapContinue
    "TOUCHEZ POUR CONTINUER",
    // m_strTrickyPart
    "<color=#ffff00ff>VOICI LA PARTIE DÉLICATE</color>\n\nBatterie et charge de MÊME COULEUR se repoussent\n\nBatterie "
    "et charge de COULEURS OPPOSÉES s’attirent",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>ESSAYONS\n\nLA LOI DE L’ATTRACTION</color>",
    // m_strTapBlueAttractRed
    " Touchez la <color=#ffff00ff>BATTERIE BLEUE</color> pour ATTIRER la CHARGE ROUGE",
    // m_strAttract
    "ATTIRER",
    // m_strTapRedAttractBlue
    " Touchez la <color=#ffff00ff>BATTERIE ROUGE</color> pour ATTIRER la CHARGE BLEUE",
    // m_strRepel
    "REPOUSSER",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>ESSAYONS\n\nLA LOI DE LA RÉPULSION</color>",
    // m_strTapRedRepelRed
    " Touchez la <color=#ffff00ff>BATTERIE ROUGE</color> pour REPOUSSER la CHARGE ROUGE",
    // m_strTapBlueRepelBlue
    " Touchez la <color=#ffff00ff>BATTERIE BLEUE</color> pour REPOUSSER la CHARGE BLEUE",
    // m_strNewTut2
    "Voici la <color=#ffff00ff>ZONE</color> où ces batteries agissent sur ces charges.",
};

}  // namespace game::loc
