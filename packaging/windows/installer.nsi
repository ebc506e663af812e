; The installer of 衡度宝: for every user of the machine under Program Files, with a Start-menu
; entry and an uninstaller listed among Windows' installed programs. /S installs silently, and
; the uninstaller takes /S too. makensis gets VERSION, FILES_DIR (holding the generated
; install-files.nsh and uninstall-files.nsh), ICON, SIZE_KB and OUTFILE from the command line.
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\hengdubao"
!define SHORTCUT "$SMPROGRAMS\衡度宝.lnk"

Name "衡度宝"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Hengdubao"
Icon "${ICON}"
UninstallIcon "${ICON}"
BrandingText "衡度宝 ${VERSION}"

VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=2052 "ProductName" "衡度宝"
VIAddVersionKey /LANG=2052 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "FileDescription" "衡度宝 安装程序"
VIAddVersionKey /LANG=2052 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=2052 "CompanyName" "The Hengdubao team"
VIAddVersionKey /LANG=2052 "LegalCopyright" "The Hengdubao team"

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\hengdubao.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "SimpChinese"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "衡度宝"
  SetOutPath "$INSTDIR"
  !include "${FILES_DIR}/install-files.nsh"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  CreateShortcut "${SHORTCUT}" "$INSTDIR\hengdubao.exe" "" "$INSTDIR\hengdubao.exe" 0
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "衡度宝"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\hengdubao.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "The Hengdubao team"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" ${SIZE_KB}
SectionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

; Removes only what the installer put there, so a folder chosen by hand keeps its other files.
Section "Uninstall"
  Delete "${SHORTCUT}"
  !include "${FILES_DIR}/uninstall-files.nsh"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
