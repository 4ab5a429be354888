# shellcheck shell=bash
# What play.sh and test.sh share. They source it from the project's folder.

# install_packages play|test: installs what is missing of that group of tools/packages.txt.
install_packages() {
  local last='$' package missing=() as_root=()
  [ "$1" = play ] && last='/\[test\]/'
  if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian: make sure that you have what tools/packages.txt lists." >&2
    return
  fi
  for package in $(sed -n "1,${last}{/^#/!p}" tools/packages.txt); do
    dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET]: configures if the tests' presence has changed, then builds.
build() {
  local with_tests=ON
  [ "${3:-all}" = orlo ] && with_tests=OFF
  if [ ! -f "$2/build.ninja" ] ||
    { [ $with_tests = ON ] && ! grep -q '^ORLO_TESTS:BOOL=ON' "$2/CMakeCache.txt"; }; then
    cmake --preset "$1" -DORLO_TESTS=$with_tests
  fi
  cmake --build "$2" --target "${3:-all}"
}
