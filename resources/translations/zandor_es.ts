<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor edita la lista de bots del juego UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ARCHIVO</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Un User.ini o una preselección de bots (.kbo) que abrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ARCHIVO]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Solo se puede abrir un ARCHIVO a la vez.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>Salta &amp;mucho</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>Ca&amp;ra</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nombre</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>E&amp;quipo</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>C&amp;lase</translation>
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
        <translation>Arma &amp;fav.</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Arma favorita</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>&amp;Habilidad</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>P&amp;untería</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Aler&amp;ta</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>&amp;Campeo</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>Strafin&amp;g</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>Est&amp;ilo</translation>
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
        <translation>Guarda los cambios en el bot (%1, o Intro en un cuadro de texto)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>Re&amp;stablecer</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Muestra el bot tal como está guardado y descarta los cambios (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Sin retrato</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Retrato de %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>juega como %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>La dificultad de la lista (%1) más la habilidad del bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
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
        <translation>Dorado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agresivo</translation>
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
        <translation>Repartir desde la biblioteca — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Posiciones que llenar</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>L&amp;as 32 posiciones</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>La &amp;posición seleccionada (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>La &amp;posición seleccionada</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Estas posiciones:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Posiciones que llenar, como 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Posiciones 0 a 31: sueltas y rangos, como 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Solo &amp;los bots que muestra el filtro de la biblioteca</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Solo &amp;los %1 bots que muestra el filtro de la biblioteca («%2»)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots en la biblioteca: %1. Ningún nombre aparece dos veces en la lista.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Semilla:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>La misma semilla reparte los mismos bots de la misma biblioteca</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nueva semilla</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Repartir</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Las posiciones no son una lista de posiciones 0 a 31 como 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>La semilla no es un número entero de 0 a 18446744073709551615.</translation>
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
        <translation>Qué cambió</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Quién la escribió</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>la más antigua guardada</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>En esta lista</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>Restaurar &amp;todos los bots y ajustes</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>&amp;Restaurar los bots seleccionados</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Puntos de restauración:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>distinto</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Los ajustes de la lista son los mismos que ahora.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Ajustes distintos de los actuales: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>parche de la comunidad</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>antiguo port para Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Juego de Windows con Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>juego instalado</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>instalación predeterminada</translation>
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
        <translation>Guardado de Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>cambiado en otro lugar</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajustar habilidad</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Orden aleatorio</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>sin cambios</translation>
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
        <translation>Los bots de %1 han cambiado desde que Zandor los guardó el %2: el juego escribe su propia lista al salir.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, guardado como %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 cambiado</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, posición %2 de %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(no se carga)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Añadir una carpeta a la biblioteca</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filtro: nombre, cara, clase, skin, voz, arma, archivo</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrar la biblioteca</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Muestra los bots cuyo nombre, cara, clase, skin, voz, arma o archivo contiene el texto (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots de la biblioteca</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Intro o doble clic pone el bot en la posición seleccionada; o arrástralo a una posición de la lista</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Abrir la carpeta propia de la biblioteca</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Volver a leer</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Leyendo la biblioteca…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Bots mostrados: %1 de %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Archivos: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· No se cargan: %1 (listados debajo de los bots)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Aún no hay archivos de bots. Pon archivos .kbo en %1 o añade una carpeta.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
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
        <translation>Abrir &amp;preselección de bots</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>Escribir preselección &amp;de bots</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Abrir &amp;recientes</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Abrir User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Guardar User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Abrir preselección de bots</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Escribir preselección de bots</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>¡¡¡Versión alfa!!! ¡¡¡Úsala bajo tu propio riesgo!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>El juego lee %1 de otra forma de lo que parece; Zandor muestra lo que juega el juego.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… y %n más.</numerusform>
            <numerusform>… y %n más.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Aún no hay archivos</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Ningún archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Copiar bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>&amp;Pegar bot</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Subir bot</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>&amp;Bajar bot</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Acerca de Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Acerca de Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Un editor para la lista de bots del juego UT.

Qt %2

Copyright 2026 los desarrolladores de Zandor. Zandor es software libre bajo la licencia MIT; Qt se usa bajo la LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Lis&amp;tas anteriores…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Se guardan listas anteriores de los archivos User.ini que Zandor carga y guarda; carga uno primero.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Aún no se ha guardado ninguna lista anterior de %1.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Restaurar la lista del %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Restaurar la lista guardada</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>El archivo se guardó, pero no se guardó ningún punto de restauración: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Biblioteca</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Repartir desde la biblioteca…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Añadir bot a la biblioteca</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Algunos archivos de la biblioteca cambiaron desde que se leyó; se está volviendo a leer. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>La biblioteca aún se está leyendo. Vuelve a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>La biblioteca aún no tiene bots. Pon archivos de bots (.kbo) en %1, añade una carpeta en el menú Carpetas de la biblioteca o añade bots con Editar → Añadir bot a la biblioteca.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Todos los nombres de la biblioteca ya están en la lista: no se repartió nada.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Repartir desde la biblioteca (semilla %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Nombres de la biblioteca que aún no están en la lista: %1, para %2 posiciones. Cada uno se repartió una vez; las demás posiciones conservan sus bots.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 añadido a %2, posición %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 no se carga y se dejó como estaba.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Restaurar la lista guardada</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Conservar</translation>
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
        <translation>La lista tiene cambios sin guardar.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>¿Guardarlos primero o descartarlos?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 tiene cambios sin aplicar.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>¿Aplicarlos primero o descartarlos?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Aplicar</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>Cargar &amp;la lista del archivo</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>¿Reemplazar los bots de %1?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>El archivo ya existe.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Sus demás ajustes se quedan como están.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>Otro programa ha cambiado %1 desde que se cargó (el juego lo reescribe al salir).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Al guardar se reemplazan esos cambios por la lista que se muestra aquí; se conservan entre las listas anteriores (Archivo → Listas anteriores…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Guardar de todos modos</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>El juego usa un bot sin nombre como &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>El juego solo conserva los primeros %1 caracteres de este nombre: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 tiene el mismo nombre para el juego (sin distinguir mayúsculas): de los dos, el bot que el juego añade después juega como &quot;Bot&quot; y un número.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>El juego está en marcha (%1): al salir, escribe su propia lista encima de la guardada en %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Cierra primero el juego, o escribe RELOADCONFIG Botpack.ChallengeBotInfo en su consola (versión 469d y posteriores) para que tome la nueva lista.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 es nuevo y solo tiene la sección de bots: no hay al lado un DefUser.ini del juego desde el que empezarlo. Un juego que lea este archivo no encontrará ahí ninguno de sus demás ajustes (entre ellos, las teclas del jugador).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; no es un número</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; no es un número entero</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Un número es demasiado grande</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; es un número entero demasiado grande</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Un número es demasiado grande para un entero</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 está vacío, no es un número</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 es &apos;%2&apos;, no es un número</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 está vacío, no es un número entero</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 es &apos;%2&apos;, no es un número entero</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 es &apos;%2&apos;, un número demasiado grande</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 es &apos;%2&apos;, un número entero demasiado grande</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 no tiene sección de bots: no es un archivo de bots</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 no tiene sección de bots: una marca de orden de bytes (los bytes EF BB BF que algunos editores ponen al principio de un archivo) va antes de su cabecera, así que el juego no abre ahí ninguna sección; guarda el archivo sin la marca</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>sin permiso de lectura</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>otro programa tiene el archivo abierto (¿el juego?); cierra el juego y vuelve a intentarlo</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>el archivo ocupa más de 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>el archivo está escrito en UTF-16 big-endian, que el juego no lee</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>la carpeta tiene más de 20000 archivos de bots; los demás se omiten</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>es un enlace a algo que no existe</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>es un enlace a una carpeta que lo contiene</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>está a más de 8 carpetas de profundidad en la biblioteca; su contenido se omite</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>error de lectura</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>No se puede leer %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>No se puede escribir %1: el archivo está escrito en %2, que no admite estos caracteres: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un byte que no es UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>el disco es de solo lectura (montado así o protegido contra escritura)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>sin permiso de escritura</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la carpeta no existe</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>otro programa tiene el archivo abierto (¿el juego?); cierra el juego y vuelve a guardar</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>un valor contiene un salto de línea</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>el archivo no se pudo leer como texto</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 entradas no se convierten</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… y %1 más</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; no es una entrada de un bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; aparece dos veces en el texto</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Las líneas vienen de posiciones distintas (%1): harían un solo bot de varios. Copia las líneas de una sola posición</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>El texto contiene caracteres que el archivo no puede guardar</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Línea %1: %2 aparece otra vez (también en la línea %5); el juego usa esta última: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Línea %1: la sección de bots vuelve a empezar; el juego lee ambas partes como una</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Línea %1: %2 tiene espacios alrededor de la clave, así que el juego no lee ahí ninguna entrada y usa &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Línea %1: parece la cabecera de la sección de bots, pero el juego no abre ahí ninguna sección (espacios, o falta &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Línea %1: %2 es &apos;%3&apos;; el juego corta un número en la coma y usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Línea %1: %2 es &apos;%3&apos;; el juego no lee números con &apos;$&apos; y usa %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Línea %1: un byte NUL; el juego no lee nada después</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Línea %1: una marca de orden de bytes (los bytes EF BB BF que algunos editores ponen al principio de un archivo) va antes de la cabecera de la sección de bots, así que el juego no abre ahí ninguna sección; guarda el archivo sin la marca</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Línea %1: %2 es &apos;%3&apos;, que el juego no lee (solo True, False, 1 o 0, sin nada alrededor); usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Línea %1: %2 es &apos;%3&apos;; el juego lee el número entero del principio, limitado de 0 a 255, y usa %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>El archivo no tiene sección de bots: el juego usa sus propios bots, mostrados aquí; al guardar un cambio en un bot se añade la sección</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 es ASCII puro; un texto con otros caracteres se escribe en él en %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 está escrito en %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Empieza con una marca de orden de bytes UTF-8, que el juego lee como texto de su primera línea: una cabecera de sección ahí no abre ninguna sección.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>la biblioteca tiene más de 250000 bots o 64 MiB de sus nombres y otros textos; este archivo y los que le siguen se omiten</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Aplicar cambios a %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Poner %1 en %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Cambiar los ajustes de la lista</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Pegar bot en %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Mover %1 a la posición %2</translation>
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
        <translation>&amp;Dificultad</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>La habilidad base de cada bot; la Habilidad propia de cada bot se suma</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>A&amp;justar habilidad</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>El juego sube o baja la habilidad de los bots según ganes o pierdas</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Orden aleatorio</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Una partida elige sus bots al azar; desmarcado, usa los bots desde la posición 0</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>El juego cambia entonces la Dificultad durante la partida y la escribe en User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novato</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Experimentado</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Hábil</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Diestro</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Magistral</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Inhumano</translation>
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
        <translation>Dificultad</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajustar habilidad</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Orden aleatorio</translation>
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
        <translation>%1: %2 (otros valores)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>Su lista no se puede cargar.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>El juego usaría cada bot y ajuste como antes.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>El juego usaría esto de otra forma:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… y %n bot más</numerusform>
            <numerusform>… y %n bots más</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Omitido, el archivo (%1) no puede guardarlo: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 los desarrolladores de Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Más descargas: ver %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Comentarios: ver %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra de estado</translation>
    </message>
</context>
</TS>
