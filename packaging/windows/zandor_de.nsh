; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in German (NSIS brings its own for the pages).
LangString StartZandor ${LANG_GERMAN} "Zandor starten"
LangString ZandorRunning ${LANG_GERMAN} \
  "Zandor läuft. Bitte Zandor schließen (und vorher die Bot-Liste speichern), dann Wiederholen wählen."
LangString FilesInUse ${LANG_GERMAN} \
  "Einige Dateien von Zandor sind in Gebrauch. Sie werden beim nächsten Start von Windows entfernt."
LangString ProgramsSection ${LANG_GERMAN} "Zandor"
LangString PathSection ${LANG_GERMAN} "zandor-roster im PATH"
