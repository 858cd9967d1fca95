; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in French (NSIS brings its own for the pages).
LangString StartZandor ${LANG_FRENCH} "Lancer Zandor"
LangString ZandorRunning ${LANG_FRENCH} "Zandor est ouvert. Fermez-le (après avoir enregistré votre liste de bots), puis choisissez Réessayer."
LangString FilesInUse ${LANG_FRENCH} "Certains fichiers de Zandor sont en cours d'utilisation. Ils seront supprimés au prochain démarrage de Windows."
LangString ProgramsSection ${LANG_FRENCH} "Zandor"
LangString PathSection ${LANG_FRENCH} "zandor-roster au PATH"
LangString PathTooLong ${LANG_FRENCH} "Le PATH du système est trop long pour recevoir aussi le dossier de Zandor. Il est resté tel quel ; zandor-roster se trouve dans $INSTDIR."
LangString PathNotChanged ${LANG_FRENCH} "Le PATH du système n'a pas pu être modifié. Il est resté tel quel ; zandor-roster se trouve dans $INSTDIR."
LangString PathNotCleaned ${LANG_FRENCH} "Le dossier de Zandor n'a pas pu être retiré du PATH du système. Le PATH est resté tel quel ; retirez-en $INSTDIR à la main."
LangString RestartDeletesKept ${LANG_FRENCH} "Windows garde l'ordre de supprimer certains fichiers de Zandor au prochain démarrage, et cet ordre n'a pas pu être annulé. Redémarrez Windows, puis installez Zandor à nouveau."
