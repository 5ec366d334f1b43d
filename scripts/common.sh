# Sourced by the other scripts: goes to the project's root, and installs what they need.
set -euo pipefail
invoked_from=$PWD
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The window's font comes from fonts-dejavu-core: with Liberation alone, fontconfig answers a monospaced one
# for sans-serif. sqlite3 makes a database of one's own.
build_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libqt6sql6-sqlite
    libqt6sql6-odbc libgl-dev libsqlite3-dev fonts-liberation fonts-dejavu-core sqlite3)
test_packages=(libgtest-dev libgmock-dev clang-format unixodbc libsqliteodbc poppler-utils binutils)

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# The project's C++ files, separated by NUL.
source_files() {
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
}
