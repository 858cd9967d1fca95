<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor bewerkt de botlijst van het spel UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>BESTAND</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Een User.ini of botvoorselectie (.kbo) om te openen.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[BESTAND]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Er kan maar één BESTAND tegelijk worden geopend.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>Sprin&amp;gerig</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>Ge&amp;zicht</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Naam</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>Te&amp;am</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>&amp;Klasse</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>S&amp;tem</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>&amp;Wapen</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Favoriete wapen</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>&amp;Vaardigheid</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>Prec&amp;isie</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Alerthei&amp;d</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>&amp;Campen</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>Stra&amp;fen</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>Vechtsti&amp;jl</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Vechtstijl</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>Toe&amp;passen</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>De wijzigingen in de bot opslaan (%1, of Enter in een tekstvak)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>&amp;Herstellen</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>De bot tonen zoals hij is opgeslagen en de wijzigingen verwerpen (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Geen portret</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Portret van %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>speelt als %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>De moeilijkheid van de botlijst (%1) plus de vaardigheid van de bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Goud</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressief</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Voorzichtig</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Ontwijkend</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Uitdelen uit bibliotheek — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Te vullen plaatsen</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>Alle 32 &amp;plaatsen</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>De &amp;geselecteerde plaats (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>De &amp;geselecteerde plaats</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Deze plaatsen:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Te vullen plaatsen, zoals 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Plaatsen 0 tot en met 31: losse en reeksen, zoals 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>&amp;Alleen de bots die het filter van de bibliotheek toont</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>&amp;Alleen de %1 bots die het filter van de bibliotheek toont (‘%2’)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots in de bibliotheek: %1. Geen naam komt twee keer in de botlijst.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Seed:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>Dezelfde seed deelt dezelfde bots uit dezelfde bibliotheek uit</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nieuwe seed</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Uitdelen</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>De plaatsen zijn geen lijst van plaatsen 0 tot en met 31 zoals 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>De seed is geen geheel getal van 0 tot en met 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Eerdere botlijsten van %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Wat er veranderde</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Geschreven door</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>de oudste bewaarde</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Plaats</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>In deze botlijst</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Anders</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>&amp;Alle bots en instellingen herstellen</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>&amp;Geselecteerde bots herstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Herstelpunten:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>anders</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>De instellingen van de botlijst zijn dezelfde als nu.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Instellingen die van nu afwijken: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>communitypatch</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>oude Linux-port</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Windows-spel onder Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>geïnstalleerd spel</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>standaardinstallatie</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-bits</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-bits</translation>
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
        <translation>Opgeslagen door Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>elders gewijzigd</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Niveau aanpassen</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Volgorde mixen</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>geen wijziging</translation>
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
        <translation>De bots in %1 zijn gewijzigd sinds Zandor ze op %2 opsloeg — het spel schrijft zijn eigen botlijst bij het afsluiten.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, opgeslagen als %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 gewijzigd</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, plaats %2 van %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(laadt niet)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Bestand</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Een map aan de bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliotheek</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filter: naam, gezicht, klasse, skin, stem, wapen, bestand</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>De bibliotheek filteren</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Toont de bots waarvan naam, gezicht, klasse, skin, stem, wapen of bestand de tekst bevat (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots in de bibliotheek</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Enter of dubbelklikken zet de bot op de geselecteerde plaats; of sleep hem naar een plaats in de lijst</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Mappen</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Map toevoegen…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>De eigen map van de bibliotheek openen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Opnieuw lezen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 verwijderen</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>De bibliotheek wordt gelezen…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Getoonde bots: %1 van %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Bestanden: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· Laden niet: %1 (onder de bots vermeld)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Nog geen botbestanden. Zet .kbo-bestanden in %1 of voeg een map toe.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Bestand</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>B&amp;ots</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Ini importeren, bots importeren</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>User.ini &amp;exporteren</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>Botvoorselectie &amp;openen</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>Botvoorselectie &amp;schrijven</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Recent geopend</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>User.ini openen</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>User.ini opslaan</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Botvoorselectie openen</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Botvoorselectie schrijven</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Alfaversie!!! Gebruik op eigen risico!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Het spel leest %1 anders dan het eruitziet; Zandor toont wat het spel speelt.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… en nog %n.</numerusform>
            <numerusform>… en nog %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Nog geen bestand</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Geen bestand</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Bewe&amp;rken</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Ongedaan &amp;maken</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>O&amp;pnieuw</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>Bot &amp;kopiëren</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>Bo&amp;t plakken</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Bot omhoog</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Bot &amp;omlaag</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Over Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Over Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Een editor voor de botlijst van het spel UT.

Qt %2

Copyright 2026 de ontwikkelaars van Zandor. Zandor is vrije software onder de MIT-licentie; Qt wordt gebruikt onder de LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Eerdere bot&amp;lijsten…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Eerdere botlijsten worden bewaard van de User.ini-bestanden die Zandor laadt en opslaat; laad er eerst een.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Van %1 is nog geen eerdere botlijst bewaard.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Botlijst van %1 herstellen</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Opgeslagen botlijst herstellen</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Het bestand is opgeslagen, maar er is geen herstelpunt bewaard: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>B&amp;eeld</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliotheek</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Uitdelen uit bibliotheek…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>Bot &amp;aan bibliotheek toevoegen</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Bestanden van de bibliotheek zijn gewijzigd sinds ze is gelezen; ze wordt opnieuw gelezen. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>De bibliotheek wordt nog gelezen. Probeer het zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>De bibliotheek bevat nog geen bots. Zet botbestanden (.kbo) in %1, voeg een map toe via het menu Mappen van de bibliotheek, of voeg bots toe met Bewerken → Bot aan bibliotheek toevoegen.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Elke naam in de bibliotheek staat al in de botlijst: er is niets uitgedeeld.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Uitdelen uit bibliotheek (seed %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Namen in de bibliotheek die nog niet in de botlijst staan: %1, voor %2 plaatsen. Elke naam is één keer uitgedeeld; de andere plaatsen houden hun bots.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 toegevoegd aan %2, plaats %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 laadt niet en is gelaten zoals hij was.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>Opgeslagen botlijst &amp;herstellen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behouden</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuleren</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>De botlijst heeft wijzigingen die niet zijn opgeslagen.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Eerst opslaan of verwerpen?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Opslaan</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerpen</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 heeft wijzigingen die niet zijn toegepast.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Eerst toepassen of verwerpen?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Toepassen</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>Botlijst van het bestand &amp;laden</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>De bots in %1 vervangen?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Het bestand bestaat al.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>De andere instellingen blijven zoals ze zijn.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>Ve&amp;rvangen</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 is sinds het laden door een ander programma gewijzigd (het spel schrijft het opnieuw bij het afsluiten).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Opslaan vervangt die wijzigingen door de botlijst die hier staat; ze blijven bewaard bij de eerdere botlijsten (Bestand → Eerdere botlijsten…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Toch opslaan</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Het spel speelt een bot zonder naam als &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Het spel houdt alleen de eerste %1 tekens van deze naam: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 heeft voor het spel dezelfde naam (hoofdletters tellen niet): van de twee speelt de bot die het spel later toevoegt als &quot;Bot&quot; met een nummer.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Het spel draait (%1): bij het afsluiten schrijft het zijn eigen botlijst over die in %2 opgeslagen.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Sluit eerst het spel af, of typ RELOADCONFIG Botpack.ChallengeBotInfo in de console (versie 469d en later) zodat het de nieuwe botlijst overneemt.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 is nieuw en bevat alleen de botsectie: er staat geen DefUser.ini van het spel naast om mee te beginnen. Een spel dat dit bestand leest, vindt er geen van zijn andere instellingen in (ook niet de toetsen van de speler).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; is geen getal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; is geen geheel getal</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Een getal is te groot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; is een te groot geheel getal</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Een getal is te groot voor een geheel getal</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 is leeg, geen getal</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 is &apos;%2&apos;, geen getal</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 is leeg, geen geheel getal</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 is &apos;%2&apos;, geen geheel getal</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 is &apos;%2&apos;, een te groot getal</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 is &apos;%2&apos;, een te groot geheel getal</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 bevat geen botsectie: geen botbestand</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 bevat geen botsectie: een bytevolgordemarkering (de bytes EF BB BF die sommige editors aan het begin van een bestand zetten) staat voor de kop, dus het spel opent daar geen sectie; sla het bestand op zonder die markering</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>geen toestemming om het te lezen</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>een ander programma houdt het bestand open (het spel?); sluit het spel af en probeer het opnieuw</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>het bestand is groter dan 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>het bestand is in UTF-16 big-endian geschreven, wat het spel niet leest</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>de map bevat meer dan 20000 botbestanden; de rest wordt overgeslagen</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>het is een koppeling naar iets dat niet bestaat</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>het is een koppeling naar een map die hem bevat</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>het ligt meer dan 8 mappen diep in de bibliotheek; wat het bevat, wordt overgeslagen</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>leesfout</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Kan %1 niet lezen: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Kan %1 niet schrijven: het bestand is in %2 geschreven, dat deze tekens niet kan bevatten: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>een byte die geen UTF-8 is</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>het bestand is alleen-lezen</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>de schijf is alleen-lezen (zo gekoppeld of tegen schrijven beveiligd)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>geen toestemming om het te schrijven</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>de map bestaat niet</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>een ander programma houdt het bestand open (het spel?); sluit het spel af en sla opnieuw op</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>een waarde bevat een regeleinde</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>het bestand kon niet als tekst worden gelezen</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan %1 niet schrijven</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Kan %1 niet schrijven: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, regel %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 items worden niet omgezet</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>regel %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… en nog %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; is geen item van een bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; komt twee keer in de tekst voor</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>De regels komen van verschillende plaatsen (%1): ze zouden van meerdere bots één maken. Kopieer de regels van één plaats</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>De tekst bevat tekens die het bestand niet kan bevatten</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Regel %1: %2 staat er opnieuw (ook regel %5); het spel speelt deze laatste: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Regel %1: de botsectie begint opnieuw; het spel leest beide delen als één</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Regel %1: %2 heeft spaties rond de sleutel, dus het spel leest daar geen item en speelt &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Regel %1: dit lijkt op de kop van de botsectie, maar het spel opent daar geen sectie (spaties, of geen &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Regel %1: %2 is &apos;%3&apos;; het spel beëindigt een getal bij een komma en speelt %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Regel %1: %2 is &apos;%3&apos;; het spel leest geen &apos;$&apos;-getallen en speelt %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Regel %1: een NUL-byte; het spel leest niets daarna</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Regel %1: een bytevolgordemarkering (de bytes EF BB BF die sommige editors aan het begin van een bestand zetten) staat voor de kop van de botsectie, dus het spel opent daar geen sectie; sla het bestand op zonder die markering</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Regel %1: %2 is &apos;%3&apos;, wat het spel niet leest (alleen True, False, 1 of 0, zonder iets eromheen); het speelt %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Regel %1: %2 is &apos;%3&apos;; het spel leest het gehele getal aan het begin, begrensd op 0 tot en met 255, en speelt %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>Het bestand bevat geen botsectie: het spel speelt zijn eigen bots, die hier staan; opslaan met een gewijzigde bot voegt de sectie toe</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 is zuiver ASCII; een tekst met andere tekens wordt er in %2 in geschreven.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 is in %2 geschreven.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Het begint met een UTF-8-bytevolgordemarkering, die het spel leest als tekst van de eerste regel: een sectiekop daar opent geen sectie.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>de bibliotheek bevat meer dan 250000 bots of 64 MiB aan hun namen en andere teksten; dit bestand en de bestanden erna worden overgeslagen</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Wijzigingen voor %1 toepassen</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>%1 op %2 zetten</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Instellingen van de botlijst wijzigen</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Bot in %1 plakken</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>%1 naar plaats %2 verplaatsen</translation>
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
        <translation>&amp;Moeilijkheid</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>De basisvaardigheid van elke bot; de eigen Vaardigheid van elke bot komt erbij</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>Nivea&amp;u aanpassen</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Het spel verhoogt of verlaagt de vaardigheid van de bots naarmate je wint of verliest</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>Volgorde mi&amp;xen</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Een potje kiest zijn bots willekeurig; uitgevinkt speelt het de bots vanaf plaats 0</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Het spel verandert dan de Moeilijkheid tijdens het spelen en schrijft die in User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Beginner</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Gemiddeld</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Ervaren</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Bekwaam</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Vaardig</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Meesterlijk</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Onmenselijk</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Goddelijk</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Moeilijkheid</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Niveau aanpassen</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Volgorde mixen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>off</source>
        <translation>uit</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (andere waarden)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>De botlijst ervan kan niet worden geladen.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Het spel zou elke bot en instelling spelen zoals voorheen.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Het spel zou dit anders spelen:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… en nog %n bot</numerusform>
            <numerusform>… en nog %n bots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Weggelaten, het bestand (%1) kan het niet bevatten: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 de ontwikkelaars van Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Meer downloads: zie %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Feedback: zie %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusbalk</translation>
    </message>
</context>
</TS>
