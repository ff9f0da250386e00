// The Spanish column of the text table.
#include "localisation/Columns.h"

namespace game::loc {

// Holds the Spanish texts as pointers to string literals, which last for the whole run and are
// copied into the manager's fields when language 3 is loaded. The entries must follow the field
// table, since nothing but position links them. Neighbouring literals without a comma join into
// one entry, as the two halves of m_strTrickyPart do, so a comma lost elsewhere would merge two
// texts and shift the rest. Colour tags and \n\n breaks are part of the text, so a translation has
// to keep the tags paired. Columns.h must stay included: its extern declaration gives this const
// array external linkage.
const std::array<const char*, LocalisationManager::TEXT_COUNT> kSpanish = {
    // m_strSettings
    "Ajustes",
    // m_strCredits
    "Créditos",
    // m_strReset
    "Reiniciar",
    // m_strResetGame
    "¿Reiniciar el juego?",
    // m_strLoseProgress
    "¡Perderás todo tu progreso!",
    // m_strGameReset
    "El juego se ha reiniciado",
    // m_strCustomisation
    "Vestuario",
    // m_strLevel
    "Nivel",
    // m_strHairstyle
    "Peinado",
    // m_strEyewear
    "Gafas",
    // m_strCostume
    "Traje",
    // m_strRestore
    "Restaurar",
    // m_strLoc1Title
    "Adictos a la TV",
    // m_strLoc2Title
    "Chefs con Salsa",
    // m_strLoc3Title
    "Queridos Comensales",
    // m_strLoc4Title
    "Pequeños Regadores",
    // m_strTut1TapBattery
    "Toca la 'batería' para mover la 'carga'",
    // m_strTut2TapBattery
    "Toca la batería para ver su zona de influencia",
    // m_strObjective1
    "3 estrellas doradas",
    // m_strObjective2
    "3 estrellas de colores",
    // m_strObjective3
    "Todas las estrellas a tiempo",
    // m_strGameLost
    "Juego Perdido",
    // m_strPopupQuitGame
    "¿Seguro que quieres salir del juego?",
    // m_strPopupTutComplete
    "¡Enhorabuena! Has completado los tutoriales",
    // m_strPopupUniteCouple
    "¡Ahora desenreda a la pareja y reúnelos!",
    // m_strPopupNewLocation
    "¡Hay un nuevo lugar disponible!",
    // m_strPopupFinishLevels
    "Para desbloquear este lugar, termina todos los niveles anteriores",
    // m_strPopupMoreLevels
    "¡Este objeto necesita más niveles para desbloquearse!",
    // m_strPopupPhotoAchieve
    "¡Enhorabuena! Has encontrado una foto y desbloqueado un logro",
    // m_strPopupSpinsCollected
    "Tiradas recogidas. ¡Puedes girar la ruleta cuando quieras!",
    // m_strTipUseSpinwheel
    "Gira la ruleta para ganar pistas",
    // m_strTipCustomUnlock
    "Peinados, gafas y trajes se desbloquean con los niveles",
    // m_strTipHintSolve
    "Las pistas resuelven el puzle sin perder vidas",
    // m_strTipSpinToSpin
    "Gira la ruleta para ganar más tiradas",
    // m_strTipTrophy
    "Supera 3 modos con 3 estrellas para ganar un trofeo",
    // m_strTipHiddenPhoto
    "Encuentra fotos ocultas para desbloquear un logro",
    // m_strTipExtraCharge
    "Una carga extra reanima una batería agotada",
    // m_strTipSpinCharge
    "Gira la ruleta para conseguir cargas de batería",
    // m_strTimeToNextSpin
    "Próxima tirada en",
    // m_strUnderConstruction
    "En construcción",
    // m_strWatchVideo
    "Mira un vídeo para seguir jugando.",
    // m_strDeathString
    "¡Uy... el hilo se ha alargado demasiado!",
    // m_strDeathInsulator
    "¡Uy... has tocado un aislante!",
    // m_strDeathLone
    "¡Uy... te ha pillado una carga solitaria!",
    // m_strVideoHints
    "Un vídeo por una pista",
    // m_strVideoCharge
    "Un vídeo por una carga de batería",
    // m_strRateHeader
    "Did you like VOLTINA! ?",
    // m_strRateDesc
    "Valora nuestro juego, así podremos mejorar para ti",
    // m_strTutAttractTitle
    "LEY DE ATRACCIÓN",
    // m_strTutAttractDesc
    "LOS OPUESTOS SE ATRAEN",
    // m_strTutRepelTitle
    "LEY DE REPULSIÓN",
    // m_strTutRepelDesc
    "LOS IGUALES SE REPELEN",
    // m_strTutRegion
    "LAS BATERÍAS INFLUYEN EN SU ZONA",
    // m_strTutInsulator
    "EVITA EL AISLANTE",
    // m_strTutBattery
    "BATERÍA CON TOQUES LIMITADOS",
    // m_strTutConductor
    "EL CONDUCTOR MUEVE LAS CARGAS MÁS RÁPIDO",
    // m_strTutSemiconductor
    "EL SEMICONDUCTOR MUEVE LAS CARGAS MÁS LENTO",
    // m_strTutLonecharges
    "LAS CARGAS SOLITARIAS ATRAEN Y REPELEN CARGAS",
    // m_strTutCage
    "PULSA EL BOTÓN PARA LIBERAR LA CARGA",
    // m_strHints
    "Pistas",
    // m_strCharge
    "Carga",
    // m_strFree
    "Gratis",
    // m_strNoNetworkAds
    "Sin red ni anuncios disponibles",
    // m_strLoc7Title
    "Dulces Soñadores",
    // m_strLoc5Title
    "Lindos Secuaces",
    // m_strLoc6Title
    "Sabios Ingeniosos",
    // m_strRedPositive
    "Rojo (+)",
    // m_strBlueNegative
    "Azul (-)",
    // m_strGameGoal
    "Estas son cargas ROJAS (positivas) y AZULES (negativas). Ayúdalas a llegar a la bombilla",
    // m_strBatteryMoveCharge
    "Las <color=#ffff00ff>BATERÍAS</color> te ayudarán a mover las cargas hacia la bombilla",
    // m_strTapContinue
    "TOCA PARA CONTINUAR",
    // m_strTrickyPart
    "<color=#ffff00ff>AHORA VIENE LO DIFÍCIL</color>\n\nBatería y carga del MISMO COLOR se repelen\n\nBatería y carga "
    "de COLOR OPUESTO se atraen",
    // m_strLetsTryLawAttraction
    "<color=#ffff00ff>PROBEMOS\n\nLA LEY DE ATRACCIÓN</color>",
    // m_strTapBlueAttractRed
    " Toca la <color=#ffff00ff>BATERÍA AZUL</color> para ATRAER la CARGA ROJA",
    // m_strAttract
    "ATRAER",
    // m_strTapRedAttractBlue
    " Toca la <color=#ffff00ff>BATERÍA ROJA</color> para ATRAER la CARGA AZUL",
    // m_strRepel
    "REPELER",
    // m_strLetsTryLawRepulsion
    "<color=#ffff00ff>PROBEMOS\n\nLA LEY DE REPULSIÓN</color>",
    // m_strTapRedRepelRed
    " Toca la <color=#ffff00ff>BATERÍA ROJA</color> para REPELER la CARGA ROJA",
    // m_strTapBlueRepelBlue
    " Toca la <color=#ffff00ff>BATERÍA AZUL</color> para REPELER la CARGA AZUL",
    // m_strNewTut2
    "Esta es la <color=#ffff00ff>ZONA</color> donde estas baterías influyen en estas cargas.",
};

}  // namespace game::loc
