; Installer of both programs for all users of a 64-bit Windows, with Start-menu shortcuts and an
; entry in the system's list of installed programs; built by tools/windows-package.sh:
;
;   makensis -INPUTCHARSET UTF8 -DVERSION=1.0.0 -DFILES=<folder> -DOUTFILE=<setup.exe> tyre-calculators.nsi
;
; FILES holds what is installed: sizecompare.exe, wheelsize.exe and LICENSE.txt (CR LF line ends).
; The installer understands NSIS's usual switches: /S installs silently, /D=<folder> (last on the
; command line, unquoted) installs elsewhere; "uninstall.exe /S" removes it all silently.

!ifndef VERSION
  !error "makensis needs -DVERSION=x.y.z"
!endif
!ifndef FILES
  !error "makensis needs -DFILES=<folder>"
!endif
!ifndef OUTFILE
  !error "makensis needs -DOUTFILE=<file>"
!endif

Unicode true
; A 64-bit installer: it sees the 64-bit "Program Files" and registry of the programs it installs,
; and a 32-bit Windows, which could not run them, refuses to start it.
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include MUI2.nsh
!include FileFunc.nsh

!define PRODUCT "Шинные калькуляторы"
!define PUBLISHER "Tyre calculator developers"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\tyre-calculators"
; Shortcut names: the names the programs have in the desktop's menu on Linux as well.
!define SIZECOMPARE_LINK "$SMPROGRAMS\Сравнение размеров шин.lnk"
!define WHEELSIZE_LINK "$SMPROGRAMS\Шинный калькулятор.lnk"

; In quotes, the name reads right in every case that the Russian texts put it in.
Name "«${PRODUCT}»"
OutFile "${OUTFILE}"
; Latin letters only, as the other folders in Program Files have; an update goes where the last
; installation went.
InstallDir "$PROGRAMFILES64\Tyre Calculators"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ABORTWARNING
!define MUI_WELCOMEPAGE_TITLE_3LINES
!define MUI_WELCOMEPAGE_TEXT "Эта программа установит для всех пользователей компьютера \
«Сравнение размеров шин» и «Шинный калькулятор», версия ${VERSION}.$\r$\n$\r$\n$_CLICK"
!define MUI_FINISHPAGE_TITLE_3LINES
; The GPL grants rights and asks for no acceptance: the licence page informs, its button goes on.
!define MUI_LICENSEPAGE_TEXT_BOTTOM "Программы — свободное программное обеспечение: их можно \
использовать, изучать, изменять и распространять по лицензии GNU GPL версии 3 или (по вашему \
выбору) любой более поздней версии. Принимать лицензию для установки не требуется."
!define MUI_LICENSEPAGE_BUTTON "$(^NextBtn)"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Russian"

VIProductVersion "${VERSION}.0"
VIFileVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "FileDescription" "Установка: ${PRODUCT} ${VERSION}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=${LANG_RUSSIAN} "LegalCopyright" "© 2026 ${PUBLISHER}; GPL-3.0-or-later"

Function .onInit
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetShellVarContext all
FunctionEnd

Section
  SetOutPath "$INSTDIR"
  File "${FILES}/sizecompare.exe"
  File "${FILES}/wheelsize.exe"
  File "${FILES}/LICENSE.txt"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  ; The icons come from the program files' own icon resources. The working folder is $OUTDIR.
  CreateShortcut "${SIZECOMPARE_LINK}" "$INSTDIR\sizecompare.exe" "" "$INSTDIR\sizecompare.exe" 0
  CreateShortcut "${WHEELSIZE_LINK}" "$INSTDIR\wheelsize.exe" "" "$INSTDIR\wheelsize.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\sizecompare.exe,0"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
  ; In KiB, as the list of installed programs reads it: what is in the folder now.
  ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

; Removes what the installer put there and nothing else: a folder that holds other files stays.
Section "Uninstall"
  Delete "${SIZECOMPARE_LINK}"
  Delete "${WHEELSIZE_LINK}"
  Delete "$INSTDIR\sizecompare.exe"
  Delete "$INSTDIR\wheelsize.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
