# Glosk for Windows as it ships: the portable zip and the installer, made from one stage folder of
# stripped files; sourced by scripts/windows after windows.sh.

# The stage, in release_stage: glosk.exe, glosk-lookup.exe and the libraries and plugins they load
# (as windeployqt lays them out), the sample list in sample\, a readme for Windows users and the licences, every
# text with Windows line ends. Debugging symbols are stripped; the build keeps its own files.
stage_windows_release() {
    local version=$1
    release_name="glosk-$version-windows-x64"
    release_stage="$windows_build/release/$release_name"
    rm -rf "$windows_build/release"
    mkdir -p "$release_stage/platforms" "$release_stage/styles" "$release_stage/sample"
    cp "$windows_build/glosk.exe" "$windows_build/glosk-lookup.exe" "$release_stage/"
    copy_runtime "$release_stage" Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll
    cp "$windows_qt/plugins/platforms/qwindows.dll" "$release_stage/platforms/"
    cp "$windows_qt/plugins/styles/qwindowsvistastyle.dll" "$release_stage/styles/"
    # Qt's own texts in the languages Glosk speaks, from Debian's build of them.
    mkdir -p "$release_stage/translations"
    cp /usr/share/qt6/translations/qtbase_de.qm /usr/share/qt6/translations/qtbase_fr.qm \
        "$release_stage/translations/"
    find "$release_stage" -name '*.exe' -o -name '*.dll' | xargs x86_64-w64-mingw32-strip
    cp "$root/data/glosk.dat" "$release_stage/sample/"
    with_windows_line_ends <"$windows_build/README.txt" >"$release_stage/README.txt"
    stage_licences "$release_stage/LICENSES"
}

with_windows_line_ends() {
    sed 's/\r*$/\r/'
}

# The licences of what ships beside Glosk, and what each covers.
stage_licences() {
    local folder=$1 text
    ensure_qt_notices
    mkdir -p "$folder"
    for text in "LGPL-3:LGPL-3.0.txt" "GPL-3:GPL-3.0.txt"; do
        with_windows_line_ends <"/usr/share/common-licenses/${text%%:*}" >"$folder/${text#*:}"
    done
    with_windows_line_ends <"$windows_qt/notices/Qt-source.txt" >"$folder/Qt-source.txt"
    cp "$windows_qt/notices/Qt-third-party.txt" "$folder/"
    with_windows_line_ends </usr/share/doc/gcc-mingw-w64-base/copyright >"$folder/GCC-runtime.txt"
    with_windows_line_ends </usr/share/doc/mingw-w64-x86-64-dev/copyright >"$folder/MinGW-w64.txt"
    with_windows_line_ends >"$folder/README.txt" <<EOF
What each file here covers:

  Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll, platforms\qwindows.dll,
  styles\qwindowsvistastyle.dll, translations\qtbase_de.qm, translations\qtbase_fr.qm
      Qt, under the GNU LGPL version 3: LGPL-3.0.txt and GPL-3.0.txt. Where its
      source comes from, and how it is built: Qt-source.txt. The third-party code
      built into Qt's libraries, and its licences: Qt-third-party.txt.

  libgcc_s_seh-1.dll, libstdc++-6.dll
      The runtime libraries of GCC, under the GNU GPL version 3 with the GCC
      Runtime Library Exception: GCC-runtime.txt (Debian's copyright file of
      gcc-mingw-w64), GPL-3.0.txt.

  libwinpthread-1.dll
      The MinGW-w64 POSIX threads library: MinGW-w64.txt (Debian's copyright
      file of mingw-w64), the section on winpthreads.
EOF
}

# The portable zip of the stage; prints its path.
make_windows_zip() {
    (cd "$(dirname "$release_stage")" && zip -qr "$release_name.zip" "$release_name")
    echo "$windows_build/release/$release_name.zip"
}

# The installer of the stage, made with NSIS; prints its path.
make_windows_installer() {
    local lists="$windows_build/release/nsis"
    mkdir -p "$lists"
    write_installer_lists "$release_stage" "$lists/files.nsh" "$lists/removals.nsh"
    makensis -V2 -INPUTCHARSET UTF8 -DICON="$windows_build/icons/glosk.ico" \
        -DKILOBYTES="$(du -sk "$release_stage" | cut -f1)" \
        -DFILES="$lists/files.nsh" -DREMOVALS="$lists/removals.nsh" \
        -DOUTFILE="$windows_build/release/$release_name-setup.exe" \
        "$windows_build/installer.nsi" >"$lists/makensis.log" ||
        { cat "$lists/makensis.log" >&2; return 1; }
    echo "$windows_build/release/$release_name-setup.exe"
}

# The installer's commands for the stage's files: SetOutPath and File for each folder and file,
# and, for the uninstaller, Delete for each file and RMDir for each folder, deepest first.
write_installer_lists() {
    local stage=$1 files=$2 removals=$3 folder file
    : >"$files"
    : >"$removals"
    while read -r folder; do
        echo "SetOutPath \"\$INSTDIR$(windows_path "$folder")\"" >>"$files"
        while read -r file; do
            echo "File \"$stage/$folder/$file\"" >>"$files"
            echo "Delete \"\$INSTDIR$(windows_path "$folder/$file")\"" >>"$removals"
        done < <(cd "$stage/$folder" && find . -maxdepth 1 -type f -printf '%P\n' | sort)
    done < <(cd "$stage" && find . -type d -printf '%P\n' | sort)
    (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while read -r folder; do
        echo "RMDir \"\$INSTDIR$(windows_path "$folder")\"" >>"$removals"
    done
}

# A path relative to the stage as the installer writes it after $INSTDIR: "\sample\glosk.dat".
windows_path() {
    local path=${1#/}
    [ -z "$path" ] || printf '\\%s' "${path//\//\\}"
}
