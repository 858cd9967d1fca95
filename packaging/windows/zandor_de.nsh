; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in German (NSIS brings its own for the pages).
LangString StartZandor ${LANG_GERMAN} "Zandor starten"
LangString ZandorRunning ${LANG_GERMAN} \
  "Zandor läuft. Bitte Zandor schließen (und vorher die Bot-Liste speichern), dann Wiederholen wählen."
LangString FilesInUse ${LANG_GERMAN} \
  "Einige Dateien von Zandor sind in Gebrauch. Sie werden beim nächsten Start von Windows entfernt."
LangString ProgramsSection ${LANG_GERMAN} "Zandor"
LangString PathSection ${LANG_GERMAN} "zandor-roster im PATH"
LangString PathTooLong ${LANG_GERMAN} \
  "Der PATH des Systems ist zu lang, um auch den Ordner von Zandor aufzunehmen. Er blieb, wie er \
war; zandor-roster liegt in $INSTDIR."
LangString PathNotChanged ${LANG_GERMAN} \
  "Der PATH des Systems ließ sich nicht ändern. Er blieb, wie er war; zandor-roster liegt in \
$INSTDIR."
LangString PathNotCleaned ${LANG_GERMAN} \
  "Der Ordner von Zandor ließ sich nicht aus dem PATH des Systems entfernen. Der PATH blieb, wie \
er war; bitte $INSTDIR von Hand daraus entfernen."
LangString RestartDeletesKept ${LANG_GERMAN} \
  "Windows soll beim nächsten Start einige Dateien von Zandor löschen, und dieser Auftrag ließ \
sich nicht zurücknehmen. Bitte Windows neu starten und Zandor dann noch einmal installieren."
