; The Windows installer of Dravent, made by build.sh with NSIS:
;   makensis -DVERSION=0.1.0 -DDIST=DIST_FOLDER -DLISTS=FILE_LISTS_FOLDER -DOUTFILE=SETUP.exe installer.nsi
; Installs for the current user without administrator rights (in %LOCALAPPDATA%\Programs),
; or for every user when run elevated (in Program Files); /CURRENTUSER or /ALLUSERS on the
; command line choose. A Start menu entry, .ODVProj files opened by the program with its icon,
; and an uninstaller that removes what was installed and nothing else: the user's projects,
; settings (HKCU\SOFTWARE\ORVENTA\ODV) and recovery files stay.
Target amd64-unicode
ManifestDPIAware true
RequestExecutionLevel user
SetCompressor /SOLID lzma

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "x64.nsh"

!define PRODUCT "Dravent"
!define PUBLISHER "Orventa"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Dravent"
!define PROG_ID "Dravent.Project"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\${PRODUCT}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "CompanyName" "${PUBLISHER}"
VIAddVersionKey "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "ProductVersion" "${VERSION}"

!define MUI_ICON "${DIST}/dravent.ico"
!define MUI_UNICON "${DIST}/dravent.ico"
!define MUI_FINISHPAGE_RUN "$INSTDIR\dravent.exe"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Var AllUsers

; Every user when elevated (or asked with /ALLUSERS), else this user (or /CURRENTUSER).
!macro ChooseScope UN
Function ${UN}ChooseScope
    StrCpy $AllUsers 0
    UserInfo::GetAccountType
    Pop $0
    StrCmp $0 "Admin" 0 +2
        StrCpy $AllUsers 1
    ${GetParameters} $1
    ClearErrors
    ${GetOptions} $1 "/ALLUSERS" $2
    IfErrors +2 0
        StrCpy $AllUsers 1
    ClearErrors
    ${GetOptions} $1 "/CURRENTUSER" $2
    IfErrors +2 0
        StrCpy $AllUsers 0
    StrCmp $AllUsers 1 0 +3
        SetShellVarContext all
        Goto +2
        SetShellVarContext current
FunctionEnd
!macroend
!insertmacro ChooseScope ""
!insertmacro ChooseScope "un."

Function .onInit
    SetRegView 64
    Call ChooseScope
    StrCmp $AllUsers 1 0 +2
        StrCpy $INSTDIR "$PROGRAMFILES64\${PRODUCT}"
FunctionEnd

Function un.onInit
    SetRegView 64
    Call un.ChooseScope
FunctionEnd

Section "Dravent" Main
    SectionIn RO
    SetOutPath "$INSTDIR"
    !include "${LISTS}/install-files.nsh"
    WriteUninstaller "$INSTDIR\uninstall.exe"

    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\dravent.exe" "" "$INSTDIR\dravent.exe" 0

    ; .ODVProj: opened by the program, shown with its icon (SHCTX: the user's or the machine's
    ; classes, as the scope chose).
    WriteRegStr SHCTX "Software\Classes\.ODVProj" "" "${PROG_ID}"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}" "" "Dravent project"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\DefaultIcon" "" "$INSTDIR\dravent.exe,0"
    WriteRegStr SHCTX "Software\Classes\${PROG_ID}\shell\open\command" "" '"$INSTDIR\dravent.exe" "%1"'
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'

    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\dravent.exe,0"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

Section "Uninstall"
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    ; The association only while it is still this program's.
    ReadRegStr $0 SHCTX "Software\Classes\.ODVProj" ""
    StrCmp $0 "${PROG_ID}" 0 +2
        DeleteRegKey SHCTX "Software\Classes\.ODVProj"
    DeleteRegKey SHCTX "Software\Classes\${PROG_ID}"
    System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
    DeleteRegKey SHCTX "${UNINSTALL_KEY}"
    ; The files installed, one by one: anything else in the folder is the user's and stays.
    !include "${LISTS}/uninstall-files.nsh"
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
SectionEnd
