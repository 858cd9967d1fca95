<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor edita la llista de bots del joc UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FITXER</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Un User.ini o una preselecció de bots (.kbo) per obrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FITXER]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Només es pot obrir un FITXER alhora.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>&amp;Salta molt</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>Ca&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>E&amp;quip</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Classe</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>S&amp;kin</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>&amp;Veu</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>Ar&amp;ma pref.</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Arma preferida</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>&amp;Habilitat</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>P&amp;unteria</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>A&amp;lerta</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>Campin&amp;g</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>S&amp;trafe</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>&amp;Estil</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Estil de combat</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>A&amp;plica</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Desa els canvis al bot (%1, o Retorn en un quadre de text)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>Restablei&amp;x</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Mostra el bot tal com està desat i descarta els canvis (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Sense retrat</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Retrat de %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>juga com a %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>La dificultat de la llista (%1) més l&apos;habilitat del bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermell</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verd</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Daurat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Cap</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressiu</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Evasiu</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Reparteix des de la biblioteca — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Posicions per omplir</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>L&amp;es 32 posicions</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>La posició &amp;seleccionada (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>La posició &amp;seleccionada</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>Aquestes &amp;posicions:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Posicions per omplir, com ara 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Posicions 0 a 31: soltes i intervals, com ara 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>&amp;Només els bots que mostra el filtre de la biblioteca</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>&amp;Només els %1 bots que mostra el filtre de la biblioteca («%2»)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots a la biblioteca: %1. Cap nom no surt dues vegades a la llista.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Ll&amp;avor:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>La mateixa llavor reparteix els mateixos bots de la mateixa biblioteca</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Llavor nova</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Reparteix</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Les posicions no són una llista de posicions 0 a 31 com ara 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>La llavor no és un nombre enter de 0 a 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Llistes anteriors de %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Què ha canviat</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Qui l&apos;ha escrita</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>la més antiga conservada</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Posició</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>En aquesta llista</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Diferent</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>&amp;Restaura tots els bots i la configuració</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>Restaura &amp;els bots seleccionats</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Tanca</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Punts de restauració:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diferent</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>La configuració de la llista és la mateixa que ara.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Configuració diferent de l&apos;actual: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>pedaç de la comunitat</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>port antic per a Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Joc de Windows amb Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>joc instal·lat</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>instal·lació per defecte</translation>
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
        <translation>Desament del Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>canviat en un altre lloc</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultat</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajusta l&apos;habilitat</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Ordre aleatori</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>cap canvi</translation>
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
        <translation>Els bots de %1 han canviat des que el Zandor els va desar el %2: el joc escriu la seva pròpia llista quan es tanca.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, desat com a %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 canviat</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, posició %2 de %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(no es carrega)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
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
        <translation>Fitxer</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Afegeix una carpeta a la biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filtre: nom, cara, classe, skin, veu, arma, fitxer</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtra la biblioteca</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Mostra els bots el nom, la cara, la classe, la skin, la veu, l&apos;arma o el fitxer dels quals conté el text (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots de la biblioteca</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Retorn o un doble clic posa el bot a la posició seleccionada; o arrossegueu-lo a una posició de la llista</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetes</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Afegeix una carpeta…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Obre la carpeta pròpia de la biblioteca</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Torna a llegir</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Elimina %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>S&apos;està llegint la biblioteca…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Bots mostrats: %1 de %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Fitxers: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· No es carreguen: %1 (llistats sota els bots)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Encara no hi ha fitxers de bots. Poseu fitxers .kbo a %1 o afegiu una carpeta.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fitxer</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Surt</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Bots</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Importa ini, importa bots</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>&amp;Exporta user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>&amp;Obre una preselecció de bots</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>Escriu &amp;una preselecció de bots</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Fitxers &amp;recents</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Obre User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Desa User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Obre una preselecció de bots</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Escriu una preselecció de bots</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Versió alfa!!! Feu-la servir sota la vostra responsabilitat!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>El joc llegeix %1 d&apos;una altra manera del que sembla; el Zandor mostra el que juga el joc.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… i %n més.</numerusform>
            <numerusform>… i %n més.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Encara cap fitxer</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Cap fitxer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>E&amp;dita</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfés</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refés</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Copia el bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>Enganxa el &amp;bot</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Mou el bot amunt</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Mou &amp;el bot avall</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;juda</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Quant al Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Quant al Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Un editor de la llista de bots del joc UT.

Qt %2

Copyright 2026 els desenvolupadors del Zandor. El Zandor és programari lliure sota la llicència MIT; Qt s&apos;utilitza sota la LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Llis&amp;tes anteriors…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Es conserven llistes anteriors dels fitxers User.ini que el Zandor carrega i desa; primer carregueu-ne un.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Encara no es conserva cap llista anterior de %1.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Restaura la llista del %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Restaura la llista desada</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>El fitxer s&apos;ha desat, però no s&apos;ha conservat cap punt de restauració: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Visualit&amp;za</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Reparteix des de la biblioteca…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Afegeix el bot a la biblioteca</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Alguns fitxers de la biblioteca han canviat des que es va llegir; s&apos;està tornant a llegir. Torneu-ho a provar d&apos;aquí a un moment.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>Encara s&apos;està llegint la biblioteca. Torneu-ho a provar d&apos;aquí a un moment.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>La biblioteca encara no té bots. Poseu fitxers de bots (.kbo) a %1, afegiu una carpeta des del menú Carpetes de la biblioteca o afegiu bots amb Edita → Afegeix el bot a la biblioteca.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Tots els noms de la biblioteca ja són a la llista: no s&apos;ha repartit res.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Reparteix des de la biblioteca (llavor %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Noms de la biblioteca que encara no són a la llista: %1, per a %2 posicions. Cadascun s&apos;ha repartit una vegada; les altres posicions conserven els seus bots.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 afegit a %2, posició %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 no es carrega i s&apos;ha deixat tal com era.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Restaura la llista desada</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conserva</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel·la</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>La llista té canvis que no s&apos;han desat.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Voleu desar-los primer o descartar-los?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Desa</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>D&amp;escarta</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 té canvis que no s&apos;han aplicat.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Voleu aplicar-los primer o descartar-los?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aplica</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>Carrega &amp;la llista del fitxer</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Voleu substituir els bots de %1?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>El fitxer ja existeix.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>La resta de la seva configuració queda igual.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Substitueix</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>Un altre programa ha canviat %1 des que es va carregar (el joc el reescriu quan es tanca).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>En desar, aquests canvis se substitueixen per la llista que es mostra aquí; es conserven entre les llistes anteriors (Fitxer → Llistes anteriors…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Desa igualment</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>El joc fa jugar un bot sense nom com a &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>El joc només conserva els primers %1 caràcters d&apos;aquest nom: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 té el mateix nom per al joc (sense distingir majúscules): dels dos, el bot que el joc afegeix després juga com a &quot;Bot&quot; i un número.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>El joc s&apos;està executant (%1): quan es tanqui, escriurà la seva pròpia llista sobre la desada a %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Tanqueu primer el joc, o escriviu RELOADCONFIG Botpack.ChallengeBotInfo a la seva consola (versió 469d o posterior) perquè agafi la llista nova.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 és nou i només conté la secció de bots: al costat no hi ha cap DefUser.ini del joc des del qual començar-lo. Un joc que llegeixi aquest fitxer no hi trobarà cap altra configuració seva (entre d&apos;altres, les tecles del jugador).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; no és un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; no és un nombre enter</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Un nombre és massa gran</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; és un nombre enter massa gran</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Un nombre és massa gran per a un enter</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 és buit, no és un nombre</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 és &apos;%2&apos;, no és un nombre</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 és buit, no és un nombre enter</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 és &apos;%2&apos;, no és un nombre enter</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 és &apos;%2&apos;, un nombre massa gran</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 és &apos;%2&apos;, un nombre enter massa gran</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 no té cap secció de bots: no és un fitxer de bots</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 no té cap secció de bots: una marca d&apos;ordre de bytes (els bytes EF BB BF que alguns editors posen al principi d&apos;un fitxer) hi ha abans de la capçalera, de manera que el joc no hi obre cap secció; deseu el fitxer sense la marca</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el fitxer no existeix</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>no hi ha permís per llegir-lo</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>un altre programa té el fitxer obert (el joc?); tanqueu el joc i torneu-ho a provar</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>és una carpeta</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no és un fitxer normal</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>el fitxer ocupa més de 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>el fitxer està escrit en UTF-16 big-endian, que el joc no llegeix</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>la carpeta conté més de 20000 fitxers de bots; la resta s&apos;ometen</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>és un enllaç a res que existeixi</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>és un enllaç a una carpeta que el conté</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>és a més de 8 carpetes de profunditat a la biblioteca; el seu contingut s&apos;omet</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No es pot llegir %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>No es pot escriure %1: el fitxer està escrit en %2, que no pot contenir aquests caràcters: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un byte que no és UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el fitxer és només de lectura</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>el disc és només de lectura (muntat així o protegit contra escriptura)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>no hi ha permís per escriure-hi</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existeix</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disc és ple</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>un altre programa té el fitxer obert (el joc?); tanqueu el joc i torneu a desar</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>un valor conté un salt de línia</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>el fitxer no s&apos;ha pogut llegir com a text</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No es pot escriure %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No es pot escriure %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línia %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 entrades no es converteixen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línia %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… i %1 més</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; no és una entrada d&apos;un bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; apareix dues vegades al text</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Les línies vénen de posicions diferents (%1): farien un sol bot de diversos. Copieu les línies d&apos;una sola posició</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>El text conté caràcters que el fitxer no pot contenir</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Línia %1: %2 torna a aparèixer (també a la línia %5); el joc fa servir aquesta última: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Línia %1: la secció de bots torna a començar; el joc llegeix les dues parts com una de sola</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Línia %1: %2 té espais al voltant de la clau, de manera que el joc no hi llegeix cap entrada i fa servir &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Línia %1: sembla la capçalera de la secció de bots, però el joc no hi obre cap secció (espais, o falta &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Línia %1: %2 és &apos;%3&apos;; el joc talla un nombre a la coma i fa servir %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Línia %1: %2 és &apos;%3&apos;; el joc no llegeix nombres amb &apos;$&apos; i fa servir %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Línia %1: un byte NUL; el joc no llegeix res després</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Línia %1: una marca d&apos;ordre de bytes (els bytes EF BB BF que alguns editors posen al principi d&apos;un fitxer) hi ha abans de la capçalera de la secció de bots, de manera que el joc no hi obre cap secció; deseu el fitxer sense la marca</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Línia %1: %2 és &apos;%3&apos;, que el joc no llegeix (només True, False, 1 o 0, sense res al voltant); fa servir %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Línia %1: %2 és &apos;%3&apos;; el joc llegeix el nombre enter del principi, limitat de 0 a 255, i fa servir %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>El fitxer no té cap secció de bots: el joc fa servir els seus propis bots, que es mostren aquí; en desar un canvi en un bot s&apos;afegeix la secció</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 és ASCII pur; un text amb altres caràcters s&apos;hi escriu en %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 està escrit en %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Comença amb una marca d&apos;ordre de bytes UTF-8, que el joc llegeix com a text de la primera línia: una capçalera de secció allà no obre cap secció.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>la biblioteca té més de 250000 bots o 64 MiB dels seus noms i altres textos; aquest fitxer i els que el segueixen s&apos;ometen</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Aplica els canvis a %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Posa %1 a %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Canvia la configuració de la llista</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Enganxa el bot a %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Mou %1 a la posició %2</translation>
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
        <translation>D&amp;ificultat</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultat</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>L&apos;habilitat base de cada bot; la Habilitat pròpia de cada bot s&apos;hi suma</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>&amp;Ajusta l&apos;habilitat</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>El joc puja o baixa l&apos;habilitat dels bots segons si guanyeu o perdeu</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Ordre aleatori</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Una partida tria els bots a l&apos;atzar; si no està marcat, fa servir els bots des de la posició 0</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Aleshores el joc canvia la Dificultat durant la partida i l&apos;escriu a User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novell</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Mitjà</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Experimentat</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Hàbil</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Destre</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Magistral</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Inhumà</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Diví</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Dificultat</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajusta l&apos;habilitat</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Ordre aleatori</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (altres valors)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>La seva llista no es pot carregar.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>El joc faria servir cada bot i cada opció com abans.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>El joc faria servir això d&apos;una altra manera:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… i %n bot més</numerusform>
            <numerusform>… i %n bots més</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Omès, el fitxer (%1) no ho pot contenir: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 els desenvolupadors del Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Més baixades: vegeu %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Comentaris: vegeu %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra d&apos;estat</translation>
    </message>
</context>
</TS>
