; SPDX-License-Identifier: MIT
; The Windows installer. scripts/windows.sh passes VERSION, ICON, STAGE (the folder that becomes the
; program's folder), FILES (File lines for it), REMOVE (Delete lines for the uninstaller),
; INSTALLED (the names of those files and folders, one a line), HELPER (zandor-setup-helper.exe)
; and OUTFILE.
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "LogicLib.nsh"
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define APP "Zandor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define BOT_FILE_TYPE "Zandor.BotFile"

Name "${APP} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\${APP}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
VIProductVersion "${VERSION}"
VIAddVersionKey /LANG=0 "ProductName" "${APP}"
VIAddVersionKey /LANG=0 "FileDescription" "${APP} setup"
VIAddVersionKey /LANG=0 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=0 "LegalCopyright" "2026 the Zandor developers"
; What an earlier install chose: its "OnPath" and its folder (.onInit reads them).
Var PreviousOnPath
Var PreviousFolder
; The program holds this mutex while it runs (app/running_mark_windows.cpp).
!define RUNNING_MUTEX "Zandor.Running"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\zandor.exe"
!define MUI_FINISHPAGE_RUN_TEXT "$(StartZandor)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${STAGE}\LICENSE.txt"
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; In the system's language: English, or one of the game's other languages that NSIS has
; (NSIS's own texts and Zandor's).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
!insertmacro MUI_LANGUAGE "French"
!insertmacro MUI_LANGUAGE "Italian"
!insertmacro MUI_LANGUAGE "Spanish"
!insertmacro MUI_LANGUAGE "Catalan"
!insertmacro MUI_LANGUAGE "Dutch"
!insertmacro MUI_LANGUAGE "PortugueseBR"
!insertmacro MUI_LANGUAGE "Russian"
!insertmacro MUI_LANGUAGE "Greek"
LangString StartZandor ${LANG_ENGLISH} "Start Zandor"
LangString ZandorRunning ${LANG_ENGLISH} \
  "Zandor is running. Close it (and save your roster first), then choose Retry."
LangString FilesInUse ${LANG_ENGLISH} \
  "Some of Zandor's files are in use. They will be removed when Windows restarts."
LangString ProgramsSection ${LANG_ENGLISH} "Zandor"
LangString PathSection ${LANG_ENGLISH} "zandor-roster on PATH"
LangString PathTooLong ${LANG_ENGLISH} \
  "The system's PATH is too long to take Zandor's folder as well. It was left as it is; \
zandor-roster is in $INSTDIR."
LangString PathNotChanged ${LANG_ENGLISH} \
  "The system's PATH could not be changed. It was left as it is; zandor-roster is in $INSTDIR."
LangString PathNotCleaned ${LANG_ENGLISH} \
  "Zandor's folder could not be taken off the system's PATH. It was left as it is; \
remove $INSTDIR from it by hand."
LangString RestartDeletesKept ${LANG_ENGLISH} \
  "Windows still holds an order to delete some of Zandor's files when it restarts, which \
could not be taken back. Restart Windows, then install Zandor again."
!include /CHARSET=UTF8 "zandor_de.nsh"
!include /CHARSET=UTF8 "zandor_fr.nsh"
!include /CHARSET=UTF8 "zandor_it.nsh"
!include /CHARSET=UTF8 "zandor_es.nsh"
!include /CHARSET=UTF8 "zandor_ca.nsh"
!include /CHARSET=UTF8 "zandor_nl.nsh"
!include /CHARSET=UTF8 "zandor_pt_BR.nsh"
!include /CHARSET=UTF8 "zandor_ru.nsh"
!include /CHARSET=UTF8 "zandor_el.nsh"

; Zandor must not run while its files are replaced or removed: the player is asked to close
; it; a silent run, or a player who cancels, stops with nothing changed (exit code 2).
!macro WaitUntilZandorIsClosed
  retry:
    System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w "${RUNNING_MUTEX}") p .r0'
    IntPtrCmp $0 0 closed
    System::Call 'kernel32::CloseHandle(p r0)'
    MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION "$(ZandorRunning)" /SD IDCANCEL IDRETRY retry
    SetErrorLevel 2
    Quit
  closed:
!macroend



; zandor-setup-helper.exe (src/setup/) reads and writes the system's PATH and its list of
; deletes at the next start whole, through the registry's own calls: strings of the
; installer's language hold 1,024 characters, and a PATH read through one would be cut.
; Its exit codes: 0 changed, 1 nothing to do, 2 the PATH would grow too long, 3 not text,
; 4 the registry refused; nsExec gives "error" when it could not run at all. Only 0 has
; changed the value. It is unpacked into the temporary folder once, at the start (so that no
; section counts it among the files it installs).
!macro UnpackHelper
  InitPluginsDir
  File "/oname=$PLUGINSDIR\zandor-setup-helper.exe" "${HELPER}"
!macroend

!macro RunHelper ARGS
  nsExec::Exec '"$PLUGINSDIR\zandor-setup-helper.exe" ${ARGS}'
  Pop $0
!macroend

!macro TellEnvironmentChanged
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
!macroend

Function un.onInit
  !insertmacro WaitUntilZandorIsClosed
  !insertmacro UnpackHelper
FunctionEnd

Section "$(ProgramsSection)" SecPrograms
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"
  ; An uninstall whose files were held left orders to delete them when Windows restarts;
  ; the files just installed must not go then.
  File "/oname=$PLUGINSDIR\installed.txt" "${INSTALLED}"
  !insertmacro RunHelper 'keep-files "$INSTDIR" "$PLUGINSDIR\installed.txt"'
  ${If} $0 != 0
  ${AndIf} $0 != 1
    MessageBox MB_OK|MB_ICONEXCLAMATION "$(RestartDeletesKept)" /SD IDOK
    SetRebootFlag true
  ${EndIf}

  CreateShortCut "$SMPROGRAMS\${APP}.lnk" "$INSTDIR\zandor.exe"

  ; Bot files (*.kbo) open with Zandor and show its picture.
  WriteRegStr HKLM "Software\Classes\.kbo" "" "${BOT_FILE_TYPE}"
  WriteRegStr HKLM "Software\Classes\${BOT_FILE_TYPE}" "" "Zandor bot file"
  WriteRegStr HKLM "Software\Classes\${BOT_FILE_TYPE}\DefaultIcon" "" "$INSTDIR\zandor.exe,0"
  WriteRegStr HKLM "Software\Classes\${BOT_FILE_TYPE}\shell\open\command" "" \
    '"$INSTDIR\zandor.exe" "%1"'

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${APP}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "the Zandor developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\zandor.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

; The program folder at the end of the system's PATH, once, so that a console finds
; zandor-roster; the uninstaller takes that entry out again. "OnPath" says the entry is
; Zandor's: one the player had made before stays the player's.
Section /o "$(PathSection)" SecPath
  ${If} $PreviousOnPath == 1
  ${AndIf} $PreviousFolder != ""
    ; Installed again into another folder: the old folder's entry goes.
    ${If} $PreviousFolder != $INSTDIR
      !insertmacro RunHelper 'path-remove "$PreviousFolder"'
    ${EndIf}
  ${EndIf}
  !insertmacro RunHelper 'path-add "$INSTDIR"'
  ${If} $0 == 0
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "OnPath" 1
    !insertmacro TellEnvironmentChanged
  ${ElseIf} $0 == 1
  ${AndIf} $PreviousOnPath == 1
  ${AndIf} $PreviousFolder == $INSTDIR
    ; The entry the earlier install made.
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "OnPath" 1
  ${Else}
    ; The player's own entry, or none: nothing of the PATH is Zandor's.
    DeleteRegValue HKLM "${UNINSTALL_KEY}" "OnPath"
    ${If} $0 == 2
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathTooLong)" /SD IDOK
    ${ElseIf} $0 != 1
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotChanged)" /SD IDOK
    ${EndIf}
  ${EndIf}
SectionEnd

; The option left out on a new install over one that had put its folder on the PATH: that
; entry goes.
Section "-PathLeftOut"
  ${IfNot} ${SectionIsSelected} ${SecPath}
  ${AndIf} $PreviousOnPath == 1
    !insertmacro RunHelper 'path-remove "$PreviousFolder"'
    ${If} $0 != 0
    ${AndIf} $0 != 1
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotCleaned)" /SD IDOK
      WriteRegDWORD HKLM "${UNINSTALL_KEY}" "OnPath" 1
    ${Else}
      DeleteRegValue HKLM "${UNINSTALL_KEY}" "OnPath"
      !insertmacro TellEnvironmentChanged
    ${EndIf}
  ${EndIf}
SectionEnd

Function .onInit
  !insertmacro WaitUntilZandorIsClosed
  !insertmacro UnpackHelper
  ; An install over an earlier one offers what that one chose; "/PATH" chooses the PATH
  ; option, for a silent install too.
  ReadRegDWORD $PreviousOnPath HKLM "${UNINSTALL_KEY}" "OnPath"
  ReadRegStr $PreviousFolder HKLM "${UNINSTALL_KEY}" "InstallLocation"
  ${If} $PreviousOnPath == 1
    SectionSetFlags ${SecPath} ${SF_SELECTED}
  ${EndIf}
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/PATH" $R1
  ${IfNot} ${Errors}
    SectionSetFlags ${SecPath} ${SF_SELECTED}
  ${EndIf}
FunctionEnd

Section "Uninstall"
  SetShellVarContext all
  ; Exactly the files the installer put there; a folder goes only when nothing else is in it.
  ; A file that another program holds is removed when Windows restarts.
  !include "${REMOVE}"
  Delete /REBOOTOK "$INSTDIR\Uninstall.exe"
  RMDir /REBOOTOK "$INSTDIR"
  Delete "$SMPROGRAMS\${APP}.lnk"
  IfRebootFlag 0 +2
    MessageBox MB_OK|MB_ICONINFORMATION "$(FilesInUse)" /SD IDOK

  ; Zandor's entry of the PATH, and nothing else of it.
  ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "OnPath"
  ${If} $1 == 1
    !insertmacro RunHelper 'path-remove "$INSTDIR"'
    ${If} $0 != 0
    ${AndIf} $0 != 1
      MessageBox MB_OK|MB_ICONEXCLAMATION "$(PathNotCleaned)" /SD IDOK
    ${Else}
      !insertmacro TellEnvironmentChanged
    ${EndIf}
  ${EndIf}

  ; The file type only while it is still Zandor's.
  ReadRegStr $0 HKLM "Software\Classes\.kbo" ""
  StrCmp $0 "${BOT_FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kbo"
  DeleteRegKey HKLM "Software\Classes\${BOT_FILE_TYPE}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
