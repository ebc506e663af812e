; The installer of 衡度宝: for every user of the machine under Program Files, with a Start-menu
; entry and an uninstaller listed among Windows' installed programs. /S installs silently, and
; the uninstaller takes /S too. It speaks Simplified Chinese where Windows' display language is
; Chinese and English everywhere else, chosen without asking. makensis gets VERSION, FILES_DIR
; (holding the generated install-files.nsh and uninstall-files.nsh), ICON, PICTURE (the 164x314
; BMP beside the finish page), SIZE_KB and OUTFILE from the command line.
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

!include "MUI2.nsh"
!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
; The program's icon beside the finish page, not Modern UI's stock picture; the uninstaller's
; pages of that kind would show it too.
!define MUI_WELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!define MUI_UNWELCOMEFINISHPAGE_BITMAP "${PICTURE}"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\hengdubao.exe"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
; The first language is the one taken when Windows' display language matches none of them.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "SimpChinese"

LangString ProgramSection ${LANG_ENGLISH} "Program"
LangString ProgramSection ${LANG_SIMPCHINESE} "程序"

VIProductVersion "${VERSION}.0.0"
!macro VERSION_KEYS LANG DESCRIPTION
  VIAddVersionKey /LANG=${LANG} "ProductName" "衡度宝"
  VIAddVersionKey /LANG=${LANG} "ProductVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "FileDescription" "${DESCRIPTION}"
  VIAddVersionKey /LANG=${LANG} "FileVersion" "${VERSION}"
  VIAddVersionKey /LANG=${LANG} "CompanyName" "The Hengdubao team"
  VIAddVersionKey /LANG=${LANG} "LegalCopyright" "The Hengdubao team"
!macroend
!insertmacro VERSION_KEYS ${LANG_ENGLISH} "衡度宝 Setup"
!insertmacro VERSION_KEYS ${LANG_SIMPCHINESE} "衡度宝 安装程序"

Function .onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "$(ProgramSection)"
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
