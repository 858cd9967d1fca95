; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Dutch (NSIS brings its own for the pages).
LangString StartZandor ${LANG_DUTCH} "Zandor starten"
LangString ZandorRunning ${LANG_DUTCH} "Zandor draait. Sluit het (en sla eerst je botlijst op) en kies dan Opnieuw."
LangString FilesInUse ${LANG_DUTCH} "Enkele bestanden van Zandor zijn in gebruik. Ze worden verwijderd wanneer Windows opnieuw opstart."
LangString ProgramsSection ${LANG_DUTCH} "Zandor"
LangString PathSection ${LANG_DUTCH} "zandor-roster in PATH"
LangString PathTooLong ${LANG_DUTCH} "Het PATH van het systeem is te lang om ook de map van Zandor op te nemen. Het is gebleven zoals het was; zandor-roster staat in $INSTDIR."
LangString PathNotChanged ${LANG_DUTCH} "Het PATH van het systeem kon niet worden gewijzigd. Het is gebleven zoals het was; zandor-roster staat in $INSTDIR."
LangString PathNotCleaned ${LANG_DUTCH} "De map van Zandor kon niet uit het PATH van het systeem worden gehaald. Het PATH is gebleven zoals het was; verwijder $INSTDIR er met de hand uit."
LangString RestartDeletesKept ${LANG_DUTCH} "Windows heeft nog de opdracht om bij het opnieuw opstarten enkele bestanden van Zandor te verwijderen, en die kon niet worden ingetrokken. Start Windows opnieuw op en installeer Zandor dan nog eens."
