<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor edita a lista de bots do jogo UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARQUIVO</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Um User.ini ou uma pré-seleção de bots (.kbo) para abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARQUIVO]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Só é possível abrir um ARQUIVO por vez.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>P&amp;ula muito</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>&amp;Rosto</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Time</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lasse</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>Vo&amp;z</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>Arma fa&amp;v.</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Arma favorita</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>&amp;Habilidade</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>&amp;Mira</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Aten&amp;ção</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>&amp;Campear</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>&amp;Strafe</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>&amp;Estilo</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Estilo de combate</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>A&amp;plicar</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Aplica as alterações no bot (%1, ou Enter em uma caixa de texto)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>Rede&amp;finir</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Mostra o bot como está salvo, descartando as alterações (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Sem retrato</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Retrato de %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>joga como %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>A dificuldade da lista (%1) mais a habilidade do bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressivo</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cauteloso</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Evasivo</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Distribuir da biblioteca — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Slots a preencher</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>&amp;Todos os 32 slots</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>O s&amp;lot selecionado (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>O s&amp;lot selecionado</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Estes slots:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Slots a preencher, como 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Slots 0 a 31: avulsos e intervalos, como 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Só &amp;os bots que o filtro da biblioteca mostra</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Só &amp;os %1 bots que o filtro da biblioteca mostra (&quot;%2&quot;)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots na biblioteca: %1. Nenhum nome aparece duas vezes na lista.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semente:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>A mesma semente distribui os mesmos bots da mesma biblioteca</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nova semente</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuir</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Os slots não são uma lista de slots de 0 a 31 como 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>A semente não é um número inteiro de 0 a 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Listas anteriores de %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>O que mudou</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Quem gravou</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>a mais antiga guardada</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>Nesta lista</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>Restaurar &amp;todos os bots e configurações</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>&amp;Restaurar os bots selecionados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Pontos de restauração:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diferente</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>As configurações da lista são as mesmas de agora.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Configurações diferentes das atuais: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>patch da comunidade</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>port antigo para Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Jogo de Windows no Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>jogo instalado</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>instalação padrão</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bits</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bits</translation>
    </message>
    <message>
        <source>ARM</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an install and its build: Steam, 64-bit</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>zandor::HistoryTexts</name>
    <message>
        <source>Zandor&apos;s save</source>
        <translation>Salvo pelo Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>alterado em outro lugar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajustar habilidade</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Ordem aleatória</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sem alterações</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>,</translation>
    </message>
    <message>
        <source>; </source>
        <translation>;</translation>
    </message>
    <message>
        <source>The bots in %1 changed since Zandor saved them on %2 — the game writes its own roster when it quits.</source>
        <translation>Os bots em %1 mudaram desde que o Zandor os salvou em %2 — o jogo grava a própria lista quando é fechado.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, salvo como %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 alterado</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, slot %2 de %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(não carrega)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Adicionar uma pasta à biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filtro: nome, rosto, classe, skin, voz, arma, arquivo</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrar a biblioteca</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Mostra os bots cujo nome, rosto, classe, skin, voz, arma ou arquivo contém o texto (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots da biblioteca</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Enter ou um clique duplo coloca o bot no slot selecionado; ou arraste-o para um slot da lista</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Pastas</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Adicionar pasta…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Abrir a pasta da própria biblioteca</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Ler de novo</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Remover %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Lendo a biblioteca…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Bots exibidos: %1 de %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Arquivos: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· Não carregam: %1 (listados abaixo dos bots)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Ainda não há arquivos de bots. Coloque arquivos .kbo em %1 ou adicione uma pasta.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>Ar&amp;quivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Bots</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Importar ini, importar bots</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>&amp;Exportar user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>Abrir &amp;pré-seleção de bots</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>&amp;Gravar pré-seleção de bots</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;recentes</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Abrir User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Salvar User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Abrir pré-seleção de bots</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Gravar pré-seleção de bots</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Versão alfa!!! Use por sua própria conta e risco!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>O jogo lê %1 de um jeito diferente do que parece; o Zandor mostra o que o jogo usa.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… e mais %n.</numerusform>
            <numerusform>… e mais %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Nenhum arquivo ainda</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Nenhum arquivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;ditar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Copiar bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>C&amp;olar bot</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Mover bot para cima</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Mover &amp;bot para baixo</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Sobre o Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Sobre o Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Um editor para a lista de bots do jogo UT.

Qt %2

Copyright 2026 os desenvolvedores do Zandor. O Zandor é software livre sob a licença MIT; o Qt é usado sob a LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Lis&amp;tas anteriores…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>As listas anteriores são guardadas para os arquivos User.ini que o Zandor carrega e salva; carregue um primeiro.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Ainda não há nenhuma lista anterior de %1 guardada.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Restaurar a lista de %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Restaurar a lista salva</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>O arquivo foi salvo, mas nenhum ponto de restauração foi guardado: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>E&amp;xibir</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Distribuir da biblioteca…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Adicionar bot à biblioteca</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Arquivos da biblioteca mudaram desde que ela foi lida; ela está sendo lida de novo. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>A biblioteca ainda está sendo lida. Tente de novo daqui a pouco.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>A biblioteca ainda não tem bots. Coloque arquivos de bots (.kbo) em %1, adicione uma pasta no menu Pastas da biblioteca ou adicione bots com Editar → Adicionar bot à biblioteca.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Todos os nomes da biblioteca já estão na lista: nada foi distribuído.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Distribuir da biblioteca (semente %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Nomes da biblioteca que ainda não estão na lista: %1, para %2 slots. Cada um foi distribuído uma vez; os outros slots mantêm seus bots.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 adicionado a %2, slot %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 não carrega e foi deixado como estava.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Restaurar a lista salva</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Manter</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>A lista tem alterações que não foram salvas.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Salvar primeiro ou descartar?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 tem alterações que não foram aplicadas.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Aplicar primeiro ou descartar?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>Carregar a &amp;lista do arquivo</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Substituir os bots em %1?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>O arquivo já existe.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>As outras configurações dele continuam como estão.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Substitui&amp;r</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 foi alterado por outro programa desde que foi carregado (o jogo o regrava quando é fechado).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Salvar substitui essas alterações pela lista mostrada aqui; elas ficam guardadas entre as listas anteriores (Arquivo → Listas anteriores…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salvar mesmo assim</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>O jogo usa um bot sem nome como &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>O jogo só mantém os primeiros %1 caracteres deste nome: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 tem o mesmo nome para o jogo (sem diferenciar maiúsculas): dos dois, o bot que o jogo adiciona depois joga como &quot;Bot&quot; e um número.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>O jogo está rodando (%1): quando for fechado, ele grava a própria lista por cima da salva em %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Feche o jogo primeiro, ou digite RELOADCONFIG Botpack.ChallengeBotInfo no console dele (versão 469d ou posterior) para que ele use a nova lista.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 é novo e só tem a seção de bots: não há um DefUser.ini do jogo ao lado para começar a partir dele. Um jogo que ler este arquivo não vai encontrar nenhuma das outras configurações dele (entre elas, as teclas do jogador).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; não é um número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; não é um número inteiro</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Um número é grande demais</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; é um número inteiro grande demais</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Um número é grande demais para um inteiro</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 está vazio, não é um número</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 é &apos;%2&apos;, não é um número</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 está vazio, não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 é &apos;%2&apos;, não é um número inteiro</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 é &apos;%2&apos;, um número grande demais</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 é &apos;%2&apos;, um número inteiro grande demais</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 não tem seção de bots: não é um arquivo de bots</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 não tem seção de bots: uma marca de ordem de bytes (os bytes EF BB BF que alguns editores colocam no início de um arquivo) vem antes do cabeçalho, então o jogo não abre nenhuma seção ali; salve o arquivo sem a marca</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>o arquivo não existe</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sem permissão para lê-lo</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>outro programa está com o arquivo aberto (o jogo?); feche o jogo e tente de novo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>é uma pasta</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>o arquivo tem mais de 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>o arquivo está gravado em UTF-16 big-endian, que o jogo não lê</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>a pasta tem mais de 20000 arquivos de bots; os demais ficam de fora</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>é um link para algo que não existe</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>é um link para uma pasta que o contém</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>está a mais de 8 pastas de profundidade na biblioteca; o conteúdo fica de fora</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erro de leitura</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Não foi possível ler %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Não foi possível gravar %1: o arquivo está gravado em %2, que não comporta estes caracteres: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>um byte que não é UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>o arquivo é somente leitura</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>o disco é somente leitura (montado assim ou protegido contra gravação)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>sem permissão para gravá-lo</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>a pasta não existe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>outro programa está com o arquivo aberto (o jogo?); feche o jogo e salve de novo</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>um valor contém uma quebra de linha</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>o arquivo não pôde ser lido como texto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Não foi possível gravar %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Não foi possível gravar %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, linha %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 entradas não são convertidas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>linha %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e mais %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; não é uma entrada de um bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; aparece duas vezes no texto</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>As linhas vêm de slots diferentes (%1): elas fariam um bot só de vários. Copie as linhas de um slot só</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>O texto contém caracteres que o arquivo não consegue guardar</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Linha %1: %2 aparece de novo (também na linha %5); o jogo usa esta última: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Linha %1: a seção de bots começa de novo; o jogo lê as duas partes como uma só</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Linha %1: %2 tem espaços em volta da chave, então o jogo não lê nenhuma entrada ali e usa &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Linha %1: parece o cabeçalho da seção de bots, mas o jogo não abre nenhuma seção ali (espaços, ou falta o &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Linha %1: %2 é &apos;%3&apos;; o jogo termina um número na vírgula e usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Linha %1: %2 é &apos;%3&apos;; o jogo não lê números com &apos;$&apos; e usa %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Linha %1: um byte NUL; o jogo não lê nada depois dele</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Linha %1: uma marca de ordem de bytes (os bytes EF BB BF que alguns editores colocam no início de um arquivo) vem antes do cabeçalho da seção de bots, então o jogo não abre nenhuma seção ali; salve o arquivo sem a marca</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Linha %1: %2 é &apos;%3&apos;, que o jogo não lê (só True, False, 1 ou 0, sem nada em volta); ele usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Linha %1: %2 é &apos;%3&apos;; o jogo lê o número inteiro do início, limitado de 0 a 255, e usa %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>O arquivo não tem seção de bots: o jogo usa os próprios bots, mostrados aqui; salvar uma alteração em um bot adiciona a seção</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 é ASCII puro; um texto com outros caracteres é gravado nele em %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 está gravado em %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Ele começa com uma marca de ordem de bytes UTF-8, que o jogo lê como texto da primeira linha: um cabeçalho de seção ali não abre nenhuma seção.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>a biblioteca tem mais de 250000 bots ou 64 MiB de seus nomes e outros textos; este arquivo e os que vêm depois dele ficam de fora</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Aplicar alterações em %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Colocar %1 em %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Alterar as configurações da lista</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Colar bot em %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Mover %1 para o slot %2</translation>
    </message>
</context>
<context>
    <name>zandor::RosterSettingsBar</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a base skill beyond Godlike: Godlike (9)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>D&amp;ificuldade</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>A habilidade base de todo bot; a Habilidade própria de cada bot é somada a ela</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>&amp;Ajustar habilidade</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>O jogo aumenta ou diminui a habilidade dos bots conforme você ganha ou perde</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Ordem aleatória</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Uma partida escolhe os bots ao acaso; desmarcado, usa os bots a partir do slot 0</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>O jogo então muda a Dificuldade durante a partida e a grava no User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Experiente</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Habilidoso</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Perito</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Magistral</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Desumano</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divino</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Dificuldade</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajustar habilidade</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Ordem aleatória</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ligado</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desligado</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (outros valores)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>A lista dele não pode ser carregada.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>O jogo usaria todos os bots e configurações como antes.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>O jogo usaria isto de outro jeito:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… e mais %n bot</numerusform>
            <numerusform>… e mais %n bots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Deixado de fora, o arquivo (%1) não comporta isso: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 os desenvolvedores do Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Mais downloads: veja %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Feedback: veja %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de status</translation>
    </message>
</context>
</TS>
