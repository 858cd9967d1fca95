; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Russian (NSIS brings its own for the pages).
LangString StartZandor ${LANG_RUSSIAN} "Запустить Zandor"
LangString ZandorRunning ${LANG_RUSSIAN} "Zandor запущен. Закройте его (сначала сохраните список ботов), затем нажмите «Повтор»."
LangString FilesInUse ${LANG_RUSSIAN} "Некоторые файлы Zandor используются. Они будут удалены при перезагрузке Windows."
LangString ProgramsSection ${LANG_RUSSIAN} "Zandor"
LangString PathSection ${LANG_RUSSIAN} "zandor-roster в PATH"
LangString PathTooLong ${LANG_RUSSIAN} "Системная переменная PATH слишком длинная, чтобы добавить в неё папку Zandor. Она осталась прежней; zandor-roster находится в $INSTDIR."
LangString PathNotChanged ${LANG_RUSSIAN} "Не удалось изменить системную переменную PATH. Она осталась прежней; zandor-roster находится в $INSTDIR."
LangString PathNotCleaned ${LANG_RUSSIAN} "Не удалось убрать папку Zandor из системной переменной PATH. PATH остался прежним; удалите из него $INSTDIR вручную."
LangString RestartDeletesKept ${LANG_RUSSIAN} "Windows хранит задание удалить некоторые файлы Zandor при перезагрузке, и его не удалось отменить. Перезагрузите Windows, затем установите Zandor снова."
