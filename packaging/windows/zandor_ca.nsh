; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Catalan (NSIS brings its own for the pages).
LangString StartZandor ${LANG_CATALAN} "Inicia Zandor"
LangString ZandorRunning ${LANG_CATALAN} "Zandor està obert. Tanca'l (desa abans la teva llista de bots) i tria Torna-ho a provar."
LangString FilesInUse ${LANG_CATALAN} "Alguns fitxers de Zandor estan en ús. S'eliminaran quan Windows es reiniciï."
LangString ProgramsSection ${LANG_CATALAN} "Zandor"
LangString PathSection ${LANG_CATALAN} "zandor-roster al PATH"
LangString PathTooLong ${LANG_CATALAN} "El PATH del sistema és massa llarg per afegir-hi també la carpeta de Zandor. S'ha quedat com estava; zandor-roster és a $INSTDIR."
LangString PathNotChanged ${LANG_CATALAN} "No s'ha pogut canviar el PATH del sistema. S'ha quedat com estava; zandor-roster és a $INSTDIR."
LangString PathNotCleaned ${LANG_CATALAN} "No s'ha pogut treure la carpeta de Zandor del PATH del sistema. El PATH s'ha quedat com estava; treu-ne $INSTDIR a mà."
LangString RestartDeletesKept ${LANG_CATALAN} "Windows manté l'ordre d'esborrar alguns fitxers de Zandor en reiniciar-se, i no s'ha pogut anul·lar. Reinicia Windows i torna a instal·lar Zandor."
