; The Windows installer of Splatto: per user (no administrator needed) or for all users, a
; Start-menu entry, .SET image sets opening in the game with its icon, the README and the licence
; beside the game, and an uninstaller that takes all of it away again.
; makensis -DVERSION=... -DBUILD=<windows build folder> -DSOURCE=<checkout> -DOUTPUT=<file> splatto.nsi
; Silent: SplattoSetup-<version>.exe /S [/CurrentUser | /AllUsers]; Uninstall.exe /S the same.

; A 64-bit installer, as the game is: it runs where the game runs, Wine64 included.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user

!define PRODUCT "Splatto"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Splatto"
!define SET_CLASS "Splatto.ImageSet"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${UNINSTALL_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallLocation"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTPUT}"
!define MUI_ICON "${BUILD}\src\splatto.ico"
!define MUI_UNICON "${BUILD}\src\splatto.ico"

!insertmacro MUI_PAGE_LICENSE "${SOURCE}\LICENSE"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\splatto.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Splatto"
  SetOutPath "$INSTDIR"
  File "${BUILD}\src\splatto.exe"
  File "${BUILD}\tools\splatto-set\splatto-set.exe"
  File "${BUILD}\tools\splatto-code\splatto-code.exe"
  File "/oname=README.txt" "${SOURCE}\README.md"
  File "/oname=LICENSE.txt" "${SOURCE}\LICENSE"
  WriteUninstaller "$INSTDIR\Uninstall.exe"

  CreateDirectory "$SMPROGRAMS\${PRODUCT}"
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\Splatto.lnk" "$INSTDIR\splatto.exe" "" "$INSTDIR\splatto.exe" 0
  CreateShortcut "$SMPROGRAMS\${PRODUCT}\README.lnk" "$INSTDIR\README.txt"

  ; SHCTX is HKCU for one user and HKLM for all, as MultiUser chose.
  WriteRegStr SHCTX "Software\Classes\.SET" "" "${SET_CLASS}"
  WriteRegStr SHCTX "Software\Classes\${SET_CLASS}" "" "Splatto Image Set"
  WriteRegStr SHCTX "Software\Classes\${SET_CLASS}\DefaultIcon" "" '"$INSTDIR\splatto.exe",0'
  WriteRegStr SHCTX "Software\Classes\${SET_CLASS}\shell\open\command" "" '"$INSTDIR\splatto.exe" -K "%1"'

  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\splatto.exe",0'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S /$MultiUser.InstallMode'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
  ; Explorer shows the new icon of .SET files at once.
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd

Section "Uninstall"
  Delete "$INSTDIR\splatto.exe"
  Delete "$INSTDIR\splatto-set.exe"
  Delete "$INSTDIR\splatto-code.exe"
  Delete "$INSTDIR\README.txt"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\Uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\${PRODUCT}\Splatto.lnk"
  Delete "$SMPROGRAMS\${PRODUCT}\README.lnk"
  RMDir "$SMPROGRAMS\${PRODUCT}"

  ; .SET is taken back only while it still names the game's class.
  ReadRegStr $0 SHCTX "Software\Classes\.SET" ""
  StrCmp $0 "${SET_CLASS}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.SET"
  DeleteRegKey SHCTX "Software\Classes\${SET_CLASS}"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
SectionEnd
