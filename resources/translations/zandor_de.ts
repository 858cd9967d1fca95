<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor bearbeitet die Bot-Liste des Spiels UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Eine User.ini oder Bot-Vorauswahl (.kbo), die geöffnet wird.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Es kann nur eine DATEI auf einmal geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>S&amp;pringt oft</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>&amp;Gesicht</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Name</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Team</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>Kl&amp;asse</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>&amp;Waffe</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Lieblingswaffe</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>&amp;Können</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Wachsamk&amp;eit</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>Ca&amp;mpen</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>A&amp;usweichen</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Kampfstil</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Die Änderungen in den Bot übernehmen (%1 oder Eingabetaste in einem Textfeld)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Den Bot wie gespeichert zeigen, die Änderungen verwerfen (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Kein Porträt</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Porträt von %1</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Kein Team</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Aggressiv</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserker</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Vorsichtig</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Ausweichend</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>St&amp;imme</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>T&amp;reffsicherheit</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>Kampfsti&amp;l</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>spielt als %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>Die Schwierigkeit der Bot-Liste (%1) plus das Können des Bots</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Aus der Bibliothek verteilen — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Zu füllende Plätze</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>&amp;Alle 32 Plätze</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>Der au&amp;sgewählte Platz (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>Der au&amp;sgewählte Platz</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Diese Plätze:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Zu füllende Plätze, etwa 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Plätze 0 bis 31: einzelne und Bereiche, etwa 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Nur die Bots, die der &amp;Filter der Bibliothek zeigt</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Nur die %1 Bots, die der &amp;Filter der Bibliothek zeigt („%2“)</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>Star&amp;twert:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>Derselbe Startwert verteilt aus derselben Bibliothek dieselben Bots</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Neuer Startwert</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Verteilen</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Die Plätze sind keine Liste von Plätzen 0 bis 31 wie 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>Der Startwert ist keine ganze Zahl von 0 bis 18446744073709551615.</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots in der Bibliothek: %1. Kein Name kommt zweimal in die Bot-Liste.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Frühere Bot-Listen von %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Was sich änderte</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Wer sie schrieb</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>die älteste aufbewahrte</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Platz</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>In dieser Bot-Liste</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Abweichend</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>&amp;Alle Bots und Einstellungen wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>Aus&amp;gewählte Bots wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Wiederherstellungspunkte:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Die Einstellungen der Bot-Liste sind dieselben wie jetzt.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Einstellungen, die von jetzt abweichen: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>Community-Patch</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>alte Linux-Portierung</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Windows-Spiel unter Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>installiertes Spiel</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>Standardinstallation</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 Bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 Bit</translation>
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
        <translation>Zandors Speichern</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>anderswo geändert</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Können anpassen</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>keine Änderung</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>The bots in %1 changed since Zandor saved them on %2 — the game writes its own roster when it quits.</source>
        <translation>Die Bots in %1 haben sich geändert, seit Zandor sie am %2 gespeichert hat — das Spiel schreibt beim Beenden seine eigene Bot-Liste.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, gespeichert als %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 geändert</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, Platz %2 von %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(lädt nicht)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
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
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Einen Ordner zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothek</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Die Bibliothek filtern</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots der Bibliothek</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Eingabetaste oder Doppelklick setzt den Bot auf den ausgewählten Platz; oder ihn auf einen Platz der Liste ziehen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Den eigenen Ordner der Bibliothek öffnen</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Neu lesen</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Die Bibliothek wird gelesen…</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Noch keine Bot-Dateien. .kbo-Dateien in %1 legen oder einen Ordner hinzufügen.</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Gezeigte Bots: %1 von %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation> · Dateien: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation> · Laden nicht: %1 (unter den Bots aufgeführt)</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filter: Name, Gesicht, Klasse, Skin, Stimme, Waffe, Datei</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Zeigt die Bots, deren Name, Gesicht, Klasse, Skin, Stimme, Waffe oder Datei den Text enthält (Strg+F)</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>B&amp;ots</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Ini importieren, Bots importieren</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>User.ini e&amp;xportieren</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>Bot-Vorauswahl ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>Bot-Vorauswahl &amp;schreiben</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>User.ini öffnen</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>User.ini speichern</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Bot-Vorauswahl öffnen</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Bot-Vorauswahl schreiben</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Alpha-Version!!! Benutzung auf eigene Gefahr!!!</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>Bot &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>Bot &amp;einfügen</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Bot nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>Ü&amp;ber Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Über Zandor</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Das Spiel liest %1 anders, als die Datei aussieht; Zandor zeigt, was das Spiel spielt.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… und %n weiterer.</numerusform>
            <numerusform>… und %n weitere.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Noch keine Datei</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Keine Datei</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Ein Editor für die Bot-Liste des Spiels UT.

Qt %2

Copyright 2026 die Zandor-Entwickler. Zandor ist freie Software unter der MIT-Lizenz; Qt wird unter der LGPL-3.0 verwendet.</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Ansi&amp;cht</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>Aus der Bibliothek &amp;verteilen…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>Bot zur Bi&amp;bliothek hinzufügen</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>Die Bibliothek wird noch gelesen. Gleich noch einmal versuchen.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>Die Bibliothek enthält noch keine Bots. Bot-Dateien (.kbo) in %1 legen, im Menü „Ordner“ der Bibliothek einen Ordner hinzufügen oder Bots mit Bearbeiten → Bot zur Bibliothek hinzufügen aufnehmen.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 zu %2 hinzugefügt, Platz %3.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Aus der Bibliothek verteilen (Startwert %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Namen in der Bibliothek, die noch nicht in der Bot-Liste sind: %1, für %2 Plätze. Jeder wurde einmal verteilt; die übrigen Plätze behalten ihre Bots.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Frühere Bot-&amp;Listen…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Frühere Bot-Listen werden von den User.ini-Dateien aufbewahrt, die Zandor lädt und speichert; laden Sie zuerst eine.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Von %1 ist noch keine frühere Bot-Liste aufbewahrt.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Bot-Liste vom %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Gespeicherte Bot-Liste wiederherstellen</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Die Datei wurde gespeichert, aber kein Wiederherstellungspunkt aufbewahrt: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>Bot nach &amp;oben</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Dateien der Bibliothek haben sich geändert, seit sie gelesen wurde; sie wird neu gelesen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Jeder Name der Bibliothek ist schon in der Bot-Liste: Es wurde nichts verteilt.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 lässt sich nicht laden und blieb, wie sie war.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>Gespeicherte Bot-Liste &amp;wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Behalten</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>Die Bot-Liste hat Änderungen, die nicht gespeichert wurden.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Zuerst übernehmen oder verwerfen?</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Die Bots in %1 ersetzen?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 wurde seit dem Laden von einem anderen Programm geändert (das Spiel schreibt sie beim Beenden neu).</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 hat Änderungen, die nicht übernommen wurden.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Die Datei gibt es schon.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Ihre anderen Einstellungen bleiben, wie sie sind.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Zuerst speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Trotzdem speichern</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>Die Bot-Liste der Datei &amp;laden</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Speichern ersetzt diese Änderungen durch die hier gezeigte Bot-Liste; sie bleiben unter den früheren Bot-Listen aufbewahrt (Datei → Frühere Bot-Listen…).</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; ist kein gültiger Fließkommawert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; ist kein gültiger Integerwert</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Überlauf bei Fließkommaoperation</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Fehler bei Fließkommaoperation</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1: &apos;&apos; ist kein gültiger Fließkommawert</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1: &apos;%2&apos; ist kein gültiger Fließkommawert</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1: &apos;&apos; ist kein gültiger Integerwert</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1: &apos;%2&apos; ist kein gültiger Integerwert</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1: &apos;%2&apos;: Überlauf bei Fließkommaoperation</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 ist &apos;%2&apos;, zu groß für eine ganze Zahl</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>keine Leseberechtigung</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>das ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>das ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>die Datei ist größer als 64 MiB</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>keine Schreibberechtigung</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>der Ordner existiert nicht</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>ein anderes Programm hält die Datei offen (das Spiel?); das Spiel beenden und noch einmal speichern</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>ein Wert enthält einen Zeilenumbruch</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>die Datei konnte nicht als Text gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; ist kein Eintrag eines Bots</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; steht zweimal im Text</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>Der Text enthält Zeichen, die die Datei nicht speichern kann</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 enthält keinen Bot-Abschnitt: keine Bot-Datei</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Zeile %1: %2 steht noch einmal da (auch Zeile %5); das Spiel spielt diesen letzten Eintrag: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Zeile %1: der Bot-Abschnitt beginnt noch einmal; das Spiel liest beide Teile als einen</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Zeile %1: %2 hat Leerzeichen um den Schlüssel, daher liest das Spiel dort keinen Eintrag und spielt &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Zeile %1: das sieht aus wie der Kopf des Bot-Abschnitts, aber das Spiel beginnt dort keinen Abschnitt (Leerzeichen oder kein &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Zeile %1: %2 ist &apos;%3&apos;; das Spiel beendet eine Zahl am Komma und spielt %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Zeile %1: %2 ist &apos;%3&apos;; das Spiel liest keine &apos;$&apos;-Zahlen und spielt %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Zeile %1: ein NUL-Byte; das Spiel liest nichts danach</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>Die Datei enthält keinen Bot-Abschnitt: das Spiel spielt seine eigenen Bots, die hier gezeigt werden; ein Speichern, das einen Bot ändert, fügt den Abschnitt hinzu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; ist zu groß für eine ganze Zahl</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 Einträge lassen sich nicht umwandeln</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>der Ordner enthält mehr als 20000 Bot-Dateien; die übrigen werden ausgelassen</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>die Datei ist in UTF-16 Big-Endian geschrieben, das das Spiel nicht liest</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist in %2 geschrieben, das diese Zeichen nicht aufnehmen kann: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>ein Byte, das kein UTF-8 ist</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 ist reines ASCII; ein Text mit anderen Zeichen wird in %2 hineingeschrieben.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 ist in %2 geschrieben.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Sie beginnt mit einer UTF-8-Bytereihenfolgemarke, die das Spiel als Text ihrer ersten Zeile liest: Eine Abschnittsüberschrift dort öffnet keinen Abschnitt.</translation>
    </message>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Das Spiel lässt einen Bot ohne Namen als „Bot“ spielen.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Das Spiel behält nur die ersten %1 Zeichen dieses Namens: „%2“.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 hat für das Spiel denselben Namen (Groß- und Kleinschreibung zählen nicht): Von den beiden spielt der Bot, den das Spiel später hinzufügt, als „Bot“ mit einer Nummer.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Das Spiel läuft (%1): Wenn es beendet wird, schreibt es seine eigene Bot-Liste über die in %2 gespeicherte.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Beenden Sie zuerst das Spiel, oder geben Sie an seiner Konsole RELOADCONFIG Botpack.ChallengeBotInfo ein (ab Version 469d), damit es die neue Bot-Liste übernimmt.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 ist neu und enthält nur den Bot-Abschnitt: Daneben liegt keine DefUser.ini des Spiels, mit der die Datei beginnen könnte. Ein Spiel, das diese Datei liest, findet darin keine seiner übrigen Einstellungen (auch nicht die Tastenbelegung des Spielers).</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>ein anderes Programm hält die Datei offen (das Spiel?); das Spiel beenden und es noch einmal versuchen</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 enthält keinen Bot-Abschnitt: Vor seiner Überschrift steht eine Byte-Order-Mark (die Bytes EF BB BF, die manche Editoren an den Anfang einer Datei setzen), daher öffnet das Spiel dort keinen Abschnitt; speichern Sie die Datei ohne diese Markierung</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>das ist eine Verknüpfung auf nichts, was es gibt</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>das ist eine Verknüpfung auf einen Ordner, der sie enthält</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>das liegt mehr als 8 Ordner tief in der Bibliothek; was es enthält, bleibt außen vor</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>der Datenträger ist schreibgeschützt (so eingebunden oder gesperrt)</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Die Zeilen stammen von verschiedenen Plätzen (%1): Sie würden aus mehreren Bots einen machen. Kopieren Sie die Zeilen eines Platzes</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Zeile %1: Vor der Überschrift des Bot-Abschnitts steht eine Byte-Order-Mark (die Bytes EF BB BF, die manche Editoren an den Anfang einer Datei setzen), daher öffnet das Spiel dort keinen Abschnitt; speichern Sie die Datei ohne diese Markierung</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Zeile %1: %2 ist &apos;%3&apos;, was das Spiel nicht liest (nur True, False, 1 oder 0, ohne etwas davor oder danach); es spielt %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Zeile %1: %2 ist &apos;%3&apos;; das Spiel liest die ganze Zahl an seinem Anfang, gehalten von 0 bis 255, und spielt %4</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>die Bibliothek enthält mehr als 250000 Bots oder 64 MiB ihrer Namen und anderen Texte; diese Datei und die nach ihr werden ausgelassen</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Änderungen für %1 übernehmen</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Bot in %1 einfügen</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>%1 auf Platz %2 verschieben</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>%1 auf %2 setzen</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Einstellungen der Bot-Liste ändern</translation>
    </message>
</context>
<context>
    <name>zandor::RosterSettingsBar</name>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Spielst&amp;ärke</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>Das Grundkönnen jedes Bots; das eigene Können jedes Bots kommt hinzu</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>K&amp;önnen anpassen</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Das Spiel hebt oder senkt das Können der Bots, je nachdem, ob Sie gewinnen oder verlieren</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>Zu&amp;fällige Reihenfolge</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Ein Match wählt seine Bots zufällig; ohne Haken spielt es die Bots ab Platz 0</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Anfänger</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Erfahren</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Geübt</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Gewandt</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Meisterhaft</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Unmenschlich</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Göttlich</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a base skill beyond Godlike: Godlike (9)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Das Spiel ändert dann die Spielstärke während des Spiels und schreibt sie in die User.ini.</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Spielstärke</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Können anpassen</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (andere Werte)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>Ihre Bot-Liste lässt sich nicht laden.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Das Spiel würde jeden Bot und jede Einstellung wie zuvor spielen.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Das Spiel würde dies anders spielen:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… und %n weiterer Bot</numerusform>
            <numerusform>… und %n weitere Bots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Ausgelassen, die Datei (%1) kann es nicht speichern: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 die Zandor-Entwickler</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Weitere Downloads: siehe %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Rückmeldungen: siehe %1</translation>
    </message>
</context>
</TS>
