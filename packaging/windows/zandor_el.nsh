; SPDX-License-Identifier: MIT
; Zandor's own texts of the installer in Greek (NSIS brings its own for the pages).
LangString StartZandor ${LANG_GREEK} "Εκκίνηση του Zandor"
LangString ZandorRunning ${LANG_GREEK} "Το Zandor εκτελείται. Κλείστε το (αφού αποθηκεύσετε πρώτα τη λίστα bots), και μετά επιλέξτε Επανάληψη."
LangString FilesInUse ${LANG_GREEK} "Μερικά αρχεία του Zandor είναι σε χρήση. Θα αφαιρεθούν όταν γίνει επανεκκίνηση των Windows."
LangString ProgramsSection ${LANG_GREEK} "Zandor"
LangString PathSection ${LANG_GREEK} "zandor-roster στο PATH"
LangString PathTooLong ${LANG_GREEK} "Το PATH του συστήματος είναι πολύ μεγάλο για να δεχτεί και τον φάκελο του Zandor. Έμεινε όπως ήταν· το zandor-roster βρίσκεται στο $INSTDIR."
LangString PathNotChanged ${LANG_GREEK} "Το PATH του συστήματος δεν μπόρεσε να αλλάξει. Έμεινε όπως ήταν· το zandor-roster βρίσκεται στο $INSTDIR."
LangString PathNotCleaned ${LANG_GREEK} "Ο φάκελος του Zandor δεν μπόρεσε να αφαιρεθεί από το PATH του συστήματος. Το PATH έμεινε όπως ήταν· αφαιρέστε το $INSTDIR από αυτό με το χέρι."
LangString RestartDeletesKept ${LANG_GREEK} "Τα Windows κρατούν ακόμη την εντολή να διαγράψουν μερικά αρχεία του Zandor κατά την επανεκκίνηση, και δεν μπόρεσε να ακυρωθεί. Κάντε επανεκκίνηση των Windows και εγκαταστήστε ξανά το Zandor."
