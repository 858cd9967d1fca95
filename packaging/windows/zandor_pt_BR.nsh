; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Brazilian Portuguese (NSIS brings its own for the pages).
LangString StartZandor ${LANG_PORTUGUESEBR} "Iniciar o Zandor"
LangString ZandorRunning ${LANG_PORTUGUESEBR} "O Zandor está aberto. Feche-o (salve antes sua lista de bots) e escolha Repetir."
LangString FilesInUse ${LANG_PORTUGUESEBR} "Alguns arquivos do Zandor estão em uso. Eles serão removidos quando o Windows reiniciar."
LangString ProgramsSection ${LANG_PORTUGUESEBR} "Zandor"
LangString PathSection ${LANG_PORTUGUESEBR} "zandor-roster no PATH"
LangString PathTooLong ${LANG_PORTUGUESEBR} "O PATH do sistema é longo demais para incluir também a pasta do Zandor. Ele ficou como estava; o zandor-roster está em $INSTDIR."
LangString PathNotChanged ${LANG_PORTUGUESEBR} "Não foi possível alterar o PATH do sistema. Ele ficou como estava; o zandor-roster está em $INSTDIR."
LangString PathNotCleaned ${LANG_PORTUGUESEBR} "Não foi possível tirar a pasta do Zandor do PATH do sistema. O PATH ficou como estava; remova $INSTDIR dele manualmente."
LangString RestartDeletesKept ${LANG_PORTUGUESEBR} "O Windows ainda guarda a ordem de apagar alguns arquivos do Zandor ao reiniciar, e ela não pôde ser desfeita. Reinicie o Windows e instale o Zandor de novo."
