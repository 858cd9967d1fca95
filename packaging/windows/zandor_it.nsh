; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Italian (NSIS brings its own for the pages).
LangString StartZandor ${LANG_ITALIAN} "Avvia Zandor"
LangString ZandorRunning ${LANG_ITALIAN} "Zandor è in esecuzione. Chiudilo (dopo aver salvato la lista dei bot), poi scegli Riprova."
LangString FilesInUse ${LANG_ITALIAN} "Alcuni file di Zandor sono in uso. Verranno rimossi al prossimo riavvio di Windows."
LangString ProgramsSection ${LANG_ITALIAN} "Zandor"
LangString PathSection ${LANG_ITALIAN} "zandor-roster nel PATH"
LangString PathTooLong ${LANG_ITALIAN} "Il PATH di sistema è troppo lungo per accogliere anche la cartella di Zandor. È rimasto com'era; zandor-roster si trova in $INSTDIR."
LangString PathNotChanged ${LANG_ITALIAN} "Non è stato possibile modificare il PATH di sistema. È rimasto com'era; zandor-roster si trova in $INSTDIR."
LangString PathNotCleaned ${LANG_ITALIAN} "Non è stato possibile togliere la cartella di Zandor dal PATH di sistema. Il PATH è rimasto com'era; rimuovi $INSTDIR a mano."
LangString RestartDeletesKept ${LANG_ITALIAN} "Windows conserva l'ordine di eliminare alcuni file di Zandor al riavvio, e non è stato possibile annullarlo. Riavvia Windows, poi installa di nuovo Zandor."
