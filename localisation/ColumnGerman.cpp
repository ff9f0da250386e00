// The German column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

// Holds the German texts in the same slot order as the French and Chinese columns, so a new text
// needs an entry at the same position in each. The comma alone separates entries: neighbouring
// literals without one join, which is how the two-line m_strTrickyPart stays a single text, its
// first half ending in a space so that "sich " and "ab" read as "sich ab". A comma lost elsewhere
// would merge two texts and leave the final pointer null. Colour tags must stay paired within
// their entry. Umlauts take two bytes in UTF-8, so "Zurücksetzen" has 12 letters but 13 bytes.
const std::array<const char*, LocalisationManager::TEXT_COUNT> kGerman = {
    // m_strSettings
    "Einstellungen",
    // m_strCredits
    "Abspann",
    // m_strReset
    "Zurücksetzen",
    // m_strResetGame
    "Spiel zurücksetzen?",
    // m_strLoseProgress
    "Dein gesamter Spielfortschritt geht verloren!",
    // m_strGameReset
    "Spiel zurückgesetzt",
    // m_strCustomisation
    "Anpassung",
    // m_strLevel
    "Level",
    // m_strHairstyle
    "Frisur",
    // m_strEyewear
    "Brille",
    // m_strCostume
    "Kostüm",
    // m_strRestore
    "Standard",
    // m_strLoc1Title
    "Couch-Potato",
    // m_strLoc2Title
    "Freche Köche",
    // m_strLoc3Title
    "Liebe Gäste",
    // m_strLoc4Title
    "Kleine Planscher",
    // m_strTut1TapBattery
    "Tippe auf die 'Batterie', um die 'Ladung' zu bewegen",
    // m_strTut2TapBattery
    "Tippe auf die Batterie, um ihren Wirkungsbereich zu sehen",
    // m_strObjective1
    "3 goldene Sterne",
    // m_strObjective2
    "3 farbige Sterne",
    // m_strObjective3
    "Alle Sterne rechtzeitig",
    // m_strGameLost
    "Spiel Verloren",
    // m_strPopupQuitGame
    "Willst du das Spiel wirklich beenden?",
    // m_strPopupTutComplete
    "Glückwunsch! Du hast die Tutorials erfolgreich abgeschlossen",
    // m_strPopupUniteCouple
    "Jetzt entwirre das Paar und bring die beiden zusammen!",
    // m_strPopupNewLocation
    "Ein neuer Ort ist verfügbar!",
    // m_strPopupFinishLevels
    "Schließe zuerst alle vorherigen Level ab, um diesen Ort freizuschalten",
    // m_strPopupMoreLevels
    "Für diesen Gegenstand brauchst du mehr Level!",
    // m_strPopupPhotoAchieve
    "Glückwunsch! Du hast ein Foto gefunden und einen Erfolg freigeschaltet",
    // m_strPopupSpinsCollected
    "Drehungen gesammelt. Du kannst das Rad jederzeit drehen!",
    // m_strTipUseSpinwheel
    "Dreh am Glücksrad, um Tipps zu verdienen",
    // m_strTipCustomUnlock
    "Frisuren, Brillen und Kostüme werden mit Leveln freigeschaltet",
    // m_strTipHintSolve
    "Tipps lösen das Rätsel, ohne dass du ein Leben verlierst",
    // m_strTipSpinToSpin
    "Dreh am Glücksrad, um mehr Drehungen zu verdienen",
    // m_strTipTrophy
    "Schaffe 3 Modi mit 3 Sternen, um eine Trophäe zu gewinnen",
    // m_strTipHiddenPhoto
    "Sammle versteckte Fotos, um einen Erfolg freizuschalten",
    // m_strTipExtraCharge
    "Eine Extraladung belebt eine leere Batterie wieder",
    // m_strTipSpinCharge
    "Dreh am Glücksrad, um Batterieladungen zu bekommen",
    // m_strTimeToNextSpin
    "Nächste Drehung in",
    // m_strUnderConstruction
    "Im Aufbau",
    // m_strWatchVideo
    "Sieh dir ein Video an, um weiterzuspielen.",
    // m_strDeathString
    "Hoppla... die Schnur wurde zu lang!",
    // m_strDeathInsulator
    "Hoppla... du hast einen Isolator berührt!",
    // m_strDeathLone
    "Hoppla... eine einsame Ladung hat dich erwischt!",
    // m_strVideoHints
    "Video ansehen für einen Tipp",
    // m_strVideoCharge
    "Video ansehen für eine Batterieladung",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "Bitte bewerte unser Spiel, das hilft uns sehr",
    // m_strTutAttractTitle
    "GESETZ DER ANZIEHUNG",
    // m_strTutAttractDesc
    "GEGENSÄTZE ZIEHEN SICH AN",
    // m_strTutRepelTitle
    "GESETZ DER ABSTOSSUNG",
    // m_strTutRepelDesc
    "GLEICHES STÖSST SICH AB",
    // m_strTutRegion
    "BATTERIEN HABEN EINEN WIRKUNGSBEREICH",
    // m_strTutInsulator
    "MEIDE DEN ISOLATOR",
    // m_strTutBattery
    "BATTERIE MIT BEGRENZTEN TIPPS",
    // m_strTutConductor
    "LEITER BEWEGEN LADUNGEN SCHNELLER",
    // m_strTutSemiconductor
    "HALBLEITER BEWEGEN LADUNGEN LANGSAMER",
    // m_strTutLonecharges
    "EINSAME LADUNGEN ZIEHEN LADUNGEN AN UND STOSSEN SIE AB",
    // m_strTutCage
    "DRÜCKE DEN KNOPF, UM DIE LADUNG ZU BEFREIEN",
    // m_strHints
    "Tipps",
    // m_strCharge
    "Ladung",
    // m_strFree
    "Gratis",
    // m_strNoNetworkAds
    "Kein Netz, keine Werbung",
    // m_strLoc7Title
    "Süße Träumer",
    // m_strLoc5Title
    "Hübsche Helferlein",
    // m_strLoc6Title
    "Schlaue Gelehrte",
    // m_strRedPositive
    "Rot (+)",
    // m_strBlueNegative
    "Blau (-)",
    // m_strGameGoal
    "Das sind ROTE (positive) und BLAUE (negative) Ladungen. Hilf ihnen, die Glühbirne zu erreichen",
    // m_strBatteryMoveCharge
    "Die <color=#ffff00ff>BATTERIEN</color> helfen dir, die Ladungen zur Glühbirne zu bewegen",
    // m_strTapContinue
    "TIPPEN ZUM FORTFAHREN",
    // m_strTrickyPart
    "<color=#ffff00ff>JETZT WIRD ES KNIFFLIG</color>\n\nBatterie und Ladung in GLEICHER FARBE stoßen sich "
    "ab\n\nBatterie und Ladung in ENTGEGENGESETZTER FARBE ziehen sich an",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>PROBIEREN WIR\n\nDAS GESETZ DER ANZIEHUNG</color>",
    // m_strTapBlueAttractRed
    " Tippe auf die <color=#ffff00ff>BLAUE BATTERIE</color>, um die ROTE LADUNG anzuziehen",
    // m_strAttract
    "ANZIEHEN",
    // m_strTapRedAttractBlue
    " Tippe auf die <color=#ffff00ff>ROTE BATTERIE</color>, um die BLAUE LADUNG anzuziehen",
    // m_strRepel
    "ABSTOSSEN",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>PROBIEREN WIR\n\nDAS GESETZ DER ABSTOSSUNG</color>",
    // m_strTapRedRepelRed
    " Tippe auf die <color=#ffff00ff>ROTE BATTERIE</color>, um die ROTE LADUNG abzustoßen",
    // m_strTapBlueRepelBlue
    " Tippe auf die <color=#ffff00ff>BLAUE BATTERIE</color>, um die BLAUE LADUNG abzustoßen",
    // m_strNewTut2
    "Das ist der <color=#ffff00ff>BEREICH</color>, in dem diese Batterien auf diese Ladungen wirken.",
};

}  // namespace game::loc
