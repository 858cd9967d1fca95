<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor modifie la liste des bots du jeu UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Un User.ini ou une présélection de bots (.kbo) à ouvrir.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>On ne peut ouvrir qu&apos;un FICHIER à la fois.</translation>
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
        <translation>Sa&amp;ute souvent</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>&amp;Visage</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>&amp;Nom</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>É&amp;quipe</translation>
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
        <source>Fav&amp;Weapon</source>
        <translation>Ar&amp;me</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Arme préférée</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>Com&amp;pétence</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Vi&amp;gilance</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>&amp;Camping</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>&amp;Strafe</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Style de combat</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>Valid&amp;er</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Enregistrer les modifications dans le bot (%1, ou Entrée dans une zone de texte)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>&amp;Rétablir ce bot</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Montrer le bot tel qu&apos;il est enregistré, en abandonnant les modifications (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Pas de portrait</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Portrait de %1</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune équipe</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Agressif</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Berserk</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Prudent</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Évasif</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>Voi&amp;x</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>Préc&amp;ision</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>St&amp;yle</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>joue comme %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>La difficulté de la liste (%1) plus la compétence du bot</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Distribuer depuis la bibliothèque — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Places à remplir</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>&amp;Toutes les 32 places</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>La place &amp;sélectionnée (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>La place &amp;sélectionnée</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Ces places&#xa0;:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Places à remplir, par exemple 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Places 0 à 31&#xa0;: une à une ou par plages, par exemple 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Seulement les bots que montre le &amp;filtre de la bibliothèque</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Seulement les %1 bots que montre le &amp;filtre de la bibliothèque («&#xa0;%2&#xa0;»)</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Graine&#xa0;:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>La même graine distribue les mêmes bots depuis la même bibliothèque</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Nouvelle graine</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Les places ne forment pas une liste de places 0 à 31 comme 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>La graine n&apos;est pas un nombre entier de 0 à 18446744073709551615.</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bots dans la bibliothèque&#xa0;: %1. Aucun nom ne figure deux fois dans la liste.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Listes antérieures de %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce qui a changé</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Qui l&apos;a écrite</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>la plus ancienne gardée</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>Dans cette liste</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Diffère</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>Restaurer &amp;tous les bots et les réglages</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>Restaurer les bots &amp;sélectionnés</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Points de restauration&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bots&#xa0;:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>diffère</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Les réglages de la liste sont les mêmes que maintenant.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Réglages qui diffèrent de maintenant&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>patch communautaire</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>ancien portage Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Version Windows sous Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>jeu installé</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>installation par défaut</translation>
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
        <translation>Enregistrement de Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>modifiée ailleurs</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajuster la compétence</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>aucun changement</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>; </source>
        <translation>&#xa0;; </translation>
    </message>
    <message>
        <source>The bots in %1 changed since Zandor saved them on %2 — the game writes its own roster when it quits.</source>
        <translation>Les bots de %1 ont changé depuis que Zandor les a enregistrés le %2 — le jeu écrit sa propre liste quand on le quitte.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1&#xa0;: %2, enregistré comme %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 modifié</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, place %2 de %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(ne se charge pas)</translation>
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
        <translation>Fichier</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Ajouter un dossier à la bibliothèque</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Bibliothèque</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Filtrer la bibliothèque</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bots de la bibliothèque</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Entrée ou un double-clic place le bot dans la place sélectionnée&#xa0;; on peut aussi le glisser sur une place de la liste</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Ouvrir le dossier propre de la bibliothèque</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Relire</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Lecture de la bibliothèque…</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Pas encore de fichiers de bots. Mettez des fichiers .kbo dans %1, ou ajoutez un dossier.</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bots&#xa0;: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Bots affichés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation> · Fichiers&#xa0;: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation> · Ne se chargent pas&#xa0;: %1 (listés sous les bots)</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Filtre&#xa0;: nom, visage, classe, skin, voix, arme, fichier</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Montre les bots dont le nom, le visage, la classe, le skin, la voix, l&apos;arme ou le fichier contient le texte (Ctrl+F)</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Bots</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Importer un ini, importer des bots</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>&amp;Exporter user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>&amp;Ouvrir une présélection de bots</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>Écrire une &amp;présélection de bots</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Ouvrir User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Enregistrer User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Ouvrir une présélection de bots</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Écrire une présélection de bots</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Version alpha&#xa0;!!! Utilisation à vos propres risques&#xa0;!!!</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Édi&amp;tion</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Copier le bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>Co&amp;ller le bot</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>&amp;Descendre le bot</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>À &amp;propos de Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>À propos de Zandor</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Ouverts &amp;récemment</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Le jeu lit %1 autrement qu&apos;il n&apos;y paraît&#xa0;; Zandor montre ce que le jeu joue.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… et %n autre.</numerusform>
            <numerusform>… et %n autres.</numerusform>
        </translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Pas encore de fichier</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Aucun fichier</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Un éditeur pour la liste des bots du jeu UT.

Qt %2

Copyright 2026 les développeurs de Zandor. Zandor est un logiciel libre sous licence MIT&#xa0;; Qt est utilisé sous la LGPL-3.0.</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bots</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Bibliothèque</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>Distri&amp;buer depuis la bibliothèque…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>A&amp;jouter le bot à la bibliothèque</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>La bibliothèque est encore en cours de lecture. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>La bibliothèque ne contient pas encore de bots. Mettez des fichiers de bots (.kbo) dans %1, ajoutez un dossier dans le menu Dossiers de la bibliothèque, ou ajoutez des bots avec Édition → Ajouter le bot à la bibliothèque.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 ajouté à %2, place %3.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Distribuer depuis la bibliothèque (graine %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Noms de la bibliothèque qui ne sont pas encore dans la liste&#xa0;: %1, pour %2 places. Chacun a été distribué une fois&#xa0;; les autres places gardent leurs bots.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>Listes &amp;antérieures…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Zandor garde les listes antérieures des fichiers User.ini qu&apos;il charge et enregistre&#xa0;; chargez-en un d&apos;abord.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Aucune liste antérieure de %1 n&apos;est encore gardée.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Restaurer la liste du %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Restaurer la liste enregistrée</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Le fichier a été enregistré, mais aucun point de restauration n&apos;a été gardé&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Monter le bot</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Des fichiers de la bibliothèque ont changé depuis sa lecture&#xa0;; elle est relue. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Chaque nom de la bibliothèque est déjà dans la liste&#xa0;: rien n&apos;a été distribué.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 ne se charge pas et est resté tel quel.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Restaurer la liste enregistrée</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Garder</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>La liste des bots a des modifications qui n&apos;ont pas été enregistrées.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Les valider d&apos;abord, ou les abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Remplacer les bots dans %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 a été modifié par un autre programme depuis son chargement (le jeu le réécrit quand on le quitte).</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>%1 a des modifications qui n&apos;ont pas été validées.</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Le fichier existe déjà.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Ses autres réglages restent tels quels.</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Les enregistrer d&apos;abord, ou les abandonner&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Valider</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>Enregistrer &amp;quand même</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>&amp;Charger la liste du fichier</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>L&apos;enregistrement remplace ces modifications par la liste affichée ici&#xa0;; elles sont gardées parmi les listes antérieures (Fichier → Listes antérieures…).</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Un nombre est trop grand</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Un nombre est trop grand pour un nombre entier</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 est vide, ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 vaut &apos;%2&apos;, ce n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 est vide, ce n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 vaut &apos;%2&apos;, ce n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 vaut &apos;%2&apos;, un nombre trop grand</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 vaut &apos;%2&apos;, un nombre entier trop grand</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>pas le droit de le lire</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>le fichier dépasse 64 Mio</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>erreur de lecture</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>pas le droit d&apos;y écrire</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>un autre programme garde le fichier ouvert (le jeu&#xa0;?)&#xa0;; quittez le jeu et enregistrez à nouveau</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>une valeur contient un saut de ligne</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>le fichier n&apos;a pas pu être lu comme du texte</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; n&apos;est pas une entrée d&apos;un bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; figure deux fois dans le texte</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>Le texte contient des caractères que le fichier ne peut pas contenir</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>%1 ne contient pas de section de bots&#xa0;: ce n&apos;est pas un fichier de bots</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Ligne %1&#xa0;: %2 figure encore (aussi ligne %5)&#xa0;; le jeu joue cette dernière&#xa0;: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Ligne %1&#xa0;: la section des bots recommence&#xa0;; le jeu lit les deux parties comme une seule</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Ligne %1&#xa0;: %2 a des espaces autour de sa clé, donc le jeu n&apos;y lit aucune entrée et joue &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Ligne %1&#xa0;: cela ressemble à l&apos;en-tête de la section des bots, mais le jeu n&apos;y ouvre aucune section (des espaces, ou pas de &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Ligne %1&#xa0;: %2 vaut &apos;%3&apos;&#xa0;; le jeu arrête un nombre à la virgule et joue %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Ligne %1&#xa0;: %2 vaut &apos;%3&apos;&#xa0;; le jeu ne lit pas les nombres en &apos;$&apos; et joue %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Ligne %1&#xa0;: un octet NUL&#xa0;; le jeu ne lit rien après</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>Le fichier ne contient pas de section de bots&#xa0;: le jeu joue ses propres bots, affichés ici&#xa0;; un enregistrement qui modifie un bot ajoute la section</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; est un nombre entier trop grand</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1&#xa0;: %2 entrées ne se convertissent pas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… et %1 autres</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>le dossier contient plus de 20000 fichiers de bots&#xa0;; les autres sont laissés de côté</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>le fichier est écrit en UTF-16 gros-boutiste, que le jeu ne lit pas</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: le fichier est écrit en %2, qui ne peut pas contenir ces caractères&#xa0;: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>un octet qui n&apos;est pas de l&apos;UTF-8</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 est en ASCII pur&#xa0;; un texte en d&apos;autres caractères y est écrit en %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 est écrit en %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Il commence par une marque d&apos;ordre des octets UTF-8, que le jeu lit comme du texte de sa première ligne&#xa0;: un en-tête de section à cet endroit n&apos;ouvre aucune section.</translation>
    </message>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Le jeu fait jouer un bot sans nom sous le nom «&#xa0;Bot&#xa0;».</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Le jeu ne garde que les %1 premiers caractères de ce nom&#xa0;: «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>%1 a le même nom pour le jeu (sans tenir compte des majuscules)&#xa0;: des deux, le bot que le jeu ajoute en dernier joue sous le nom «&#xa0;Bot&#xa0;» suivi d&apos;un numéro.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Le jeu tourne (%1)&#xa0;: quand on le quittera, il écrira sa propre liste par-dessus celle enregistrée dans %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Quittez d&apos;abord le jeu, ou tapez RELOADCONFIG Botpack.ChallengeBotInfo dans sa console (version 469d et suivantes) pour qu&apos;il prenne la nouvelle liste.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 est nouveau et ne contient que la section des bots&#xa0;: aucun DefUser.ini du jeu n&apos;est à côté pour le commencer. Un jeu qui lit ce fichier n&apos;y trouve aucun de ses autres réglages (dont les touches du joueur).</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>un autre programme garde le fichier ouvert (le jeu&#xa0;?)&#xa0;; quittez le jeu et réessayez</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>%1 ne contient pas de section de bots&#xa0;: une marque d&apos;ordre des octets (les octets EF BB BF que certains éditeurs mettent au début d&apos;un fichier) précède son en-tête, donc le jeu n&apos;y ouvre aucune section&#xa0;; enregistrez le fichier sans cette marque</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>c&apos;est un lien vers rien qui existe</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>c&apos;est un lien vers un dossier qui le contient</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>il se trouve à plus de 8 dossiers de profondeur dans la bibliothèque&#xa0;; son contenu est laissé de côté</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>le disque est en lecture seule (monté ainsi, ou protégé en écriture)</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Les lignes viennent de places différentes (%1)&#xa0;: elles feraient un seul bot de plusieurs. Copiez les lignes d&apos;une seule place</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Ligne %1&#xa0;: une marque d&apos;ordre des octets (les octets EF BB BF que certains éditeurs mettent au début d&apos;un fichier) précède l&apos;en-tête de la section des bots, donc le jeu n&apos;y ouvre aucune section&#xa0;; enregistrez le fichier sans cette marque</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Ligne %1&#xa0;: %2 vaut &apos;%3&apos;, ce que le jeu ne lit pas (seulement True, False, 1 ou 0, sans rien autour)&#xa0;; il joue %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Ligne %1&#xa0;: %2 vaut &apos;%3&apos;&#xa0;; le jeu lit le nombre entier à son début, ramené entre 0 et 255, et joue %4</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>la bibliothèque contient plus de 250000 bots ou 64 Mio de leurs noms et autres textes&#xa0;; ce fichier et ceux qui le suivent sont laissés de côté</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Valider les modifications de %1</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Coller le bot dans %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Déplacer %1 à la place %2</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Mettre %1 dans %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Modifier les réglages de la liste</translation>
    </message>
</context>
<context>
    <name>zandor::RosterSettingsBar</name>
    <message>
        <source>&amp;Difficulty</source>
        <translation>&amp;Difficulté</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>Le niveau de base de chaque bot&#xa0;; la compétence propre de chaque bot s&apos;y ajoute</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>A&amp;juster la compétence</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Le jeu augmente ou baisse la compétence des bots selon que vous gagnez ou perdez</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Ordre aléatoire</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Un match choisit ses bots au hasard&#xa0;; décoché, il joue les bots à partir de la place 0</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Novice</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Expérimenté</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Qualifié</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Adepte</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Maître</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Inhumain</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Divin</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a base skill beyond Godlike: Godlike (9)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Le jeu modifie alors la difficulté en cours de partie et l&apos;écrit dans User.ini.</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Ajuster la compétence</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Ordre aléatoire</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activé</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1&#xa0;: %2 (autres valeurs)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1&#xa0;: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>Sa liste ne peut pas être chargée.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Le jeu jouerait chaque bot et chaque réglage comme avant.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Le jeu jouerait ceci autrement&#xa0;:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… et %n autre bot</numerusform>
            <numerusform>… et %n autres bots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Laissé de côté, le fichier (%1) ne peut pas le contenir&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 les développeurs de Zandor</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Téléchargements&#xa0;: %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Vos remarques&#xa0;: voir %1</translation>
    </message>
</context>
</TS>
