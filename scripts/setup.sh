# Sourced by the other scripts: makes sure the Debian packages the build needs are there.
# As root it installs what is missing; otherwise it prints the exact apt-get line and stops.
HEROCITY_PACKAGES="g++ cmake ninja-build libbullet-dev nlohmann-json3-dev libfmt-dev libgtest-dev libgmock-dev libbenchmark-dev"

herocity_missing_packages() {
  local missing=""
  for p in $HEROCITY_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

herocity_setup() {
  local missing
  missing=$(herocity_missing_packages)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing
  else
    echo "These packages are missing. Install them with:"
    echo "  sudo apt-get install -y$missing"
    exit 1
  fi
}

herocity_configure() {
  local preset=$1
  cmake --preset "$preset" >/dev/null
}
