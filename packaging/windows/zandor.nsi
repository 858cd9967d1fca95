; SPDX-License-Identifier: MIT
; The Windows installer. scripts/windows.sh passes VERSION, ICON, STAGE (the folder that becomes the
; program's folder), FILES (File lines for it), REMOVE (Delete lines for the uninstaller)
; and OUTFILE.
!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "Sections.nsh"
!include "StrFunc.nsh"
${UnStrRep}
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!define APP "Zandor"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\${APP}"
!define BOT_FILE_TYPE "Zandor.BotFile"
!define ENVIRONMENT_KEY "SYSTEM\CurrentControlSet\Control\Session Manager\Environment"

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
; In the system's language: English, or German (NSIS's own texts and Zandor's).
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "German"
LangString StartZandor ${LANG_ENGLISH} "Start Zandor"
LangString ZandorRunning ${LANG_ENGLISH} \
  "Zandor is running. Close it (and save your roster first), then choose Retry."
LangString FilesInUse ${LANG_ENGLISH} \
  "Some of Zandor's files are in use. They will be removed when Windows restarts."
LangString ProgramsSection ${LANG_ENGLISH} "Zandor"
LangString PathSection ${LANG_ENGLISH} "zandor-roster on PATH"
!include /CHARSET=UTF8 "zandor_de.nsh"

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


Function un.onInit
  !insertmacro WaitUntilZandorIsClosed
FunctionEnd

Section "$(ProgramsSection)" SecPrograms
  SectionIn RO
  SetShellVarContext all
  SetOutPath "$INSTDIR"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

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

; The program folder at the end of the system's PATH, so that a console finds zandor-roster;
; the uninstaller takes it out again.
Section /o "$(PathSection)" SecPath
  ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
  WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$0;$INSTDIR"
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "OnPath" 1
  SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
SectionEnd

Function .onInit
  !insertmacro WaitUntilZandorIsClosed
  ; "/PATH" chooses the PATH option, for a silent install too.
  ${GetParameters} $R0
  ClearErrors
  ${GetOptions} $R0 "/PATH" $R1
  IfErrors +2
  SectionSetFlags ${SecPath} ${SF_SELECTED}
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

  ReadRegDWORD $1 HKLM "${UNINSTALL_KEY}" "OnPath"
  StrCmp $1 1 0 not_on_path
    ReadRegStr $0 HKLM "${ENVIRONMENT_KEY}" "Path"
    ${UnStrRep} $0 $0 ";$INSTDIR" ""
    WriteRegExpandStr HKLM "${ENVIRONMENT_KEY}" "Path" "$0"
    SendMessage ${HWND_BROADCAST} ${WM_SETTINGCHANGE} 0 "STR:Environment" /TIMEOUT=5000
  not_on_path:

  ; The file type only while it is still Zandor's.
  ReadRegStr $0 HKLM "Software\Classes\.kbo" ""
  StrCmp $0 "${BOT_FILE_TYPE}" 0 +2
    DeleteRegKey HKLM "Software\Classes\.kbo"
  DeleteRegKey HKLM "Software\Classes\${BOT_FILE_TYPE}"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"

  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
