<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor modifica la lista dei bot del gioco UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FILE</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Un User.ini o una preselezione bot (.kbo) da aprire.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FILE]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Si può aprire un solo FILE alla volta.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>Salta di pi&amp;ù</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>&amp;Volto</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nome</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>S&amp;quadra</translation>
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
        <translation>Vo&amp;ce</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>Arma &amp;pref.</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Arma preferita</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>Abilit&amp;à</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>Pr&amp;ecisione</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Pronte&amp;zza</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>Campin&amp;g</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>S&amp;trafing</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>&amp;Stile</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Stile di combattimento</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>Applica modific&amp;he</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Applica le modifiche al bot (%1, o Invio in una casella di testo)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>&amp;Ripristina</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Mostra il bot come è salvato, scartando le modifiche (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Nessun ritratto</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Ritratto di %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>gioca come %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>La difficoltà della lista (%1) più le abilità del bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Oro</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuna</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aggressivo</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Cauto</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Elusivo</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Distribuisci dalla libreria — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Slot da riempire</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>&amp;Tutti i 32 slot</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>&amp;Lo slot selezionato (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>&amp;Lo slot selezionato</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Questi slot:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Slot da riempire, ad esempio 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Slot da 0 a 31: singoli e intervalli, ad esempio 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Solo &amp;i bot mostrati dal filtro della libreria</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Solo &amp;i %1 bot mostrati dal filtro della libreria («%2»)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bot nella libreria: %1. Nessun nome compare due volte nella lista.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Seme:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>Lo stesso seme distribuisce gli stessi bot dalla stessa libreria</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nuovo seme</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuisci</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Gli slot non sono un elenco di slot da 0 a 31 come 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>Il seme non è un numero intero da 0 a 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Liste precedenti di %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Cosa è cambiato</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Chi l&apos;ha scritta</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>la più vecchia conservata</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Slot</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Adesso</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>In questa lista</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Diverso</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>Ripristina &amp;tutti i bot e le impostazioni</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>&amp;Ripristina i bot selezionati</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Punti di ripristino:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bot:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diverso</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Le impostazioni della lista sono le stesse di adesso.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Impostazioni diverse da adesso: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>patch della comunità</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>vecchio port per Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Versione Windows con Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>gioco installato</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>installazione predefinita</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 bit</translation>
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
        <translation>Salvataggio di Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>modificato altrove</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Adatta abilità</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Ordine casuale</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>nessuna modifica</translation>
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
        <translation>I bot in %1 sono cambiati da quando Zandor li ha salvati il %2: il gioco scrive la propria lista quando si chiude.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, salvato come %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modificato</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, slot %2 di %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(non si carica)</translation>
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
        <translation>File</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Aggiungi una cartella alla libreria</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Libreria</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filtro: nome, volto, classe, skin, voce, arma, file</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtra la libreria</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Mostra i bot il cui nome, volto, classe, skin, voce, arma o file contiene il testo (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bot della libreria</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Invio o un doppio clic mette il bot nello slot selezionato; oppure trascinalo su uno slot della lista</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Cartelle</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Aggiungi cartella…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Apri la cartella della libreria</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Rileggi</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Rimuovi %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Lettura della libreria…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bot: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Bot mostrati: %1 di %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· File: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· Non si caricano: %1 (elencati sotto i bot)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Ancora nessun file bot. Metti dei file .kbo in %1 o aggiungi una cartella.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Bot</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Importa ini, importa bot</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>Esporta &amp;user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>Apri &amp;preselezione bot</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>&amp;Scrivi preselezione bot</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Apri recenti</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Apri User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Salva User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Apri preselezione bot</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Scrivi preselezione bot</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Versione alpha!!! Usala a tuo rischio e pericolo!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Il gioco legge %1 diversamente da come appare; Zandor mostra ciò che il gioco usa.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… e %n altro.</numerusform>
            <numerusform>… e altri %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Ancora nessun file</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Nessun file</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>A&amp;nnulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Copia bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>&amp;Incolla bot</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Sposta bot su</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Sposta &amp;bot giù</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Informazioni su Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Informazioni su Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Un editor per la lista dei bot del gioco UT.

Qt %2

Copyright 2026 gli sviluppatori di Zandor. Zandor è software libero con licenza MIT; Qt è usato con licenza LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>&amp;Liste precedenti…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Le liste precedenti vengono conservate per i file User.ini che Zandor carica e salva; caricane prima uno.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Non è ancora conservata nessuna lista precedente di %1.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Ripristina la lista del %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Ripristina la lista salvata</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Il file è stato salvato, ma non è stato conservato alcun punto di ripristino: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Vis&amp;ualizza</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Libreria</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Distribuisci dalla libreria…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Aggiungi bot alla libreria</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Alcuni file della libreria sono cambiati dopo la lettura; la libreria viene riletta. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>La libreria è ancora in lettura. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>La libreria non contiene ancora bot. Metti dei file bot (.kbo) in %1, aggiungi una cartella dal menu Cartelle della libreria, oppure aggiungi bot con Modifica → Aggiungi bot alla libreria.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Ogni nome della libreria è già nella lista: non è stato distribuito nulla.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Distribuisci dalla libreria (seme %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Nomi nella libreria non ancora presenti nella lista: %1, per %2 slot. Ognuno è stato distribuito una volta; gli altri slot mantengono i loro bot.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 aggiunto a %2, slot %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 non si carica ed è rimasto com&apos;era.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Ripristina la lista salvata</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Mantieni</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>La lista ha modifiche non salvate.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Salvarle prima o scartarle?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>S&amp;carta</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 ha modifiche non applicate.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Applicarle prima o scartarle?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>A&amp;pplica</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>&amp;Carica la lista del file</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Sostituire i bot in %1?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Il file esiste già.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Le sue altre impostazioni restano come sono.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sostituisci</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 è stato modificato da un altro programma dopo il caricamento (il gioco lo riscrive quando si chiude).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Il salvataggio sostituisce quelle modifiche con la lista mostrata qui; restano conservate tra le liste precedenti (File → Liste precedenti…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Salva comunque</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Il gioco usa un bot senza nome come &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Il gioco tiene solo i primi %1 caratteri di questo nome: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 ha lo stesso nome per il gioco (maiuscole e minuscole non contano): dei due, il bot che il gioco aggiunge dopo gioca come &quot;Bot&quot; seguito da un numero.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Il gioco è in esecuzione (%1): quando si chiude, scrive la propria lista sopra quella salvata in %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Chiudi prima il gioco, oppure digita RELOADCONFIG Botpack.ChallengeBotInfo nella sua console (release 469d e successive) perché prenda la nuova lista.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 è nuovo e contiene solo la sezione bot: accanto non c&apos;è un DefUser.ini del gioco da cui partire. Un gioco che legge questo file non vi trova nessuna delle altre impostazioni (tra cui i tasti del giocatore).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; non è un numero</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; non è un numero intero</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Un numero è troppo grande</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; è un numero intero troppo grande</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Un numero è troppo grande per un intero</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 è vuoto, non un numero</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 è &apos;%2&apos;, non un numero</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 è vuoto, non un numero intero</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 è &apos;%2&apos;, non un numero intero</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 è &apos;%2&apos;, un numero troppo grande</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 è &apos;%2&apos;, un numero intero troppo grande</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 non contiene una sezione bot: non è un file bot</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 non contiene una sezione bot: un BOM (i byte EF BB BF che alcuni editor mettono all&apos;inizio di un file) precede la sua intestazione, quindi il gioco non vi apre alcuna sezione; salva il file senza BOM</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>nessun permesso di lettura</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>un altro programma tiene aperto il file (il gioco?); chiudi il gioco e riprova</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>il file è più grande di 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>il file è scritto in UTF-16 big-endian, che il gioco non legge</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>la cartella contiene più di 20000 file bot; gli altri vengono tralasciati</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>è un collegamento a qualcosa che non esiste</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>è un collegamento a una cartella che lo contiene</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>si trova a più di 8 cartelle di profondità nella libreria; il suo contenuto viene tralasciato</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>errore di lettura</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Impossibile scrivere %1: il file è scritto in %2, che non può contenere questi caratteri: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un byte che non è UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>il file è di sola lettura</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>il disco è di sola lettura (montato così o protetto da scrittura)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>nessun permesso di scrittura</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>la cartella non esiste</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>un altro programma tiene aperto il file (il gioco?); chiudi il gioco e salva di nuovo</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>un valore contiene un a capo</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>il file non può essere letto come testo</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossibile scrivere %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 voci non si convertono</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… e altri %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; non è una voce di un bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; compare due volte nel testo</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Le righe provengono da slot diversi (%1): farebbero un solo bot di più bot. Copia le righe di un solo slot</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>Il testo contiene caratteri che il file non può contenere</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Riga %1: %2 compare di nuovo (anche alla riga %5); il gioco usa quest&apos;ultima: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Riga %1: la sezione bot ricomincia; il gioco legge le due parti come una sola</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Riga %1: %2 ha spazi attorno alla chiave, quindi il gioco non vi legge alcuna voce e usa &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Riga %1: sembra l&apos;intestazione della sezione bot, ma il gioco non vi apre alcuna sezione (spazi, o manca &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Riga %1: %2 è &apos;%3&apos;; il gioco termina un numero alla virgola e usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Riga %1: %2 è &apos;%3&apos;; il gioco non legge numeri con &apos;$&apos; e usa %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Riga %1: un byte NUL; il gioco non legge nulla dopo di esso</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Riga %1: un BOM (i byte EF BB BF che alcuni editor mettono all&apos;inizio di un file) precede l&apos;intestazione della sezione bot, quindi il gioco non vi apre alcuna sezione; salva il file senza BOM</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Riga %1: %2 è &apos;%3&apos;, che il gioco non legge (solo True, False, 1 o 0, senza nient&apos;altro intorno); usa %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Riga %1: %2 è &apos;%3&apos;; il gioco legge il numero intero all&apos;inizio, limitato da 0 a 255, e usa %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>Il file non contiene una sezione bot: il gioco usa i propri bot, mostrati qui; un salvataggio che modifica un bot aggiunge la sezione</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 è ASCII puro; un testo con altri caratteri vi viene scritto in %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 è scritto in %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Inizia con un BOM UTF-8, che il gioco legge come testo della prima riga: un&apos;intestazione di sezione lì non apre alcuna sezione.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>la libreria contiene più di 250000 bot o 64 MiB dei loro nomi e altri testi; questo file e quelli che lo seguono vengono tralasciati</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Applica modifiche a %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Metti %1 in %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Modifica le impostazioni della lista</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Incolla bot in %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Sposta %1 nello slot %2</translation>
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
        <translation>&amp;Difficoltà</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>L&apos;abilità di base di ogni bot; le Abilità di ciascun bot si aggiungono</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>&amp;Adatta abilità</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Il gioco alza o abbassa l&apos;abilità dei bot man mano che vinci o perdi</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Ordine casuale</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Una partita sceglie i bot a caso; se disattivato, usa i bot dallo slot 0 in poi</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Il gioco poi cambia la Difficoltà durante la partita e la scrive nel User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novizio</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Esperto</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Abile</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Adepto</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Magistrale</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Disumano</translation>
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
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Adatta abilità</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Ordine casuale</translation>
    </message>
    <message>
        <source>on</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>off</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (altri valori)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>La sua lista non può essere caricata.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Il gioco userebbe ogni bot e impostazione come prima.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Il gioco userebbe questi diversamente:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… e %n altro bot</numerusform>
            <numerusform>… e altri %n bot</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Tralasciato, il file (%1) non può contenerlo: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 gli sviluppatori di Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Altri download: vedi %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Commenti: vedi %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barra di stato</translation>
    </message>
</context>
</TS>
