; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Spanish (NSIS brings its own for the pages).
LangString StartZandor ${LANG_SPANISH} "Iniciar Zandor"
LangString ZandorRunning ${LANG_SPANISH} "Zandor está abierto. Ciérralo (guarda antes tu lista de bots) y elige Reintentar."
LangString FilesInUse ${LANG_SPANISH} "Algunos archivos de Zandor están en uso. Se eliminarán cuando Windows se reinicie."
LangString ProgramsSection ${LANG_SPANISH} "Zandor"
LangString PathSection ${LANG_SPANISH} "zandor-roster al PATH"
LangString PathTooLong ${LANG_SPANISH} "El PATH del sistema es demasiado largo para añadir también la carpeta de Zandor. Se ha quedado como estaba; zandor-roster está en $INSTDIR."
LangString PathNotChanged ${LANG_SPANISH} "No se ha podido cambiar el PATH del sistema. Se ha quedado como estaba; zandor-roster está en $INSTDIR."
LangString PathNotCleaned ${LANG_SPANISH} "No se ha podido quitar la carpeta de Zandor del PATH del sistema. El PATH se ha quedado como estaba; quita $INSTDIR a mano."
LangString RestartDeletesKept ${LANG_SPANISH} "Windows mantiene la orden de borrar algunos archivos de Zandor al reiniciarse, y no se ha podido anular. Reinicia Windows y vuelve a instalar Zandor."
