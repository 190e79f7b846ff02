# Shared by ./play and ./test, which source it from the project's root.

# Installs whatever scripts/packages.txt lists and this machine lacks.
install_packages() {
  local package missing=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local install="apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends ${missing[*]}"
  if ((EUID == 0)); then
    sh -c "$install"
  elif ! { command -v sudo >/dev/null && sudo sh -c "$install"; }; then
    printf 'Some packages are missing. Run this as root, then try again:\n  %s\n' "$install" >&2
    exit 1
  fi
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  install_packages
  [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
  cmake --build --preset "$preset" --target "${@:-all}"
}
