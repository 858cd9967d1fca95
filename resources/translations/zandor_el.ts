<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Το Zandor επεξεργάζεται τη λίστα bot του παιχνιδιού UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ΑΡΧΕΙΟ</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Ένα User.ini ή μια προεπιλογή bot (.kbo) για άνοιγμα.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ΑΡΧΕΙΟ]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>Μπορεί να ανοίξει μόνο ένα ΑΡΧΕΙΟ κάθε φορά.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>Πη&amp;δάει συχνά</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>Πρόσ&amp;ωπο</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>Όν&amp;ομα</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>Ο&amp;μάδα</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>Κλάσ&amp;η</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>&amp;Skin</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>Φω&amp;νή</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>Όπ&amp;λο</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Αγαπημένο όπλο</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>Δεξ&amp;ιότητα</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>&amp;Ευστοχία</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Εγ&amp;ρήγορση</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>&amp;Κάμπινγκ</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>Πλά&amp;για</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>&amp;Στυλ</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Στυλ μάχης</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>Ε&amp;φαρμογή</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Αποθήκευση των αλλαγών στο bot (%1, ή Enter σε πλαίσιο κειμένου)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>Ε&amp;παναφορά</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Εμφάνιση του bot όπως είναι αποθηκευμένο, χωρίς τις αλλαγές (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Χωρίς πορτρέτο</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Πορτρέτο: %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>παίζει ως %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>Η δυσκολία της λίστας (%1) συν τη δεξιότητα του bot</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Κόκκινη</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Μπλε</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Πράσινη</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Χρυσή</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Καμία</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Κανονικό</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Επιθετικό</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Αφηνιασμένο</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Προσεκτικό</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Αποφευκτικό</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Μοίρασμα από τη βιβλιοθήκη — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Θέσεις προς συμπλήρωση</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>&amp;Και οι 32 θέσεις</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>&amp;Η επιλεγμένη θέση (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>&amp;Η επιλεγμένη θέση</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Αυτές οι θέσεις:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Θέσεις προς συμπλήρωση, π.χ. 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Θέσεις 0 έως 31: μεμονωμένες και περιοχές, π.χ. 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>Μόνο &amp;τα bot που δείχνει το φίλτρο της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>Μόνο &amp;τα %1 bot που δείχνει το φίλτρο της βιβλιοθήκης («%2»)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Bot στη βιβλιοθήκη: %1. Κανένα όνομα δεν μπαίνει δύο φορές στη λίστα.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Σπόρος:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>Ο ίδιος σπόρος μοιράζει τα ίδια bot από την ίδια βιβλιοθήκη</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Νέος σπόρος</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Μοίρασμα</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Οι θέσεις δεν είναι λίστα θέσεων 0 έως 31 όπως 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>Ο σπόρος δεν είναι ακέραιος από 0 έως 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Προηγούμενες λίστες του %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Ώρα</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Τι άλλαξε</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Ποιος την έγραψε</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>η παλαιότερη που φυλάχτηκε</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Τώρα</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>Σε αυτή τη λίστα</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Διαφέρει</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>Επαναφορά όλων &amp;των bot και ρυθμίσεων</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>&amp;Επαναφορά των επιλεγμένων bot</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Σημεία επαναφοράς:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Bot:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>διαφέρει</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Οι ρυθμίσεις της λίστας είναι ίδιες με τώρα.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Ρυθμίσεις που διαφέρουν από τώρα: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>patch της κοινότητας</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>παλιά έκδοση για Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Παιχνίδι Windows μέσω Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>εγκατεστημένο παιχνίδι</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>προεπιλεγμένη εγκατάσταση</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32-bit</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64-bit</translation>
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
        <translation>Αποθήκευση του Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>άλλαξε αλλού</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Δυσκολία</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Αυτοπροσαρμογή</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Τυχαία σειρά</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>καμία αλλαγή</translation>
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
        <translation>·</translation>
    </message>
    <message>
        <source>The bots in %1 changed since Zandor saved them on %2 — the game writes its own roster when it quits.</source>
        <translation>Τα bot στο %1 άλλαξαν από τότε που τα αποθήκευσε το Zandor στις %2 — το παιχνίδι γράφει τη δική του λίστα όταν κλείνει.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, αποθηκεύτηκε ως %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 άλλαξε</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, θέση %2 από %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(δεν φορτώνεται)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Κλάση</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Skin</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Αρχείο</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Προσθήκη φακέλου στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Φίλτρο: όνομα, πρόσωπο, κλάση, skin, φωνή, όπλο, αρχείο</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Φιλτράρισμα της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Δείχνει τα bot των οποίων το όνομα, το πρόσωπο, η κλάση, το skin, η φωνή, το όπλο ή το αρχείο περιέχει το κείμενο (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Bot της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Το Enter ή ένα διπλό κλικ βάζει το bot στην επιλεγμένη θέση· ή σύρετέ το σε μια θέση της λίστας</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Φάκελοι</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Προσθήκη φακέλου…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Άνοιγμα του φακέλου της βιβλιοθήκης</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Εκ νέου ανάγνωση</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Αφαίρεση %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Ανάγνωση της βιβλιοθήκης…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Bot: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Εμφανιζόμενα bot: %1 από %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Αρχεία: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· Δεν φορτώνονται: %1 (αναφέρονται κάτω από τα bot)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Δεν υπάρχουν ακόμη αρχεία bot. Βάλτε αρχεία .kbo στο %1 ή προσθέστε έναν φάκελο.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>Αρ&amp;χείο</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Bot</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>Εισαγωγή &amp;ini, εισαγωγή bot</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>Εξαγωγή &amp;user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>Άνοιγμα προεπιλογής &amp;bot</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>&amp;Εγγραφή προεπιλογής bot</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>Π&amp;ρόσφατα</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Άνοιγμα User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Αποθήκευση User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Άνοιγμα προεπιλογής bot</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Εγγραφή προεπιλογής bot</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Έκδοση άλφα!!! Η χρήση γίνεται με δική σας ευθύνη!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Bot</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Το παιχνίδι διαβάζει το %1 αλλιώς απ&apos; ό,τι φαίνεται· το Zandor δείχνει αυτό που παίζει το παιχνίδι.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… και %n ακόμη.</numerusform>
            <numerusform>… και %n ακόμη.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Κανένα αρχείο ακόμη</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Κανένα αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Επε&amp;ξεργασία</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Α&amp;ναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>Α&amp;κύρωση αναίρεσης</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Αντιγραφή bot</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>&amp;Επικόλληση bot</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Μετακίνηση bot πάνω</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Μετακίνηση &amp;bot κάτω</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Βοή&amp;θεια</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;Σχετικά με το Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>Σχετικά με το Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Επεξεργαστής της λίστας bot του παιχνιδιού UT.

Qt %2

Copyright 2026 οι προγραμματιστές του Zandor. Το Zandor είναι ελεύθερο λογισμικό με την άδεια MIT· το Qt χρησιμοποιείται με την άδεια LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>&amp;Προηγούμενες λίστες…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Οι προηγούμενες λίστες φυλάγονται για τα αρχεία User.ini που φορτώνει και αποθηκεύει το Zandor· φορτώστε πρώτα ένα.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Δεν έχει φυλαχτεί ακόμη καμία προηγούμενη λίστα του %1.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Επαναφορά της λίστας της %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Επαναφορά της αποθηκευμένης λίστας</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Το αρχείο αποθηκεύτηκε, αλλά δεν φυλάχτηκε σημείο επαναφοράς: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Προ&amp;βολή</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Βιβλιοθήκη</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Μοίρασμα από τη βιβλιοθήκη…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Προσθήκη bot στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Αρχεία της βιβλιοθήκης άλλαξαν από τότε που διαβάστηκε· διαβάζεται ξανά. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>Η βιβλιοθήκη διαβάζεται ακόμη. Δοκιμάστε ξανά σε λίγο.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>Η βιβλιοθήκη δεν έχει ακόμη bot. Βάλτε αρχεία bot (.kbo) στο %1, προσθέστε έναν φάκελο από το μενού Φάκελοι της βιβλιοθήκης ή προσθέστε bot με Επεξεργασία → Προσθήκη bot στη βιβλιοθήκη.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Κάθε όνομα της βιβλιοθήκης είναι ήδη στη λίστα: δεν μοιράστηκε τίποτα.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Μοίρασμα από τη βιβλιοθήκη (σπόρος %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Ονόματα της βιβλιοθήκης που δεν είναι ακόμη στη λίστα: %1, για %2 θέσεις. Το καθένα μοιράστηκε μία φορά· οι άλλες θέσεις κρατούν τα bot τους.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>Το %1 προστέθηκε στο %2, θέση %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>Το %1 δεν φορτώνεται και έμεινε όπως ήταν.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Επαναφορά της αποθηκευμένης λίστας</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Διατήρηση</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>Α&amp;κύρωση</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>Η λίστα έχει αλλαγές που δεν αποθηκεύτηκαν.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Να αποθηκευτούν πρώτα ή να απορριφθούν;</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Α&amp;ποθήκευση</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Απόρριψη</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>Το %1 έχει αλλαγές που δεν εφαρμόστηκαν.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Να εφαρμοστούν πρώτα ή να απορριφθούν;</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Εφαρμογή</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>&amp;Φόρτωση της λίστας του αρχείου</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Αντικατάσταση των bot στο %1;</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Το αρχείο υπάρχει ήδη.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Οι άλλες ρυθμίσεις του μένουν όπως είναι.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Αντικατάσταση</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>Το %1 άλλαξε από άλλο πρόγραμμα μετά τη φόρτωση (το παιχνίδι το ξαναγράφει όταν κλείνει).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>Η αποθήκευση αντικαθιστά αυτές τις αλλαγές με τη λίστα που φαίνεται εδώ· φυλάγονται στις προηγούμενες λίστες (Αρχείο → Προηγούμενες λίστες…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Αποθήκευση παρ&apos; όλα αυτά</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Το παιχνίδι παίζει ένα bot χωρίς όνομα ως &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Το παιχνίδι κρατά μόνο τους πρώτους %1 χαρακτήρες αυτού του ονόματος: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>Το %1 έχει το ίδιο όνομα για το παιχνίδι (χωρίς διάκριση πεζών-κεφαλαίων): από τα δύο, το bot που προσθέτει αργότερα το παιχνίδι παίζει ως &quot;Bot&quot; με έναν αριθμό.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Το παιχνίδι τρέχει (%1): όταν κλείσει, θα γράψει τη δική του λίστα πάνω από αυτή που αποθηκεύτηκε στο %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Κλείστε πρώτα το παιχνίδι ή πληκτρολογήστε RELOADCONFIG Botpack.ChallengeBotInfo στην κονσόλα του (έκδοση 469d και νεότερες) ώστε να πάρει τη νέα λίστα.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>Το %1 είναι νέο και περιέχει μόνο την ενότητα bot: δίπλα του δεν υπάρχει DefUser.ini του παιχνιδιού για να ξεκινήσει από αυτό. Ένα παιχνίδι που διαβάζει αυτό το αρχείο δεν βρίσκει εκεί καμία από τις άλλες ρυθμίσεις του (ανάμεσά τους τα πλήκτρα του παίκτη).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>Το &apos;%1&apos; δεν είναι αριθμός</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>Το &apos;%1&apos; δεν είναι ακέραιος</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Ένας αριθμός είναι πολύ μεγάλος</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>Το &apos;%1&apos; είναι πολύ μεγάλος ακέραιος</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Ένας αριθμός είναι πολύ μεγάλος για ακέραιο</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>Το %1 είναι κενό, όχι αριθμός</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>Το %1 είναι &apos;%2&apos;, όχι αριθμός</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>Το %1 είναι κενό, όχι ακέραιος</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>Το %1 είναι &apos;%2&apos;, όχι ακέραιος</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>Το %1 είναι &apos;%2&apos;, πολύ μεγάλος αριθμός</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>Το %1 είναι &apos;%2&apos;, πολύ μεγάλος ακέραιος</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>Το %1 δεν έχει ενότητα bot: δεν είναι αρχείο bot</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>Το %1 δεν έχει ενότητα bot: ένα σήμα σειράς byte (τα byte EF BB BF που βάζουν κάποιοι επεξεργαστές στην αρχή ενός αρχείου) βρίσκεται πριν από την κεφαλίδα του, οπότε το παιχνίδι δεν ανοίγει εκεί ενότητα· αποθηκεύστε το αρχείο χωρίς το σήμα</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>το αρχείο δεν υπάρχει</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>δεν υπάρχει δικαίωμα ανάγνωσης</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>άλλο πρόγραμμα κρατά το αρχείο ανοιχτό (το παιχνίδι;)· κλείστε το παιχνίδι και δοκιμάστε ξανά</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>είναι φάκελος</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>το αρχείο είναι μεγαλύτερο από 64 MiB</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>το αρχείο είναι γραμμένο σε UTF-16 big-endian, που το παιχνίδι δεν διαβάζει</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>ο φάκελος περιέχει πάνω από 20000 αρχεία bot· τα υπόλοιπα παραλείπονται</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>είναι σύνδεσμος προς κάτι που δεν υπάρχει</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>είναι σύνδεσμος προς φάκελο που το περιέχει</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>βρίσκεται πάνω από 8 φακέλους βαθιά στη βιβλιοθήκη· το περιεχόμενό του παραλείπεται</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>σφάλμα ανάγνωσης</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: το αρχείο είναι γραμμένο σε %2, που δεν μπορεί να κρατήσει αυτούς τους χαρακτήρες: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>ένα byte που δεν είναι UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>το αρχείο είναι μόνο για ανάγνωση</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>ο δίσκος είναι μόνο για ανάγνωση (προσαρτήθηκε έτσι ή έχει προστασία εγγραφής)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>δεν υπάρχει δικαίωμα εγγραφής</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>ο φάκελος δεν υπάρχει</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>ο δίσκος είναι γεμάτος</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>άλλο πρόγραμμα κρατά το αρχείο ανοιχτό (το παιχνίδι;)· κλείστε το παιχνίδι και αποθηκεύστε ξανά</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>μια τιμή περιέχει αλλαγή γραμμής</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>το αρχείο δεν ήταν δυνατό να διαβαστεί ως κείμενο</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Δεν είναι δυνατή η εγγραφή του %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, γραμμή %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: %2 καταχωρίσεις δεν μετατρέπονται</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… και %1 ακόμη</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>Το &apos;%1&apos; δεν είναι καταχώριση bot</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>Το &apos;%1&apos; εμφανίζεται δύο φορές στο κείμενο</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Οι γραμμές προέρχονται από διαφορετικές θέσεις (%1): θα έφτιαχναν ένα bot από πολλά. Αντιγράψτε τις γραμμές μίας θέσης</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>Το κείμενο περιέχει χαρακτήρες που το αρχείο δεν μπορεί να κρατήσει</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Γραμμή %1: το %2 υπάρχει ξανά (και στη γραμμή %5)· το παιχνίδι παίζει την τελευταία: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Γραμμή %1: η ενότητα bot αρχίζει ξανά· το παιχνίδι διαβάζει και τα δύο μέρη ως ένα</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Γραμμή %1: το %2 έχει κενά γύρω από το κλειδί, οπότε το παιχνίδι δεν διαβάζει εκεί καταχώριση και παίζει &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Γραμμή %1: μοιάζει με κεφαλίδα της ενότητας bot, αλλά το παιχνίδι δεν ανοίγει εκεί ενότητα (κενά, ή λείπει το &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Γραμμή %1: το %2 είναι &apos;%3&apos;· το παιχνίδι τελειώνει έναν αριθμό στο κόμμα και παίζει %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Γραμμή %1: το %2 είναι &apos;%3&apos;· το παιχνίδι δεν διαβάζει αριθμούς με &apos;$&apos; και παίζει %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Γραμμή %1: ένα byte NUL· το παιχνίδι δεν διαβάζει τίποτα μετά από αυτό</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Γραμμή %1: ένα σήμα σειράς byte (τα byte EF BB BF που βάζουν κάποιοι επεξεργαστές στην αρχή ενός αρχείου) βρίσκεται πριν από την κεφαλίδα της ενότητας bot, οπότε το παιχνίδι δεν ανοίγει εκεί ενότητα· αποθηκεύστε το αρχείο χωρίς το σήμα</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Γραμμή %1: το %2 είναι &apos;%3&apos;, που το παιχνίδι δεν διαβάζει (μόνο True, False, 1 ή 0, χωρίς τίποτα γύρω τους)· παίζει %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Γραμμή %1: το %2 είναι &apos;%3&apos;· το παιχνίδι διαβάζει τον ακέραιο στην αρχή του, από 0 έως 255, και παίζει %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>Το αρχείο δεν έχει ενότητα bot: το παιχνίδι παίζει τα δικά του bot, που φαίνονται εδώ· μια αποθήκευση που αλλάζει ένα bot προσθέτει την ενότητα</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>Το %1 είναι καθαρό ASCII· ένα κείμενο με άλλους χαρακτήρες γράφεται σε αυτό σε %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>Το %1 είναι γραμμένο σε %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Αρχίζει με σήμα σειράς byte UTF-8, που το παιχνίδι διαβάζει ως κείμενο της πρώτης γραμμής: μια κεφαλίδα ενότητας εκεί δεν ανοίγει ενότητα.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>η βιβλιοθήκη έχει πάνω από 250000 bot ή 64 MiB από τα ονόματα και τα άλλα κείμενά τους· αυτό το αρχείο και όσα ακολουθούν παραλείπονται</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Εφαρμογή αλλαγών στο %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Τοποθέτηση του %1 στο %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Αλλαγή των ρυθμίσεων της λίστας</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Επικόλληση bot στο %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Μετακίνηση του %1 στη θέση %2</translation>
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
        <translation>Δ&amp;υσκολία</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Δυσκολία</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>Η βασική δεξιότητα κάθε bot· η δική του Δεξιότητα κάθε bot προστίθεται σε αυτή</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>&amp;Αυτοπροσαρμογή</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Το παιχνίδι ανεβάζει ή κατεβάζει τη δεξιότητα των bot καθώς κερδίζετε ή χάνετε</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Τυχαία σειρά</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Ένας αγώνας διαλέγει τα bot του τυχαία· χωρίς σημάδι, παίζει τα bot από τη θέση 0 και μετά</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Το παιχνίδι τότε αλλάζει τη Δυσκολία κατά τη διάρκεια του παιχνιδιού και τη γράφει στο User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Αρχάριος</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Μέτριος</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Έμπειρος</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Ικανός</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Επιδέξιος</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Αριστοτέχνης</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Υπεράνθρωπος</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Θεϊκός</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Δυσκολία</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Αυτοπροσαρμογή</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Τυχαία σειρά</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ναι</translation>
    </message>
    <message>
        <source>off</source>
        <translation>όχι</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (άλλες τιμές)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>Η λίστα του δεν μπορεί να φορτωθεί.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Το παιχνίδι θα έπαιζε κάθε bot και ρύθμιση όπως πριν.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Το παιχνίδι θα έπαιζε αυτά αλλιώς:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… και %n ακόμη bot</numerusform>
            <numerusform>… και %n ακόμη bot</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Παραλείφθηκε, το αρχείο (%1) δεν μπορεί να το κρατήσει: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 οι προγραμματιστές του Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Περισσότερες λήψεις: δείτε %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Σχόλια: δείτε %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Γραμμή κατάστασης</translation>
    </message>
</context>
</TS>
